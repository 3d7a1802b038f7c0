// What components reach through Application: links, quality, screen size; and the command
// line of screenshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

using namespace bm;

namespace {

// Starts a headless application with its own preferences file for each test, then calls the static
// functions that components use. The application must have started before those calls, and it is
// destroyed before its files are deleted. The process id in the file name keeps test processes
// running side by side apart. The "-wal" and "-shm" suffixes are the side files SQLite may leave
// next to a database, and removing one that does not exist is no error. Command line parsing needs
// no application, so it is tested without the fixture.
struct ApplicationFacadeTest : testing::Test {
    std::filesystem::path prefs =
        std::filesystem::path(testing::TempDir()) / ("bm-facade-" + std::to_string(::getpid()) + ".db");
    std::unique_ptr<Application> app;
    void SetUp() override {
        Log::setEcho(false);
        AppOptions o;
        o.headless = true;
        o.prefsPath = prefs.string();
        app = std::make_unique<Application>(o);
        ASSERT_EQ(app->error(), "");
    }
    void TearDown() override {
        app.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
        Log::setEcho(true);
    }
};

}  // namespace

TEST_F(ApplicationFacadeTest, OnlyWebAndStoreLinksAreOpened) {
    std::vector<std::string> opened;
    // The listener holds a reference to opened, so it has to be removed before that vector goes
    // out of scope.
    const int id = Trace::addListener([&](const nlohmann::json& r) {
        if (r["type"] == "openURL") opened.push_back(r["address"]);
    });
    // The scheme is matched whatever its case, and a line break rules out an address even when its
    // scheme is allowed.
    const std::pair<const char*, bool> links[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"market://details?id=game", true},
        {"mailto:support@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"", false},
        {"https://example.com/\nrm -rf", false},
    };
    for (auto [address, allowed] : links) EXPECT_EQ(Application::openURL(address), allowed) << address;
    Trace::removeListener(id);
    // Four rows are allowed, so refused addresses must leave no openURL record.
    EXPECT_EQ(opened.size(), 4u);
}

TEST_F(ApplicationFacadeTest, QualityLevelsClampAndHeadlessScreenHasASize) {
    // The quality level outlives the calls below, so the starting value is kept and put back.
    const int saved = Application::qualityLevel();
    ASSERT_GE(Application::qualityLevelCount(), 4);  // the settings slider reaches level 3
    Application::setQualityLevel(3);
    EXPECT_EQ(Application::qualityLevel(), 3);
    Application::setQualityLevel(-2);
    EXPECT_EQ(Application::qualityLevel(), 0);
    Application::setQualityLevel(99);
    // Out of range values move to the nearest end: -2 gives 0, and 99 gives the highest level.
    EXPECT_EQ(Application::qualityLevel(), Application::qualityLevelCount() - 1);
    Application::setQualityLevel(saved);
    EXPECT_EQ(Application::screenWidth(), 1280);
    EXPECT_EQ(Application::screenHeight(), 720);
    EXPECT_FALSE(Application::hasWindow());
}

TEST(AppOptionsScreenshotTest, ScreenshotOptionsParseOrSayWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        const char* error;  // "" when valid
    } cases[] = {
        {{"--screenshot", "a.png"}, ""},
        {{"--screenshot", "a.png", "--at", "0"}, ""},
        {{"--frames", "10", "--screenshot", "a.png", "--at", "9"}, ""},
        {{"--frames", "10", "--screenshot", "a.png", "--at", "10"},
         "--at 10 is past the last frame of --frames 10"},
        {{"--at", "3"}, "--at needs --screenshot FILE"},
        {{"--screenshot", "a.png", "--at", "-1"}, "--at needs a frame number >= 0, not '-1'"},
        {{"--screenshot"}, "--screenshot needs a value"},
    };
    for (const auto& c : cases) {
        // Frames are numbered from 0, so a run of 10 ends with frame 9: "--at 9" passes and "--at
        // 10" is refused. The messages are compared word for word.
        const ParseResult r = parseAppOptions(c.args);
        EXPECT_EQ(r.error, c.error) << c.args[0];
    }
    const ParseResult ok = parseAppOptions({"--screenshot", "a.png", "--at", "12"});
    EXPECT_EQ(ok.options.screenshotPath, "a.png");
    EXPECT_EQ(ok.options.screenshotFrame, 12);
}
