// `bruskman --headless --screenshot`: a PNG from an offscreen surface, no display needed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/ImageFile.h"

namespace fs = std::filesystem;

namespace {

struct ScreenshotGlTest : testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bm-shot-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Runs the game headless with the given arguments; returns its exit status.
    int run(const std::string& args) {
        const std::string cmd = std::string("\"") + BM_APP_PATH + "\" --headless --prefs \"" +
                                (dir / "prefs.db").string() + "\" " + args + " > \"" +
                                (dir / "out.txt").string() + "\" 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

}  // namespace

TEST_F(ScreenshotGlTest, WritesAPngOfTheRightSize) {
    const fs::path last = dir / "last.png", third = dir / "third.png";
    ASSERT_EQ(run("--scene Sandbox --frames 5 --screenshot \"" + last.string() + "\""), 0);
    ASSERT_EQ(run("--scene Sandbox --frames 5 --screenshot \"" + third.string() + "\" --at 2"), 0);
    for (const fs::path& p : {last, third}) {
        int w = 0, h = 0;
        ASSERT_TRUE(bm::pngSize(p.string(), w, h)) << p;
        EXPECT_EQ(w, 1280);
        EXPECT_EQ(h, 720);
        auto texture = bm::loadTexture(p.string());
        ASSERT_TRUE(texture);
        // Something was drawn: the top row (sky) differs from the bottom row (ground).
        EXPECT_NE(texture->pixel(640, 0), texture->pixel(640, 719));
    }
}

TEST_F(ScreenshotGlTest, TraceFramesRecordsDrawCallsOfEachFrame) {
    const fs::path trace = dir / "trace.jsonl";
    ASSERT_EQ(run("--scene Sandbox --frames 4 --trace-frames --trace \"" + trace.string() +
                  "\" --screenshot \"" + (dir / "x.png").string() + "\""),
              0);
    std::ifstream in(trace);
    std::string line;
    int records = 0;
    while (std::getline(in, line)) {
        const auto r = nlohmann::json::parse(line);
        if (r["type"] != "render") continue;
        ++records;
        EXPECT_GT(r["drawCalls"].get<int>(), 0);
        EXPECT_GT(r["triangles"].get<long long>(), 0);
        EXPECT_GE(r["ms"].get<double>(), 0.0);
    }
    EXPECT_EQ(records, 4);  // one a frame; drawing the final picture again is not a frame
}

TEST_F(ScreenshotGlTest, FailuresExitNonZeroWithAMessage) {
    // A frame the run never reaches, a folder that does not exist.
    EXPECT_EQ(run("--frames 3 --screenshot \"" + (dir / "x.png").string() + "\" --at 7"), 2);
    EXPECT_EQ(run("--frames 2 --screenshot \"" + (dir / "no" / "such" / "x.png").string() + "\""), 1);
    EXPECT_FALSE(fs::exists(dir / "x.png"));
}
