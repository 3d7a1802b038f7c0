#pragma once
// Optional JSON settings files (SDK behaviour, ad units, the probe address), read once at
// start. A missing file is normal and silent. A file that cannot be read, is not JSON or is
// not an object is reported once in the log and every setting keeps its default; a single
// field of the wrong type or out of range keeps its default and is reported with the others
// of its file in one line.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bm::sdk {

// The file's object, or an empty object (see above).
nlohmann::json readSettingsFile(const std::string& path);

class SettingsReader {
public:
    // `where` names the file (and section) in the report.
    SettingsReader(const nlohmann::json& object, std::string where);
    // Logs the fields that were rejected, in one line.
    ~SettingsReader();
    SettingsReader(const SettingsReader&) = delete;
    SettingsReader& operator=(const SettingsReader&) = delete;

    void read(const char* key, double& value, double min, double max);
    void read(const char* key, bool& value);
    void read(const char* key, std::string& value);
    void read(const char* key, std::vector<std::string>& value);
    void read(const char* key, uint64_t& value);
    // The object under `key` (empty when absent; reported when not an object).
    nlohmann::json section(const char* key);

    // Reports a field the caller checked itself ("mode (one of a, b)").
    void reject(std::string what) { rejected_.push_back(std::move(what)); }
    const std::vector<std::string>& rejected() const { return rejected_; }

private:
    const nlohmann::json* field(const char* key);

    nlohmann::json object_;
    std::string where_;
    std::vector<std::string> rejected_;
};

}  // namespace bm::sdk
