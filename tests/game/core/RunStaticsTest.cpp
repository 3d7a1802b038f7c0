// A run of the game starts as the process did: the game's static flags, its singletons'
// pointers and the engine's "log once" flags are back at their start when an engine starts,
// so a suite's tests in one process see nothing an earlier test left.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/QualitySettings.h"
#include "game/ads/Ads_Manager.h"
#include "game/frontend/Korvath_MainMenu.h"
#include "game/world/Korvath_MyGameManager.h"
#include "game/world/TimeController.h"
#include "tests/support/LoggedWarnings.h"

using namespace bm;

namespace {

void leaveStateBehind() {
    TimeController::starttimer = true;
    Korvath_MainMenu::gameplayback = true;
    Ads_Manager::Time1ForAds = 42.0;
    Korvath_MyGameManager::instance = reinterpret_cast<Korvath_MyGameManager*>(0x10);
    QualitySettings::setLevel(1);
}

TEST(RunStatics, AnEngineStartsTheGamesStaticsAfresh) {
    leaveStateBehind();
    Engine engine;
    EXPECT_FALSE(TimeController::starttimer);
    EXPECT_FALSE(Korvath_MainMenu::gameplayback);
    EXPECT_EQ(Ads_Manager::Time1ForAds, 0.0);
    EXPECT_EQ(Korvath_MyGameManager::instance, nullptr);
    EXPECT_EQ(QualitySettings::level(), QualitySettings::levelCount() - 1);
}

TEST(RunStatics, AnEngineMadeInsideARunningOneSharesItsRun) {
    Engine outer;
    TimeController::starttimer = true;
    {
        Engine inner;
        EXPECT_TRUE(TimeController::starttimer);
    }
    EXPECT_TRUE(TimeController::starttimer);
}

TEST(RunStatics, WhatWasLoggedOnceIsLoggedAgainInTheNextRun) {
    for (int run = 0; run < 2; ++run) {
        test::LoggedWarnings warnings;
        Engine engine;  // no physics world in it
        Physics::raycast(Vec3(0.f), Vec3(0, -1, 0));
        Physics::raycast(Vec3(0.f), Vec3(0, -1, 0));
        EXPECT_EQ(warnings.count("physics used without a physics world"), 1) << "run " << run;
    }
}

}  // namespace
