#pragma once
// Whole-file reads of the files a player or tester may hand the game (settings, bindings, the
// navigation cache). Anything that is not a regular file - a directory, a device - is refused
// with a reason instead of being read, so a folder where a file should be is one more bad file.
#include <string>

namespace bm {

struct FileRead {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::string bytes;
    std::string error;  // why a file is Unreadable ("it is a directory", "permission denied")

    bool read() const { return status == Status::Read; }
};

// The file's bytes as they are.
FileRead readFileBytes(const std::string& path);
// A text file: the same, without a UTF-8 byte-order mark at its start (editors on some
// systems write one).
FileRead readTextFile(const std::string& path);

}  // namespace bm
