/*
 * Appends JSON records to a file, one flushed line each under a mutex, with a helper that also
 * sends the record to the run trace.
 */
#include "kits/sdk/JsonLinesFile.h"

#include "engine/core/Log.h"
#include "engine/core/SafeWrite.h"
#include "engine/core/Trace.h"

namespace bm::sdk {

JsonLinesFile::JsonLinesFile(std::string path) : path_(std::move(path)) {}

JsonLinesFile::~JsonLinesFile() {
    if (file_) std::fclose(file_);
}

void JsonLinesFile::append(const nlohmann::ordered_json& record) {
    std::lock_guard lock(mutex_);
    // failed_ makes the first failed open final: no retry and no second log line.
    if (!file_ && !failed_) {
        // Opened at the first record, so a run that sends nothing leaves no file behind.
        std::string error;
        file_ = openForAppend(path_, error);
        if (!file_) {
            failed_ = true;
            Log::error("cannot write " + path_ + " (" + error + "); analytics records go to the trace only");
        }
    }
    if (!file_) return;
    // Invalid UTF-8 is replaced, as the strict default would throw; newlines inside strings are
    // escaped, so a record stays on one line.
    const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

void recordToFileAndTrace(JsonLinesFile* file, const nlohmann::ordered_json& record) {
    if (file) file->append(record);
    Trace::write(nlohmann::json(record));
}

}  // namespace bm::sdk
