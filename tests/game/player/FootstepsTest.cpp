// Footsteps of the hero walking in the "HeroTest" scene.
#include <set>

#include "tests/game/player/HeroSceneFixture.h"

using namespace bm;
using namespace bm::test;

namespace {

struct FootstepsTest : HeroSceneFixture {
    // 24 m of open floor ahead of the start.
    FootstepsTest() {
        hero->transform().setPosition({0.f, 0.f, -25.f});
        frames(5);
    }
    int soundingSteps = 0;  // steps at which the hero's audio source was playing
    // The clips in the order they played: the one just played is always at the front.
    std::vector<const AudioClip*> walk(int frameCount) {
        std::vector<const AudioClip*> played;
        driver->move = {0, 0, 1};
        float next = character->m_NextStep;
        for (int i = 0; i < frameCount; ++i) {
            frames(1);
            if (character->m_NextStep != next) {
                next = character->m_NextStep;
                played.push_back(character->m_FootstepSounds[0].get());
                soundingSteps += hero->getComponent<AudioSource>()->isPlaying();
            }
        }
        return played;
    }
};

}  // namespace

TEST_F(FootstepsTest, TheSameClipNeverPlaysTwiceInARow) {
    const std::vector<const AudioClip*> played = walk(300);
    ASSERT_GE(played.size(), 15u);
    std::set<const AudioClip*> distinct(played.begin(), played.end());
    EXPECT_GE(distinct.size(), 3u);  // the picks range over the others, not one pair
    for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "step " << i;
    EXPECT_EQ(soundingSteps, static_cast<int>(played.size()));
}

TEST_F(FootstepsTest, SwitchedOffTheCycleStillAdvancesButNothingPlays) {
    character->footsSoundActive = false;
    const auto order = character->m_FootstepSounds;
    const float cycle = character->m_StepCycle;
    const float next = character->m_NextStep;
    EXPECT_GE(walk(200).size(), 10u);
    EXPECT_EQ(soundingSteps, 0);
    EXPECT_GT(character->m_StepCycle, cycle + 3.5f);  // 4 s of walking at full speed
    EXPECT_GT(character->m_NextStep, next + 3.5f);
    EXPECT_EQ(character->m_FootstepSounds, order);  // no pick was made
}

TEST_F(FootstepsTest, CrouchingOrStandingStillTakesNoSteps) {
    const float cycle = character->m_StepCycle;
    frames(100);  // standing: no speed, no velocity
    EXPECT_FLOAT_EQ(character->m_StepCycle, cycle);
    driver->crouch = true;
    walk(100);
    EXPECT_FLOAT_EQ(character->m_StepCycle, cycle);
}
