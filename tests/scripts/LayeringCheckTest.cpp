// scripts/check-layers, rule by rule: each fixture tree breaks exactly one rule, and the check
// must name that rule and no other. A rule switched off fails its own case.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RunCommand.h"

namespace {

// These texts are searched for word for word in the script's output. A message reworded there must
// be reworded here too, or its cases fail.
const std::string kUpward = "includes a higher layer";
const std::string kThirdParty = "game/ includes SDL, GL, Bullet, Recast/Detour or SQLite directly";
const std::string kClock = "game/ reads the wall clock or the C library's random numbers";
const std::string kDevice = "engine/ or kits/ ask the device outside the platform seam";
const std::string kGameName = "engine/ or kits/ spell the game's name";

struct Case {
    // Names the folder under tests/fixtures/layers and, with its dashes replaced, the test case.
    const char* fixture;
    std::string rule;  // the rule's message; empty when the tree is clean
    // Path, line number and closing colon as the script prints them, so the right file with the
    // wrong line fails too.
    const char* offendingFile;
};

// Lets gtest show the fixture's name for a failing case instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.fixture;
}

class LayeringCheck : public testing::TestWithParam<Case> {};

TEST_P(LayeringCheck, NamesTheRuleTheFixtureBreaks) {
    const Case& c = GetParam();
    // Given a folder, the script checks that tree; without one, as in the last test, it checks the
    // repository.
    const auto run = bm::test::runCommand(
        bm::test::quoted(std::string(BM_SOURCE_DIR) + "/scripts/check-layers") + " " +
        bm::test::quoted(std::string(BM_SOURCE_DIR) + "/tests/fixtures/layers/" + c.fixture));
    // A clean tree must also be silent: a stray line of output fails the case even when the status
    // is 0.
    if (c.rule.empty()) {
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output, "");
        return;
    }
    // Exactly 1, not merely non-zero, so a script that could not be started does not pass for one
    // that found a breach.
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(c.rule), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.offendingFile), std::string::npos) << run.output;
    // A fixture that trips a second rule would hide which of them works, so the other four
    // messages must be absent.
    for (const std::string* other : {&kUpward, &kThirdParty, &kClock, &kDevice, &kGameName}) {
        if (*other != c.rule) {
            EXPECT_EQ(run.output.find(*other), std::string::npos) << run.output;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LayeringCheck,
    testing::Values(Case{"clean", "",
                         ""},  // lower layers, own layer, relative paths inside it, comments, the seam
                    Case{"quoted-upward", kUpward, "kits/touch/Leak.h:1:"},
                    Case{"angled-upward", kUpward, "engine/core/Leak.h:1:"},
                    Case{"relative-upward", kUpward, "engine/core/Leak.cpp:1:"},
                    Case{"content-includes-app", kUpward, "content/scenes/Leak.h:1:"},
                    Case{"game-third-party", kThirdParty, "game/player/Hero.h:1:"},
                    Case{"game-wall-clock", kClock, "game/player/Hero.cpp:1:"},
                    Case{"game-c-random", kClock, "game/player/Hero.cpp:2:"},
                    Case{"device-outside-seam", kDevice, "kits/sdk/Net.cpp:1:"},
                    Case{"game-name-in-engine", kGameName, "engine/prefs/Folder.cpp:1:"}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name = info.param.fixture;
        // gtest allows only letters, digits and underscores in these names: "quoted-upward"
        // becomes "quoted_upward".
        for (char& ch : name) {
            if (ch == '-') ch = '_';
        }
        return name;
    });

TEST(LayeringCheck, TheRepositoryIsClean) {
    const auto run =
        bm::test::runCommand(bm::test::quoted(std::string(BM_SOURCE_DIR) + "/scripts/check-layers"));
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
