/*
 * Tests an index against its list's size and remembers the names already reported, so a bad index
 * read repeatedly does not flood the log.
 */
#include "game/core/IndexGuard.h"

#include "engine/core/Log.h"
#include "engine/core/Str.h"

int IndexGuard::fit(std::string_view what, int index, size_t count) {
    if (fits(index, count)) return index;
    if (logged_.insert(std::string(what)).second)
        bm::Log::warning(
            bm::str("\"", what, "\" = ", index, " is not one of the ", count, " items: item 0 is used"));
    // An empty list also gives 0, so the caller must rule out a count of 0 before indexing.
    return 0;
}
