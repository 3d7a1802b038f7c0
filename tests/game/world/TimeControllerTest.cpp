// The mission countdown: what it shows, its tick, and the one failure at 0.
#include <gtest/gtest.h>

#include "tests/game/world/MissionFixture.h"

using namespace bm;

using Countdown = test::MissionFixture;

TEST(CountdownText, MinutesAndSecondsFromAMinuteUpAndRedSecondsBelow) {
    // The format changes at exactly 60: 60 still reads as minutes, 59.5 as red seconds. Fractions
    // are cut, not rounded, so 9.5 shows 09, and a time just below zero shows 00 without a minus
    // sign.
    const std::pair<float, const char*> cases[] = {
        {600.f, "10:00"},
        {3599.f, "59:59"},
        {65.f, "01:05"},
        {60.f, "01:00"},
        {59.5f, "<color=#ff0000>59</color>"},
        {10.f, "<color=#ff0000>10</color>"},
        {9.5f, "<color=#ff0000>09</color>"},
        {0.2f, "<color=#ff0000>00</color>"},
        {-0.01f, "<color=#ff0000>00</color>"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(TimeController::display(seconds), text) << seconds;
    EXPECT_EQ(TimeController::minutesAndSeconds(125.f), "02:05");
}

TEST_F(Countdown, TicksBelowAMinuteAndFailsTheMissionOnceAtZero) {
    build(1);
    gm->Timer_br->setActive(true);
    missions->Startmission();
    countdown->timeToCompleteLevel = 61.f;
    countdown->Set_Time();
    frames(1);
    EXPECT_EQ(countdown->timeTM->text, "01:01");
    auto* tick = countdown->timer->getComponent<AudioSource>();
    EXPECT_FALSE(tick->enabled());
    // About 59.5 s are left after this, just under the minute.
    seconds(1.5);
    EXPECT_EQ(countdown->timeTM->text, "<color=#ff0000>59</color>");
    EXPECT_TRUE(tick->enabled()) << "the tick starts below a minute";
    // Some 1.5 s remain here, so the failure message must not be up yet. The next 1.5 s carry the
    // clock past zero.
    seconds(58.0);
    EXPECT_FALSE(shown(gm->Failed_Mission_msg));
    seconds(1.5);
    EXPECT_TRUE(shown(gm->Failed_Mission_msg));
    EXPECT_FALSE(TimeController::starttimer);
    EXPECT_FALSE(tick->enabled()) << "the tick stops with the clock";
    EXPECT_TRUE(triggers->Active_Mission) << "the mission goes with the failure panel";
    // The message comes first. The failure panel and the removal of the mission follow about two
    // seconds later.
    seconds(2.1);
    EXPECT_TRUE(shown(gm->failpanel));
    EXPECT_FALSE(triggers->Active_Mission);
    // Set off again, the clock at 0 cannot fail a second time.
    gm->failpanel->setActive(false);
    TimeController::starttimer = true;
    frames(3);
    EXPECT_FALSE(shown(gm->failpanel));
}

// The bar is active with no time on it, but neither Set_Time() nor Startmission() was called.
// Being at zero must not be enough to fail a mission.
TEST_F(Countdown, AClockThatNeverStartedNeverFails) {
    build(0);
    countdown->timeToCompleteLevel = 0.f;
    gm->Timer_br->setActive(true);
    seconds(1.0);
    EXPECT_FALSE(shown(gm->Failed_Mission_msg));
}
