#pragma once
// Colours in saved progress: one int per colour, 0xRRGGBB, with -1 (any negative) for "none
// saved".
#include <optional>

#include "engine/core/Math.h"
#include "game/core/SavedKeys.h"

namespace SavedColor {

int pack(bm::Vec4 colour);
bm::Vec4 unpack(int packed);
// The colour saved under key + index, if any.
std::optional<bm::Vec4> read(const IndexedIntKey& key, int index);
void write(const IndexedIntKey& key, int index, bm::Vec4 colour);

}  // namespace SavedColor
