#pragma once
// Preference values as text, for the prefs tool and for programs that exchange entries as lines.
//
// A line is "KEY TYPE VALUE" with single spaces: TYPE is int, float or text; an int is decimal,
// a float is the shortest decimal that reads back as the same float, a text is a JSON string
// (double quotes, backslash escapes). KEY is written as it is unless it is empty or holds a
// space, a quote, a backslash or a control character; then it is a JSON string too.
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefStore.h"

namespace bm {

// A whole decimal in the 32-bit range ("-12"); nothing else.
std::optional<int> parsePrefInt(std::string_view text);
// A finite decimal float ("0.75", "1e-3"); no NaN or infinity.
std::optional<float> parsePrefFloat(std::string_view text);
std::string formatPrefFloat(float value);

// The entry `key` holds when `value` is read as `type` (a text as it is); none when it does not
// read as that type.
std::optional<PrefEntry> parsePrefEntry(std::string_view key, PrefType type, std::string_view value);

// The value alone, texts unquoted.
std::string prefValueText(const PrefEntry& entry);
// The entry as a line without the newline.
std::string prefLine(const PrefEntry& entry);
// A JSON string literal of the bytes (bytes of 0x80 and above are passed through).
std::string quotePrefText(std::string_view text);

}  // namespace bm
