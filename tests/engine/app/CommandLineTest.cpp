#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/GameRun.h"
#include "tests/support/TestFiles.h"

using namespace bm;

namespace {

// The game binary run headless in a private data folder (its caches and records stay there).
struct CommandLineTest : testing::Test {
    test::TempFolder folder;
    using Run = test::GameRun;
    Run run(const std::string& args) { return test::runGame(folder, args); }
    std::string script(const std::string& text) {
        test::writeFile(folder.file("script.txt"), text);
        return "--script '" + folder.file("script.txt") + "'";
    }
};

// The first fenced block after the README's "### Scripts" heading: the example script.
std::string readmeScript() {
    const std::string readme = test::readFile(std::string(BM_SOURCE_DIR) + "/README.md");
    const size_t section = readme.find("\n### Scripts\n");
    const size_t open = readme.find("```\n", section);
    const size_t close = readme.find("```\n", open + 4);
    if (section == std::string::npos || open == std::string::npos || close == std::string::npos) return {};
    return readme.substr(open + 4, close - open - 4);
}

}  // namespace

// The README's example, verbatim, plays to its end: it taps the pause button, snapshots the
// pause panel, and resumes once the loading overlay has filled.
TEST_F(CommandLineTest, TheReadmeExampleScriptRuns) {
    const std::string example = readmeScript();
    ASSERT_NE(example.find("tap Paused"), std::string::npos) << example;
    const Run r = run("--offline --scene Brusk_Game_play --set city.blocks=3 --trace '" +
                      folder.file("trace.jsonl") + "' " + script(example));
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<bool> pausedShown;  // pausedpanel's state in each snapshot
    std::istringstream trace(test::readFile(folder.file("trace.jsonl")));
    for (std::string line; std::getline(trace, line);) {
        const nlohmann::json record = nlohmann::json::parse(line);
        if (record["type"] != "snapshot") continue;
        for (const auto& o : record["objects"])
            if (o["name"] == "pausedpanel") pausedShown.push_back(o["active"]);
    }
    EXPECT_EQ(pausedShown, (std::vector<bool>{true, false})) << "paused at 13.5 s, resumed by the end";
}

// What stops a run with status 2 and names the script's line: the check that a hidden button
// cannot be tapped runs here, on the game's own first scene.
TEST_F(CommandLineTest, BadScriptsAndArgumentsStopTheRunWithStatusTwo) {
    struct Case {
        std::string script;  // empty: no script
        std::string args;
        std::string message;
    } cases[] = {
        // The ticked variant of the consent question is hidden on a first start.
        {"at 0.5 tap On_Untickbutton  # not shown\n", "",
         "script line 1: tap 'On_Untickbutton': On_Untickbutton is hidden"},
        {"at 0.5 tap On_tickbutton\nat 1 tap Nobody\n", "",
         "script line 2: tap 'Nobody': there is no object named Nobody in Consent_Splash"},
        {"at 1 press Jmup\n", "", "script line 1: unknown control 'Jmup'"},
        {"at 1 axis Mouse X 1\n", "", "script line 1: axis needs a name"},
        {"at f1e30 quit\n", "", "script line 1: bad frame number"},
        {"", "--scene 2147483648", "unknown scene '2147483648'"},
        {"", "--frames 99999999999999999999", "--frames needs a whole number"},
        {"", "--script '" + folder.path().string() + "'", "cannot read the script"},
    };
    for (const Case& c : cases) {
        const std::string args = c.script.empty() ? c.args : script(c.script);
        const Run r = run("--scene 0 " + args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << args << "\n" << r.out;
    }
}

TEST_F(CommandLineTest, HelpListsTheScenesAndListControlsTheNamesAScriptCanUse) {
    const Run help = run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* scene : {"0 Consent_Splash", "1 Main_Menu_Brusk_Man", "2 Brusk_Game_play", "HeroTest"})
        EXPECT_NE(help.out.find(scene), std::string::npos) << scene << "\n" << help.out;

    const Run list = run("--scene Consent_Splash --list-controls");
    EXPECT_EQ(list.status, 0) << list.out;
    for (const char* line : {"\n  Jump\n", "\n  \"Mouse X\"\n", "objects to tap in Consent_Splash",
                             "\n  MoreApps\n", "\n  Okbutton  (now hidden)\n"})
        EXPECT_NE(list.out.find(line), std::string::npos) << line << "\n" << list.out;
    EXPECT_FALSE(std::filesystem::exists(folder.file("prefs.db"))) << "listing writes no saved progress";
}
