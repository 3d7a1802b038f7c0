/*
 * Turns preference values into text and back. parsePrefEntry() picks the parser for the type, and
 * prefLine() joins key, type name and value, sending texts and awkward keys through
 * quotePrefText(). Numbers go through from_chars and to_chars, which ignore the locale, so the
 * decimal point is a dot everywhere.
 */
#include "engine/prefs/PrefText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace bm {
namespace {

bool plainKey(std::string_view key) {
    if (key.empty()) return false;
    for (unsigned char c : key) {
        // The byte is unsigned here, so 0x80 and above count as plain; as a signed char it would
        // be negative and fall under the first test.
        if (c <= ' ' || c == '"' || c == '\\' || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

std::optional<int> parsePrefInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use: "12x" yields 12 with end at the x, so
    // end must be the end of the text. A number out of range, such as 3000000000, sets ec instead.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<float> parsePrefFloat(std::string_view text) {
    float value = 0.f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan" without an error, so they are turned away by isfinite.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string formatPrefFloat(float value) {
    // The shortest form of any float fits easily in 64 characters.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::optional<PrefEntry> parsePrefEntry(std::string_view key, PrefType type, std::string_view value) {
    PrefEntry entry{.key = std::string(key), .type = type};
    switch (type) {
        case PrefType::Int: {
            const auto parsed = parsePrefInt(value);
            if (!parsed) return std::nullopt;
            entry.intValue = *parsed;
            break;
        }
        case PrefType::Float: {
            const auto parsed = parsePrefFloat(value);
            if (!parsed) return std::nullopt;
            entry.floatValue = *parsed;
            break;
        }
        case PrefType::Text:
            entry.textValue = std::string(value);
            break;
    }
    return entry;
}

std::string prefValueText(const PrefEntry& entry) {
    switch (entry.type) {
        case PrefType::Int:
            return std::to_string(entry.intValue);
        case PrefType::Float:
            return formatPrefFloat(entry.floatValue);
        case PrefType::Text:
            return entry.textValue;
    }
    return {};
}

std::string prefLine(const PrefEntry& entry) {
    const std::string value =
        entry.type == PrefType::Text ? quotePrefText(entry.textValue) : prefValueText(entry);
    // Keeps the fields separable: the key my key holding the int 3 becomes "my key" int 3, with
    // the quotes.
    const std::string key = plainKey(entry.key) ? entry.key : quotePrefText(entry.key);
    return key + " " + prefTypeName(entry.type) + " " + value;
}

std::string quotePrefText(std::string_view text) {
    std::string quoted = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", c);
                    quoted += escape;
                } else {
                    quoted += static_cast<char>(c);
                }
        }
    }
    return quoted + "\"";
}

}  // namespace bm
