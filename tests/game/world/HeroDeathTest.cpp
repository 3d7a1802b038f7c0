/*
 * Follows the hero's health from full to dead in the open world: damage moves the HUD slider, and
 * at zero the death state, the disabled controls, the failure panel and the stopped clock come
 * together.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/ui/Slider.h"
#include "game/combat/DamageManager.h"
#include "game/player/ThirdPersonUserControl.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;
using OpenWorld = bm::test::OpenWorldFixture;

TEST_F(OpenWorld, TheHerosHealthShowsOnTheHudAndHisDeathStopsTimeBehindTheFailurePanel) {
    enter();
    seconds(0.5);
    GameObject& hero = *gm().Hero_Player;
    auto* health = hero.getComponent<DamageManager>();
    ASSERT_NE(health, nullptr);
    auto* slider = health->healthbar->getComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->value(), 100.f);
    EXPECT_FLOAT_EQ(slider->maxValue, 100.f) << "the slider's range is the hero's health";

    health->ApplyDamage(50);  // an enemy's punch
    // No frame runs after ApplyDamage, so the slider and, at zero, the panel must change inside
    // the call itself.
    EXPECT_FLOAT_EQ(slider->value(), 50.f);
    EXPECT_FALSE(gm().failpanel->activeSelf());
    health->ApplyDamage(50);
    EXPECT_TRUE(hero.getComponent<Animator>()->isName("dead"));
    EXPECT_FALSE(hero.getComponent<ThirdPersonUserControl>()->enabled());
    EXPECT_TRUE(gm().failpanel->activeSelf());
    // Time stands still behind the failure panel, the ad-loading overlay it opens included.
    seconds(2.0);
    // The two seconds of frames would expose whatever set the time scale back.
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(gm().failpanel->activeSelf());
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
}
