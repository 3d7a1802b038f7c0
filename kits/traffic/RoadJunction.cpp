/*
 * Looks up and fills a junction's four exit slots, and reads the whole number an exit node is
 * named by. The slots are separate fields, so each lookup picks its field by number.
 */
#include "kits/traffic/RoadJunction.h"

#include <charconv>

namespace bm::traffic {

Transform* RoadJunction::way(int number) const {
    switch (number) {
        case 1:
            return way1.get();
        case 2:
            return way2.get();
        case 3:
            return way3.get();
        case 4:
            return way4.get();
        default:
            return nullptr;
    }
}

int RoadJunction::wayMode(int number) const {
    switch (number) {
        case 1:
            return way1Mode;
        case 2:
            return way2Mode;
        case 3:
            return way3Mode;
        case 4:
            return way4Mode;
        default:
            return 1;
    }
}

void RoadJunction::addWay(Transform& node, int mode) {
    // `ways` is both the count and the next slot: with 2 exits set, the new one lands in index 2,
    // `way3`. A fifth would run past the arrays.
    if (ways >= kMaxWays) return;
    ++ways;
    Ref<Transform>* slots[] = {&way1, &way2, &way3, &way4};
    int* modes[] = {&way1Mode, &way2Mode, &way3Mode, &way4Mode};
    *slots[ways - 1] = &node;
    *modes[ways - 1] = mode;
}

std::optional<int> exitNumber(std::string_view name) {
    int value = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, value);
    // Parsing stops at the first character that is no digit, so "2b" leaves `at` short of `end`
    // and gives nothing, as does "-1".
    if (name.empty() || error != std::errc() || at != end || value < 0) return std::nullopt;
    return value;
}

}  // namespace bm::traffic
