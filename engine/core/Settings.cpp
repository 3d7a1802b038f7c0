/*
 * Keeps one process-wide JSON tree of overrides behind a mutex and answers typed lookups from it.
 * A getter copies its value out through lookup(), converts it without the lock, and turns to the
 * caller's fallback when the value is absent or unusable; only the clamped integer getter may use
 * a range end instead. Bad values go through reportOnce(), which remembers the keys it has logged.
 * load(), set(), restoreOverrides() and clear() change the tree and empty that memory under the
 * same lock.
 */
#include "engine/core/Settings.h"

#include <charconv>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ReadFile.h"

namespace bm {
namespace {

using nlohmann::json;

// The mutex guards both members and is not recursive, so code that holds it must not call lookup()
// or reportOnce().
struct State {
    std::mutex mutex;
    json root = json::object();
    // Keys already reported since the overrides last changed.
    std::set<std::string, std::less<>> reported;
};

State& state() {
    // Built on first use, so settings can be read even while other static objects are being
    // initialised.
    static State s;
    return s;
}

// The value at a dotted path, or null.
const json* find(const json& root, std::string_view key) {
    const json* node = &root;
    // Each round takes one part off the front: "links.privacy" steps into "links", then "privacy",
    // then the key is empty and the node is the answer. An empty key therefore gives the root. A
    // path that runs through a text or a number ends in null.
    while (!key.empty()) {
        const auto dot = key.find('.');
        const std::string part(key.substr(0, dot));
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
    }
    return node;
}

// A copy, so that no caller holds the lock while it converts or logs.
std::optional<json> lookup(std::string_view key) {
    std::lock_guard lock(state().mutex);
    const json* v = find(state().root, key);
    if (!v) return std::nullopt;
    return *v;
}

// The key alone decides: a second problem with the same key stays quiet even if its message
// differs. The lock is released before logging, so output never holds up other readers.
void reportOnce(std::string_view key, const std::string& message) {
    {
        std::lock_guard lock(state().mutex);
        if (!state().reported.emplace(key).second) return;
    }
    Log::warning(message);
}

std::string numberText(double v) {
    char text[32];
    // to_chars writes the shortest text that reads back as the same double and adds no terminator,
    // so the end pointer sets the length.
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

std::string valueText(const json& v) {
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw, and set()
    // accepts any bytes.
    return v.dump(-1, ' ', false, json::error_handler_t::replace);
}

void reportWrongType(std::string_view key, const json& v, const char* wanted, const std::string& fallback) {
    reportOnce(key, "setting " + std::string(key) + " is " + valueText(v) + ", not " + wanted + "; using " +
                        fallback);
}

void reportOutOfRange(std::string_view key, double v, double min, double max, const std::string& used) {
    reportOnce(key, "setting " + std::string(key) + " = " + numberText(v) + " is outside " + numberText(min) +
                        " to " + numberText(max) + "; using " + used);
}

// A finite number, from a JSON number or a text that is one number and nothing else.
std::optional<double> asNumber(const json& v) {
    double out = 0;
    if (v.is_number()) {
        out = v.get<double>();
    } else if (v.is_string()) {
        const std::string& text = v.get_ref<const std::string&>();
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, out);
        // Reading must stop exactly at the end, so "12px" is refused, and so is " 12", because
        // from_chars skips no leading space.
        if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // from_chars also accepts texts such as "inf" and "nan", which are refused here.
    if (!std::isfinite(out)) return std::nullopt;
    return out;
}

// A whole number in min..max; outside it, the fallback or (clamp) the nearer end. The range is
// checked on the double, before any conversion to an integer.
int64_t integerSetting(std::string_view key, int64_t fallback, int64_t min, int64_t max, bool clamp) {
    const auto v = lookup(key);
    if (!v) return fallback;
    const auto number = asNumber(*v);
    // 3.0 counts as whole and passes; 3.5 is reported as the wrong type, and clamping does not
    // apply to it.
    if (!number || std::trunc(*number) != *number) {
        reportWrongType(key, *v, "a whole number", std::to_string(fallback));
        return fallback;
    }
    // The last test keeps a max near 2^63 (which a double rounds up) from converting out of range.
    if (*number >= static_cast<double>(min) && *number <= static_cast<double>(max) && *number < 0x1p63)
        return static_cast<int64_t>(*number);
    // For a range of 1 to 10 with clamping, 15 gives 10 and -3 gives 1; without clamping both give
    // the fallback. The fallback itself is not checked against the range.
    const int64_t used = !clamp ? fallback : *number < static_cast<double>(min) ? min : max;
    reportOutOfRange(key, *number, static_cast<double>(min), static_cast<double>(max), std::to_string(used));
    return used;
}

}  // namespace

bool Settings::load(const std::string& path) {
    const FileRead file = readTextFile(path);
    json parsed;
    std::string problem;
    if (file.status == FileRead::Status::Missing) {
        parsed = json::object();  // no overrides
    } else if (!file.read()) {
        problem = "cannot be read (" + file.error + ")";
    } else {
        // The false argument turns parse exceptions off; malformed text comes back as a discarded
        // value.
        parsed = json::parse(file.bytes, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) problem = "is not a JSON object";
    }
    if (!problem.empty()) {
        Log::warning("settings file " + path + " " + problem + "; using the shipped settings");
        // A bad file still replaces the tree, so overrides from an earlier load or set() are
        // dropped too.
        parsed = json::object();
    }
    // Reading and parsing are done by now, so other threads wait only for the swap.
    std::lock_guard lock(state().mutex);
    state().root = std::move(parsed);
    state().reported.clear();
    return problem.empty();
}

// Walks the dotted path, creating what is missing, and stores the value as a text; the getters
// convert it when asked.
void Settings::set(std::string_view key, std::string_view value) {
    std::lock_guard lock(state().mutex);
    state().reported.clear();
    json* node = &state().root;
    while (true) {
        const auto dot = key.find('.');
        const std::string part(key.substr(0, dot));
        // Anything on the path that is not an object is replaced: setting "a.b" while "a" is 5
        // discards the 5. This also turns the null that operator[] creates for a missing part into
        // an object.
        if (!node->is_object()) *node = json::object();
        if (dot == std::string_view::npos) {
            (*node)[part] = std::string(value);
            return;
        }
        node = &(*node)[part];
        key = key.substr(dot + 1);
    }
}

std::string Settings::overridesText() {
    std::lock_guard lock(state().mutex);
    return valueText(state().root);
}

bool Settings::restoreOverrides(std::string_view jsonText) {
    json parsed = json::parse(jsonText, nullptr, false);
    // Rejected before the tree is touched, so unlike load() a failure leaves the current overrides
    // in force.
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    std::lock_guard lock(state().mutex);
    state().root = std::move(parsed);
    state().reported.clear();
    return true;
}

void Settings::clear() {
    std::lock_guard lock(state().mutex);
    state().root = json::object();
    state().reported.clear();
}

std::string Settings::getString(std::string_view key, std::string_view fallback) {
    const auto v = lookup(key);
    if (!v) return std::string(fallback);
    // Numbers are not turned into text: a JSON 12 is reported and the fallback returned.
    if (v->is_string()) return v->get<std::string>();
    reportWrongType(key, *v, "a text", valueText(json(std::string(fallback))));
    return std::string(fallback);
}

double Settings::getNumber(std::string_view key, double fallback) {
    const auto v = lookup(key);
    if (!v) return fallback;
    if (const auto number = asNumber(*v)) return *number;
    reportWrongType(key, *v, "a number", numberText(fallback));
    return fallback;
}

double Settings::getNumber(std::string_view key, double fallback, double min, double max) {
    const auto v = lookup(key);
    if (!v) return fallback;
    const auto number = asNumber(*v);
    if (!number) {
        reportWrongType(key, *v, "a number", numberText(fallback));
        return fallback;
    }
    // Both ends are allowed. A value outside gives the fallback, not the nearer end.
    if (*number >= min && *number <= max) return *number;
    reportOutOfRange(key, *number, min, max, numberText(fallback));
    return fallback;
}

int64_t Settings::getInteger(std::string_view key, int64_t fallback, int64_t min, int64_t max) {
    return integerSetting(key, fallback, min, max, false);
}

int64_t Settings::getClampedInteger(std::string_view key, int64_t fallback, int64_t min, int64_t max) {
    return integerSetting(key, fallback, min, max, true);
}

bool Settings::getBool(std::string_view key, bool fallback) {
    const auto v = lookup(key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    // These comparisons match texts, as set() stores them. A JSON number 1 is not equal to "1" and
    // is reported as the wrong type.
    if (*v == "true" || *v == "1") return true;
    if (*v == "false" || *v == "0") return false;
    reportWrongType(key, *v, "true or false", fallback ? "true" : "false");
    return fallback;
}

std::vector<std::string> Settings::getStringList(std::string_view key,
                                                 const std::vector<std::string>& fallback) {
    const auto v = lookup(key);
    if (!v) return fallback;
    std::vector<std::string> out;
    if (v->is_array()) {
        for (const auto& item : *v) {
            if (!item.is_string()) break;
            out.push_back(item.get<std::string>());
        }
        // A shorter result means the loop met an item that is not a text: ["a", 3, "b"] collects 1
        // of 3, so the whole list is refused. An empty array passes and gives an empty list, not
        // the fallback.
        if (out.size() == v->size()) return out;
    }
    reportWrongType(key, *v, "a list of texts", valueText(json(fallback)));
    return fallback;
}

}  // namespace bm
