// The monkey, state hashes and replays, from the outside: the game binary run headless.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "tests/support/GameRun.h"
#include "tests/support/TestFiles.h"

using namespace bm;

namespace {

struct Hash {
    long long frame;
    std::string hash;
    bool operator==(const Hash&) const = default;
};

std::vector<Hash> hashes(const std::string& tracePath) {
    std::vector<Hash> out;
    std::istringstream trace(test::readFile(tracePath));
    for (std::string line; std::getline(trace, line);) {
        const nlohmann::json r = nlohmann::json::parse(line, nullptr, false);
        if (r.is_discarded() || r.value("type", "") != "hash") continue;
        out.push_back({r.value("frame", -1LL), r.value("hash", "")});
    }
    return out;
}

// A walk through the open world with a sprint, jumps and a rope swing, looking about.
constexpr const char* kTour = R"(at 1 axis Vertical 1 for 30
at 2 axis "Mouse X" 0.25 for 3
at 4 hold Sprint for 6
at 8 press Jump
at 8.3 press Jump
at 14 axis Horizontal -0.5 for 4
at 20 press Jump
at 35 axis Vertical -1 for 10
at 50 tap Paused
at 58 tap Resume
at 62 axis Vertical 1 for 30
at 70 press Punch
at 80 hold Sprint for 10
)";

}  // namespace

// The same script and settings give the same game: the open world played for 6,000 frames,
// then played again from its trace, hash for hash. The first run builds the navigation mesh on
// its threads and the second loads it from the cache; neither changes the outcome.
TEST(Determinism, TheOpenWorldPlaysTheSameTwice) {
    test::TempFolder folder;
    test::writeFile(folder.file("tour.txt"), kTour);
    const test::GameRun first =
        test::runGame(folder, "--offline --scene Brusk_Game_play --frames 6000 --hash-every 60 --script '" +
                                  folder.file("tour.txt") + "' --trace '" + folder.file("first.jsonl") + "'");
    ASSERT_EQ(first.status, 0) << first.out;
    ASSERT_EQ(hashes(folder.file("first.jsonl")).size(), 100u);
    const test::GameRun again = test::runGame(folder, "--replay '" + folder.file("first.jsonl") + "'");
    EXPECT_EQ(again.status, 0) << again.out;
    EXPECT_NE(again.out.find("replay: all 100 state hashes the same"), std::string::npos) << again.out;
}

// A recorded trace played again: the same run passes; a trace whose hash was changed reports
// that frame; a trace that cannot be replayed is refused with a reason.
TEST(Replay, ReportsTheFirstFrameThatDiffers) {
    test::TempFolder folder;
    const test::GameRun recorded = test::runGame(
        folder, "--offline --scene HeroTest --frames 300 --hash-every 30 --monkey 7 --record '" +
                    folder.file("monkey.script") + "' --trace '" + folder.file("run.jsonl") + "'");
    ASSERT_EQ(recorded.status, 0) << recorded.out;
    const std::string trace = test::readFile(folder.file("run.jsonl"));
    const std::vector<Hash> original = hashes(folder.file("run.jsonl"));
    ASSERT_EQ(original.size(), 10u);

    // The hash of frame 150 replaced; a trace cut in the middle of its last line still plays.
    std::string changed = trace;
    changed.replace(changed.find(original[5].hash), original[5].hash.size(), "0123456789abcdef");
    const std::string cut = trace.substr(0, trace.size() - 7);
    std::string noRun;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"type\":\"run\"") == std::string::npos) noRun += line + "\n";

    struct Case {
        const char* name;
        std::string text;
        int status;
        const char* says;
    } cases[] = {
        {"same", trace, 0, "replay: all 10 state hashes the same"},
        {"changed", changed, 1, "the state first differs at frame 150"},
        {"cut", cut, 0, "state hashes the same"},
        {"no run record", noRun, 2, "has no run record"},
    };
    for (const Case& c : cases) {
        test::writeFile(folder.file("replay.jsonl"), c.text);
        const test::GameRun r = test::runGame(folder, "--replay '" + folder.file("replay.jsonl") + "'");
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.name << "\n" << r.out;
    }
}

// The short form CI runs: from a first start the monkey goes through the consent, the splash
// and the menu's buttons for 5,000 frames without an error or the hero leaving the world.
TEST(Monkey, FromTheFirstSceneFindsNothingWrong) {
    test::TempFolder folder;
    const test::GameRun r = test::runGame(folder, "--offline --monkey 1 --frames 5000");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("monkey: 5000 frames"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("errors logged: 0, problems: 0"), std::string::npos) << r.out;
    EXPECT_FALSE(test::readFile(folder.file("monkey-1.script")).empty());
}

// In the open world for 5,000 frames; the script the monkey wrote plays the same game again,
// hash for hash, also past the times the game quit and the monkey started it again.
TEST(Monkey, InTheOpenWorldItsScriptPlaysTheSameGame) {
    test::TempFolder folder;
    const std::string common = "--offline --scene Brusk_Game_play --frames 5000 --hash-every 100 ";
    const test::GameRun monkey =
        test::runGame(folder, common + "--monkey 3 --record '" + folder.file("m.script") + "' --trace '" +
                                  folder.file("monkey.jsonl") + "'");
    ASSERT_EQ(monkey.status, 0) << monkey.out;
    EXPECT_NE(monkey.out.find("errors logged: 0, problems: 0"), std::string::npos) << monkey.out;

    // From the same first start: saved progress of its own (the monkey's run changed the first).
    const test::GameRun replay = test::runGame(folder, common + "--prefs '" + folder.file("again.db") +
                                                           "' --script '" + folder.file("m.script") +
                                                           "' --trace '" + folder.file("script.jsonl") + "'");
    ASSERT_EQ(replay.status, 0) << replay.out;
    const std::vector<Hash> played = hashes(folder.file("monkey.jsonl"));
    ASSERT_EQ(played.size(), 50u);
    EXPECT_EQ(played, hashes(folder.file("script.jsonl")));
}
