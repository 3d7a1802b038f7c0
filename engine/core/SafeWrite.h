#pragma once
// Writes under the user data folder that never go through a link. A link planted where the
// game keeps a file (the navigation cache, the analytics records) would otherwise have the
// game overwrite or append to whatever file it points at, anywhere the player may write.
#include <cstdio>
#include <string>
#include <string_view>

namespace bm {

// True when `path` itself is a symbolic link (whether or not its target exists).
bool isSymlink(const std::string& path);

// Replaces the file at `path` with `bytes`: they go to a temporary file beside it, created
// afresh (never opened through an existing file or link), which is then renamed over `path`,
// so a killed process never leaves half a file under the real name. A `path` that is a link
// is refused. False, with the reason in `error`, when nothing was replaced.
bool replaceFile(const std::string& path, std::string_view bytes, std::string& error);

// Opens `path` for appending, creating it when missing. A link, a directory or anything else
// that is not a regular file is refused: null, with the reason in `error`.
std::FILE* openForAppend(const std::string& path, std::string& error);

}  // namespace bm
