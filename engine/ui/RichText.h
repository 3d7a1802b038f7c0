#pragma once
// The markup a text may carry: <color=#rrggbb> (also #rrggbbaa and a few colour names),
// <size=N> in the text's own size units, <b> and <i> (accepted; the face has one weight).
// Tags nest and must be closed in order; anything that is not a well-formed, matched tag is
// shown as the characters it is made of, so a stray '<' never hides text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace bm {

struct TextRun {
    std::string text;
    std::optional<Vec4> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

// Splits marked-up text into runs of one style. Adjacent runs of the same style are merged.
std::vector<TextRun> parseRichText(std::string_view text);
// "#rgb", "#rrggbb", "#rrggbbaa" or a name ("red", "white", ...); nothing when malformed.
std::optional<Vec4> parseColor(std::string_view value);

}  // namespace bm
