#include "engine/core/Settings.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace bm {
namespace {

struct State {
    std::mutex mutex;
    nlohmann::json root = nlohmann::json::object();
};

State& state() {
    static State s;
    return s;
}

// The value at a dotted path, or null.
const nlohmann::json* find(const nlohmann::json& root, std::string_view key) {
    const nlohmann::json* node = &root;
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

}  // namespace

bool Settings::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return true;  // no overrides
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::warning("settings file " + path + " is not a JSON object; using the shipped settings");
        return false;
    }
    std::lock_guard lock(state().mutex);
    state().root = std::move(parsed);
    return true;
}

void Settings::set(std::string_view key, std::string_view value) {
    std::lock_guard lock(state().mutex);
    nlohmann::json* node = &state().root;
    while (true) {
        const auto dot = key.find('.');
        const std::string part(key.substr(0, dot));
        if (!node->is_object()) *node = nlohmann::json::object();
        if (dot == std::string_view::npos) {
            (*node)[part] = std::string(value);
            return;
        }
        node = &(*node)[part];
        key = key.substr(dot + 1);
    }
}

void Settings::clear() {
    std::lock_guard lock(state().mutex);
    state().root = nlohmann::json::object();
}

std::string Settings::getString(std::string_view key, std::string_view fallback) {
    std::lock_guard lock(state().mutex);
    const nlohmann::json* v = find(state().root, key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

double Settings::getNumber(std::string_view key, double fallback) {
    std::lock_guard lock(state().mutex);
    const nlohmann::json* v = find(state().root, key);
    if (v && v->is_number()) return v->get<double>();
    if (v && v->is_string()) {
        try {
            return std::stod(v->get<std::string>());
        } catch (...) {
        }
    }
    return fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) {
    std::lock_guard lock(state().mutex);
    const nlohmann::json* v = find(state().root, key);
    if (v && v->is_boolean()) return v->get<bool>();
    if (v && v->is_string()) return *v == "true" || *v == "1";
    return fallback;
}

std::vector<std::string> Settings::getStringList(std::string_view key,
                                                 const std::vector<std::string>& fallback) {
    std::lock_guard lock(state().mutex);
    const nlohmann::json* v = find(state().root, key);
    if (!v || !v->is_array()) return fallback;
    std::vector<std::string> out;
    for (const auto& item : *v) {
        if (!item.is_string()) return fallback;
        out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace bm
