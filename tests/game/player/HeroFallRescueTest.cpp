// A hero who falls below the world is put back on the last ground he stood on: in the yard
// frame by frame, and in the monkey's recorded run that found him falling for ever.
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <vector>

#include "game/player/FreeLookCam.h"
#include "game/player/HeroFallRescue.h"
#include "tests/game/player/HeroSceneFixture.h"
#include "tests/support/GameRun.h"

using namespace bm;
using namespace bm::test;

namespace {

struct HeroFallRescueTest : HeroSceneFixture {
    HeroFallRescue* rescue = nullptr;
    HeroFallRescueTest() { rescue = hero->getComponent<HeroFallRescue>(); }
};

}  // namespace

TEST_F(HeroFallRescueTest, AHeroPastTheYardsEdgeIsBackWhereHeLastStoodStillAndUpright) {
    ASSERT_NE(rescue, nullptr);
    // He stands near the edge, then is thrown past it, spinning, and falls.
    const Vec3 ledge{27.f, 0.f, 5.f};
    hero->transform().setPosition(ledge);
    frames(25);
    ASSERT_TRUE(character->m_IsGrounded);
    hero->transform().setPosition({40.f, 3.f, 5.f});
    body->setVelocity({6.f, 0.f, 0.f});
    ASSERT_TRUE(runUntil([&] { return rescue->rescues() == 1; }, 600));
    frames(1);  // the body takes the new place at the next step
    const Vec3 p = hero->transform().position();
    EXPECT_NEAR(p.x, ledge.x, 0.3f);
    EXPECT_NEAR(p.z, ledge.z, 0.3f);
    EXPECT_NEAR(p.y, 0.f, 0.2f);
    EXPECT_LT(Vector3::magnitude(body->velocity()), 1.f);
    EXPECT_NEAR(Vector3::angle(hero->transform().up(), Vector3::up), 0.f, 1.f);
    // He lands there and stays: one rescue, not one a step.
    frames(50);
    EXPECT_TRUE(character->m_IsGrounded);
    EXPECT_EQ(rescue->rescues(), 1);
}

TEST_F(HeroFallRescueTest, TheFollowCameraComesBackWithHim) {
    FreeLookCam* rig = FreeLookCam::ins.get();
    ASSERT_NE(rig, nullptr);
    hero->transform().setPosition({45.f, -5.f, 0.f});
    ASSERT_TRUE(runUntil([&] { return rescue->rescues() == 1; }, 600));
    EXPECT_LT(Vector3::distance(rig->transform().position(), rescue->lastGround()), 2.f);
}

// The monkey's seed 1 in the yard, recorded when falling off its edge never ended (the hero
// fell for ever, so the run failed). Played again, the hero walks off the yard, more than once
// as the monkey keeps pushing the stick, and each time comes back onto it, above the ground,
// at once (not once a step), and the run ends well.
TEST(HeroFallReplay, InTheMonkeysRunEveryFallEndsOnTheYard) {
    TempFolder folder;
    const GameRun r = runGame(folder, std::string("--offline --scene HeroTest --frames 16666 --trace '") +
                                          folder.file("run.jsonl") + "' --script '" + BM_SOURCE_DIR +
                                          "/tests/fixtures/replays/herotest-seed1.script'");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::regex line(
        R"(the hero fell below the world; back on the ground at \((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\))");
    std::istringstream trace(readFile(folder.file("run.jsonl")));
    std::vector<long long> frames;
    for (std::string record; std::getline(trace, record);) {
        const nlohmann::json j = nlohmann::json::parse(record, nullptr, false);
        if (j.is_discarded() || j.value("type", "") != "log") continue;
        const std::string text = j.value("text", "");
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        frames.push_back(j.value("frame", -1LL));
        const float x = std::stof(m[1]), y = std::stof(m[2]), z = std::stof(m[3]);
        EXPECT_GE(y, 0.f) << text;
        EXPECT_LE(std::max(std::abs(x), std::abs(z)), 30.f) << text;  // on the yard's 60 m ground
    }
    ASSERT_FALSE(frames.empty()) << r.out;
    // A rescue that did not take would come again the next physics step; a new walk off the
    // edge and a 10 m fall take well over a second.
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_GT(frames[i] - frames[i - 1], 60) << "rescue " << i;
}
