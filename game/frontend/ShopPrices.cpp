/*
 * Keeps price, ownership and cash in saved keys, and fills the screens' price lists from them. The
 * display helpers skip absent entries, so a scene may leave some out.
 */
#include "game/frontend/ShopPrices.h"

#include "engine/core/Log.h"
#include "engine/core/Str.h"

using namespace bm;

namespace ShopPrices {

void seed(const IntKey& flag, std::initializer_list<Kind> kinds, bool logEach) {
    if (flag.get() < 0) flag.set(0);
    if (flag.get() == 0) {
        for (const Kind& kind : kinds) {
            if (!kind.prices) continue;
            for (size_t n = 0; n < kind.prices->size(); ++n) {
                kind.key.set(static_cast<int>(n), (*kind.prices)[n]);
                if (logEach) Log::info(std::to_string(kind.key.get(static_cast<int>(n))));
            }
        }
        // Set last, so a seeding that was cut short is done again in full.
        flag.set(1);
    }
    // Runs on every call, seeded or not: an item bought earlier comes back with price 0.
    for (const Kind& kind : kinds) {
        if (!kind.prices) continue;
        for (size_t n = 0; n < kind.prices->size(); ++n)
            (*kind.prices)[n] = kind.key.get(static_cast<int>(n));
    }
}

bool owned(const IndexedIntKey& key, int index) {
    return key.get(index) == 0;
}

bool buy(const IndexedIntKey& key, int index) {
    const int price = key.get(index);
    const int cash = SavedKeys::Cash.get();
    // With 500 in cash, a price of 500 passes and leaves 0. An owned item has price 0, so buying
    // it again takes no cash.
    if (cash < price) return false;
    SavedKeys::Cash.set(cash - price);
    key.set(index, 0);
    return true;
}

void hideOwnedLocks(const IndexedIntKey& key, const std::vector<Ref<GameObject>>& locks) {
    for (size_t n = 0; n < locks.size(); ++n)
        if (locks[n] && owned(key, static_cast<int>(n))) locks[n]->setActive(false);
}

std::string priceText(int price) {
    return price == 0 ? std::string() : std::to_string(price);
}

void showOnly(const std::vector<Ref<GameObject>>& objects, int index) {
    for (auto& o : objects)
        if (o) o->setActive(false);
    if (index >= 0 && index < static_cast<int>(objects.size()) && objects[index])
        objects[index]->setActive(true);
}

void showStats(const std::vector<Ref<Slider>>& bars, std::initializer_list<const std::vector<int>*> stats,
               int index) {
    size_t n = 0;
    for (const std::vector<int>* list : stats) {
        if (n < bars.size() && bars[n] && list && index >= 0 && static_cast<size_t>(index) < list->size())
            bars[n]->setValue(static_cast<float>((*list)[index]));
        // Counted for a skipped list too, so that each bar stays paired with its own list.
        ++n;
    }
}

// With 3 items, -1 gives 2 and 3 gives 0. An empty list gives 0 as well, so callers still have to
// check the range.
int wrap(int index, size_t count) {
    const int n = static_cast<int>(count);
    if (n == 0) return 0;
    if (index < 0) return n - 1;
    if (index >= n) return 0;
    return index;
}

}  // namespace ShopPrices
