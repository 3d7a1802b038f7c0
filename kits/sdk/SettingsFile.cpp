/*
 * Loads a JSON object from disk and copies its fields over defaults the caller has already set.
 * readSettingsFile() always returns an object, empty on failure, which a SettingsReader then
 * wraps. Each read() leaves its target untouched when the key is absent or the value does not fit,
 * and notes the misfit in rejected_. The reader's destructor turns those notes into one warning,
 * so the report appears when the reader goes out of scope.
 */
#include "kits/sdk/SettingsFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace bm::sdk {

nlohmann::json readSettingsFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return nlohmann::json::object();
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::warning(path + " cannot be read; using the default settings");
        return nlohmann::json::object();
    }
    // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::warning(path + " is not a JSON object; using the default settings");
        return nlohmann::json::object();
    }
    return parsed;
}

// Keeps its own copy, so the pointers field() hands out do not depend on the caller's object;
// anything but an object is replaced by an empty one.
SettingsReader::SettingsReader(const nlohmann::json& object, std::string where)
    : object_(object.is_object() ? object : nlohmann::json::object()), where_(std::move(where)) {}

SettingsReader::~SettingsReader() {
    if (rejected_.empty()) return;
    std::string line = where_ + ": kept the defaults of";
    // With where_ "a.json" and two misfits this gives "a.json: kept the defaults of x (a string),
    // y (true or false)".
    for (size_t i = 0; i < rejected_.size(); ++i) line += (i ? ", " : " ") + rejected_[i];
    Log::warning(line);
}

const nlohmann::json* SettingsReader::field(const char* key) {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

void SettingsReader::read(const char* key, double& value, double min, double max) {
    const nlohmann::json* f = field(key);
    if (!f) return;
    // Both bounds are allowed: with 0 and 1, a value of 1 is taken and 1.5 is rejected.
    if (f->is_number() && std::isfinite(f->get<double>()) && f->get<double>() >= min && f->get<double>() <= max)
        value = f->get<double>();
    else
        rejected_.push_back(std::string(key) + " (a number from " + nlohmann::json(min).dump() + " to " +
                            nlohmann::json(max).dump() + ")");
}

void SettingsReader::read(const char* key, bool& value) {
    const nlohmann::json* f = field(key);
    if (!f) return;
    if (f->is_boolean())
        value = f->get<bool>();
    else
        rejected_.push_back(std::string(key) + " (true or false)");
}

void SettingsReader::read(const char* key, std::string& value) {
    const nlohmann::json* f = field(key);
    if (!f) return;
    if (f->is_string())
        value = f->get<std::string>();
    else
        rejected_.push_back(std::string(key) + " (a string)");
}

void SettingsReader::read(const char* key, std::vector<std::string>& value) {
    const nlohmann::json* f = field(key);
    if (!f) return;
    bool ok = f->is_array();
    // One item that is not a string rejects the whole list; an empty list passes and clears the
    // value.
    if (ok)
        for (const auto& item : *f) ok = ok && item.is_string();
    if (ok)
        value = f->get<std::vector<std::string>>();
    else
        rejected_.push_back(std::string(key) + " (a list of strings)");
}

void SettingsReader::read(const char* key, uint64_t& value) {
    const nlohmann::json* f = field(key);
    if (!f) return;
    // The parser stores whole numbers without a minus sign as unsigned, so 5 passes while -5 and
    // 5.0 are rejected.
    if (f->is_number_unsigned())
        value = f->get<uint64_t>();
    else
        rejected_.push_back(std::string(key) + " (a whole number >= 0)");
}

// Returns a copy, which can feed a further SettingsReader with its own report.
nlohmann::json SettingsReader::section(const char* key) {
    const nlohmann::json* f = field(key);
    if (!f) return nlohmann::json::object();
    if (f->is_object()) return *f;
    rejected_.push_back(std::string(key) + " (an object)");
    return nlohmann::json::object();
}

}  // namespace bm::sdk
