/*
 * Builds the typed reads and writes on the virtual find() and put(), so that implementations share
 * one rule for types that do not match. A getter looks the entry up and gives its value only when
 * the type is the one asked for. A setter makes a whole new entry and passes it to put(), so a
 * change of type needs no separate step.
 */
#include "engine/prefs/PrefStore.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace bm {

const char* prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::Text:
            return "text";
    }
    return "int";
}

// Compares against prefTypeName() itself, so the two directions cannot drift apart. The match is
// exact: "Int" gives none.
std::optional<PrefType> prefTypeFromName(std::string_view name) {
    for (PrefType type : {PrefType::Int, PrefType::Float, PrefType::Text}) {
        if (name == prefTypeName(type)) return type;
    }
    return std::nullopt;
}

bool samePrefValue(const PrefEntry& a, const PrefEntry& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case PrefType::Int:
            return a.intValue == b.intValue;
        case PrefType::Float:
            // With == a NaN would differ from itself, and SqlitePrefStore::put(), which skips
            // unchanged values, would commit it again on every write.
            return std::bit_cast<std::uint32_t>(a.floatValue) == std::bit_cast<std::uint32_t>(b.floatValue);
        case PrefType::Text:
            return a.textValue == b.textValue;
    }
    return false;
}

std::optional<int> PrefStore::getInt(std::string_view key) const {
    const PrefEntry* entry = find(key);
    if (!entry || entry->type != PrefType::Int) return std::nullopt;
    return entry->intValue;
}

std::optional<float> PrefStore::getFloat(std::string_view key) const {
    const PrefEntry* entry = find(key);
    if (!entry || entry->type != PrefType::Float) return std::nullopt;
    return entry->floatValue;
}

std::optional<std::string> PrefStore::getText(std::string_view key) const {
    const PrefEntry* entry = find(key);
    if (!entry || entry->type != PrefType::Text) return std::nullopt;
    return entry->textValue;
}

void PrefStore::setInt(std::string_view key, int value) {
    // The fields of the other types stay at their defaults; readers go by type and do not look at
    // them.
    put(PrefEntry{.key = std::string(key), .type = PrefType::Int, .intValue = value});
}

void PrefStore::setFloat(std::string_view key, float value) {
    put(PrefEntry{.key = std::string(key), .type = PrefType::Float, .floatValue = value});
}

void PrefStore::setText(std::string_view key, std::string_view value) {
    put(PrefEntry{.key = std::string(key), .type = PrefType::Text, .textValue = std::string(value)});
}

std::optional<PrefType> PrefStore::typeOf(std::string_view key) const {
    const PrefEntry* entry = find(key);
    if (!entry) return std::nullopt;
    return entry->type;
}

}  // namespace bm
