/*
 * Gives a test a directory that lives as long as its TempFolder object; file() turns a bare name
 * into a path there, ready for readFile and writeFile.
 */
#pragma once
// A private folder per test, the warnings logged while a test runs, and whole-file reads and
// writes: shared by the suites that keep files (preferences, the navigation cache).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/LoggedWarnings.h"

namespace bm::test {

class TempFolder {
public:
    TempFolder() {
        static int serial = 0;
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "prefs";
        for (char& c : name) {
            // Parameterized test names hold slashes; left in, "A/B.C/0" would nest directories
            // instead of giving one, "A_B.C_0".
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::path(testing::TempDir()) /
                ("bm-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        // An earlier process with the same pid may have left this folder behind; clearing it makes
        // the test start empty.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload doesn't throw on a failed removal, which in a destructor would
        // end the program.
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::string& path) {
    // A file that can't be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the semicolon, so a following readFile sees the bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace bm::test
