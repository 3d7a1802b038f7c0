/*
 * Reads a whole file into memory and reports a missing file differently from one that exists but
 * cannot be read. Only regular files are accepted, and the descriptor is closed on each path after
 * a successful open.
 */
#include "engine/core/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bm {
namespace {

FileRead unreadable(std::string why) {
    FileRead result;
    result.status = FileRead::Status::Unreadable;
    result.error = std::move(why);
    return result;
}

}  // namespace

FileRead readFileBytes(const std::string& path) {
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return unreadable(std::strerror(errno));
    }
    // Zeroed so that the S_ISDIR test has a defined mode even when fstat() fails.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool directory = S_ISDIR(info.st_mode);
        ::close(fd);
        return unreadable(directory ? "it is a directory" : "it is not a regular file");
    }
    FileRead result;
    result.status = FileRead::Status::Read;
    // Only a size hint; the loop reads until end of file, even if the file has grown.
    result.bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            result.bytes.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // The message is taken before close(), which may change errno. An interrupted read
            // (EINTR) is simply retried.
            const std::string why = std::strerror(errno);
            ::close(fd);
            return unreadable(why);
        }
    }
    ::close(fd);
    return result;
}

FileRead readTextFile(const std::string& path) {
    FileRead result = readFileBytes(path);
    // Drops a leading UTF-8 byte order mark so parsers do not meet it as text.
    if (result.bytes.starts_with("\xEF\xBB\xBF")) result.bytes.erase(0, 3);
    return result;
}

}  // namespace bm
