#pragma once
// An append-only JSON-lines file: one record a line, flushed after each, so a killed process
// leaves every record it wrote. The offline analytics and attribution SDKs share one. Records
// keep their keys in the order they were built. A file that cannot be opened is reported once
// in the log; records are then dropped (the trace still has them). A link in the file's place
// is such a file: records are never appended through one.
#include <cstdio>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace bm::sdk {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string path);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    void append(const nlohmann::ordered_json& record);
    const std::string& path() const { return path_; }

private:
    std::mutex mutex_;
    std::string path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// Writes the record to the file (when there is one) and to the run trace.
void recordToFileAndTrace(JsonLinesFile* file, const nlohmann::ordered_json& record);

}  // namespace bm::sdk
