#pragma once
// Keeps saved and passed indices inside the lists they index. A saved index that does not fit
// (written by an older build with longer lists, or a damaged save) means item 0; the first
// such index of each name is logged, later ones quietly take item 0 too.
#include <set>
#include <string>
#include <string_view>

class IndexGuard {
public:
    // `index` when 0 <= index < count, else 0 (and a log line once per `what`).
    int fit(std::string_view what, int index, size_t count);
    static bool fits(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

private:
    std::set<std::string, std::less<>> logged_;
};
