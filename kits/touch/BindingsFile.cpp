/*
 * Reads the JSON bindings text over a base table and collects a line for each problem instead of
 * throwing. readOver copies the base, then runs readSection once per section with the reader for
 * that kind of source. The readers return nullopt and fill `why` on failure, and readSection
 * depends on that text to tell a failed list from a good one. Both public readers share this path
 * and differ only in the base and in whether unknown control names are added.
 */
#include "kits/touch/BindingsFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ReadFile.h"
#include "engine/core/Str.h"

namespace bm::touch {
namespace {

using nlohmann::json;

std::optional<ButtonSource> readButtonSource(const json& j, std::string& why) {
    if (!j.is_string()) {
        why = "a source is not a text";
        return std::nullopt;
    }
    auto source = ButtonSource::parse(j.get<std::string>());
    if (!source) why = str("unknown key or button \"", j.get<std::string>(), "\"");
    return source;
}

// An absent field succeeds and leaves the key alone, so a source may name just one side. A field
// that is not a text is caught only because `key` comes in as Unknown.
bool readKey(const json& j, const char* field, Key& key, std::string& why) {
    auto it = j.find(field);
    if (it == j.end()) return true;
    if (it->is_string()) key = keyFromName(it->get<std::string>());
    if (key == Key::Unknown) {
        why = str("unknown key ", it->dump());
        return false;
    }
    return true;
}

bool readNumber(const json& j, const char* field, float& value, std::string& why) {
    auto it = j.find(field);
    if (it == j.end()) return true;
    if (!it->is_number()) {
        why = str("\"", field, "\" is ", it->dump(), ", not a number");
        return false;
    }
    value = it->get<float>();
    return true;
}

std::optional<AxisSource> readAxisSource(const json& j, std::string& why) {
    if (!j.is_object()) {
        why = "a source is not an object";
        return std::nullopt;
    }
    AxisSource s;
    // These are read before the kind is known, so a malformed number rejects a keys or mouse
    // source too, even a "deadZone" it would not use.
    if (!readNumber(j, "scale", s.scale, why) || !readNumber(j, "deadZone", s.deadZone, why))
        return std::nullopt;
    // The first match decides: an object with both "pad" and "mouse" is read as a pad source.
    if (j.contains("pad")) {
        bool ok = false;
        if (j["pad"].is_string()) s.padAxis = padAxisFromName(j["pad"].get<std::string>(), &ok);
        if (!ok) {
            why = str("unknown pad axis ", j["pad"].dump());
            return std::nullopt;
        }
        s.kind = AxisSource::Kind::Pad;
        return s;
    }
    if (j.contains("mouse")) {
        const json& m = j["mouse"];
        // A value that is not a text compares unequal to both, so a number here is reported rather
        // than throwing.
        if (m != "X" && m != "Y") {
            why = str("unknown mouse axis ", m.dump(), " (X or Y)");
            return std::nullopt;
        }
        s.kind = AxisSource::Kind::Mouse;
        s.mouseY = m == "Y";
        if (j.contains("while")) {
            s.whileHeld = readButtonSource(j["while"], why);
            // A bad "while" rejects the whole source; keeping it without the condition would let
            // the mouse drive the axis all the time.
            if (!s.whileHeld) return std::nullopt;
        }
        return s;
    }
    if (j.contains("negative") || j.contains("positive")) {
        s.kind = AxisSource::Kind::Keys;
        if (!readKey(j, "negative", s.negative, why) || !readKey(j, "positive", s.positive, why))
            return std::nullopt;
        return s;
    }
    why = "a source names no \"pad\", \"mouse\" or \"negative\"/\"positive\" keys";
    return std::nullopt;
}

// One section ("buttons" or "axes"): each control the defaults know gets the file's sources
// when all of them read.
template <class Source, class ReadSource>
void readSection(const json& root, const char* section,
                 std::map<std::string, std::vector<Source>, std::less<>>& controls,
                 std::vector<std::string>& problems, bool newControls, ReadSource readSource) {
    auto it = root.find(section);
    if (it == root.end()) return;
    if (!it->is_object()) {
        problems.push_back(str("\"", section, "\" is not an object; using the default ", section));
        return;
    }
    for (const auto& [name, list] : it->items()) {
        // try_emplace adds an empty entry before the list is checked, so in a new table a control
        // with a bad list still exists, without sources. Otherwise the lookup accepts only names
        // the base has.
        auto control = newControls ? controls.try_emplace(name).first : controls.find(name);
        if (control == controls.end()) {
            problems.push_back(str("unknown control \"", name, "\" in \"", section, "\" ignored"));
            continue;
        }
        if (!list.is_array()) {
            problems.push_back(str("\"", name, "\" is not a list; its defaults stay"));
            continue;
        }
        // Sources are gathered aside and moved in only once the whole list has been read:
        // ["Space", "bogus"] changes nothing, while [] gets through and clears the control.
        std::vector<Source> sources;
        std::string why;
        for (const json& entry : list) {
            auto source = readSource(entry, why);
            if (!source) break;
            sources.push_back(*source);
        }
        if (!why.empty()) {
            problems.push_back(str("\"", name, "\": ", why, "; its defaults stay"));
            continue;
        }
        control->second = std::move(sources);
    }
}

BindingsReadResult readOver(const std::string& text, const Bindings& base, bool newControls) {
    BindingsReadResult result{base, {}};
    // The false turns off parse exceptions; malformed text comes back as a discarded value, tested
    // next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        result.problems.push_back("not a JSON object; using the default bindings");
        return result;
    }
    // Without this pass a misspelt section such as "button" would be skipped with no message.
    for (const auto& [section, value] : root.items())
        if (section != "buttons" && section != "axes")
            result.problems.push_back(str("unknown section \"", section, "\" ignored"));
    readSection(root, "buttons", result.bindings.buttons, result.problems, newControls, readButtonSource);
    readSection(root, "axes", result.bindings.axes, result.problems, newControls, readAxisSource);
    return result;
}

}  // namespace

BindingsReadResult readBindings(const std::string& text, const Bindings& defaults) {
    return readOver(text, defaults, false);
}

BindingsReadResult readBindingsTable(const std::string& text) {
    return readOver(text, {}, true);
}

Bindings loadBindingsFile(const std::string& path, const Bindings& defaults) {
    const FileRead file = readTextFile(path);
    // Tested before read(), so that a missing file does not end up in the warning below.
    if (file.status == FileRead::Status::Missing) return defaults;
    if (!file.read()) {
        Log::warning(path + " cannot be read (" + file.error + "); using the default bindings");
        return defaults;
    }
    BindingsReadResult result = readBindings(file.bytes, defaults);
    for (const std::string& problem : result.problems) Log::warning(path + ": " + problem);
    // A member of a local is not moved implicitly on return, so without std::move both maps would
    // be copied.
    return std::move(result.bindings);
}

}  // namespace bm::touch
