/*
 * Replaces or appends to files while refusing symbolic links at the final name. A replacement is
 * written in full to a ".tmp" file beside the target and takes the real name only by the closing
 * rename, so a failure before that leaves the old file as it was. Appending opens the file first
 * and checks its type on the open descriptor, then wraps that descriptor in a FILE the caller must
 * close.
 */
#include "engine/core/SafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bm {
namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write() may take only part of the data: if 4 of 10 bytes go out, the next round sends
        // the remaining 6. A signal before any byte was written (EINTR) just repeats the call.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// O_EXCL with O_CREAT fails on anything already there, a dangling link included.
int createExclusively(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

}  // namespace

bool isSymlink(const std::string& path) {
    struct stat info {};
    // lstat() looks at the link itself, where stat() would follow it. A path that does not exist
    // gives false, so replaceFile() can create new files.
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool replaceFile(const std::string& path, std::string_view bytes, std::string& error) {
    if (isSymlink(path)) {
        error = "it is a link, and files here are never written through one";
        return false;
    }
    const std::string temporary = path + ".tmp";
    int fd = createExclusively(temporary);
    if (fd < 0 && errno == EEXIST) {
        // Left by a run that was killed while writing (or planted): unlinking removes the
        // name itself, never what a link points at.
        ::unlink(temporary.c_str());
        // Tried once more only; if the name is taken again, the error is reported below.
        fd = createExclusively(temporary);
    }
    if (fd < 0) {
        error = temporary + ": " + std::strerror(errno);
        return false;
    }
    const bool written = writeAll(fd, bytes);
    // Kept because close() may overwrite errno before the message is built.
    const int writeErrno = errno;
    // close() comes first in the condition so that it runs even after a failed write. Its own
    // failure counts too, as some write errors surface only there.
    if (::close(fd) != 0 || !written) {
        error = temporary + ": " + std::strerror(written ? errno : writeErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::FILE* openForAppend(const std::string& path, std::string& error) {
    // O_NONBLOCK: a FIFO planted under the name must not stall the game.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // ELOOP is what O_NOFOLLOW yields when the last part of the path is a link.
        error = errno == ELOOP ? "it is a link, and files here are never written through one"
                               : std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "it is not a regular file";
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
    // On success the FILE owns the descriptor and fclose() closes it; on failure it still has to
    // be closed here.
    std::FILE* file = ::fdopen(fd, "a");
    if (!file) {
        error = std::strerror(errno);
        ::close(fd);
    }
    return file;
}

}  // namespace bm
