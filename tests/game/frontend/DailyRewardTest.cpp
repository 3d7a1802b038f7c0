// The daily reward on the real menu, with the calendar clock and the time zone set by the test.
#include "engine/core/Str.h"
#include "engine/core/WallClock.h"
#include "game/frontend/DailyReward.h"
#include "tests/game/frontend/MenuFixture.h"

namespace bm::test {
namespace {

// Time moves only when a test assigns now: the clock source reads it afresh at each call, so a day
// passes without running a day of frames.
struct Daily : MenuFixture {
    double now = 1.8e9;  // UTC seconds
    void SetUp() override {
        MenuFixture::SetUp();
        WallClock::setSource([this] { return now; });
        LocalTime::overrideUtcOffset(2 * 3600);
        // A first start: the daily reward has never run.
        Prefs::use(std::make_shared<MemoryPrefStore>());
        // Marks the language panel as already seen, so it does not open over the daily reward.
        SavedKeys::Flag.set(1);
    }
    void TearDown() override {
        // The menu is torn down while the clock still works. The source is then removed because
        // its lambda holds this fixture's address.
        MenuFixture::TearDown();
        WallClock::setSource(nullptr);
        LocalTime::overrideUtcOffset(std::nullopt);
    }
    DailyReward& reward() { return *DailyReward::instance; }
    bool claimable(int day) {
        // Both signs must agree: the button accepts a press and its Claim mark is on screen. The
        // at() call throws for a day outside the ladder.
        return reward().rewardButton.at(day)->interactable && shown(str("rewardButton", day, "Claim"));
    }
};

TEST_F(Daily, TheFirstStartPays500AtOnceAndTheNextDayFollowsTheWait) {
    open();
    EXPECT_EQ(SavedKeys::FirstDay.get(), 1);
    EXPECT_TRUE(shown("DailyRewardPanel"));
    ASSERT_TRUE(claimable(0));
    EXPECT_EQ(reward().displayText->text, "Claim Today's Reward!");
    press("rewardButton0");
    EXPECT_EQ(SavedKeys::Cash.get(), 500);
    EXPECT_EQ(SavedKeys::Day.get(), 1);  // saved with the claim, not with the popup
    EXPECT_EQ(SavedKeys::LastRewarded.get(), std::to_string(LocalTime::ticks()));
    EXPECT_FALSE(shown("RewardPrefabs0"));
    // The payment is immediate but the popup is delayed, so it is absent right after the press and
    // present half a second later.
    seconds(0.5);
    EXPECT_TRUE(shown("RewardPrefabs0"));
    press("RewardCollect0");
    EXPECT_FALSE(shown("DailyRewardPanel") || shown("RewardPrefabs0"));
    press("rewardButton0");  // a tap too early changes nothing
    EXPECT_EQ(SavedKeys::Cash.get(), 500);

    // The wait, at its end: a second before, exactly, just after.
    const double claimedAt = now;
    const int wait = reward().secondsToWait;
    const struct {
        double after;
        bool claimable;
        const char* text;
    } table[] = {{wait - 3725.0, false, "Reward in \"01h 02m 05s\""},
                 {wait - 1.0, false, "Reward in \"00h 00m 01s\""},
                 {static_cast<double>(wait), false, "Reward in \"00h 00m 00s\""},
                 {wait + 0.01, true, "Claim Today's Reward!"}};
    press("DailyReward");  // the title's button opens the panel with its countdown
    for (const auto& c : table) {
        // Counted from the claim, not from the previous row, so the rows do not build on each
        // other.
        now = claimedAt + c.after;
        frames(1);
        EXPECT_EQ(claimable(1), c.claimable) << c.after;
        EXPECT_EQ(reward().displayText->text, c.text) << c.after;
    }
    press("rewardButton1");
    // The first claim's 500 plus 1000 for the second step.
    EXPECT_EQ(SavedKeys::Cash.get(), 1500);
    EXPECT_EQ(SavedKeys::Day.get(), 2);
}

TEST_F(Daily, TheEighthAndLaterClaimsPay6000AndShowTheLastPopup) {
    SavedKeys::FirstDay.set(1);
    // Step 6 is the last on the ladder. Claiming it leaves Day at 6, so the next claim pays 6000
    // again and the total goes from 6000 to 12000.
    SavedKeys::Day.set(6);
    SavedKeys::LastRewarded.set("0");
    open();
    for (int claim = 0; claim < 2; ++claim) {
        ASSERT_TRUE(claimable(6)) << claim;
        press("rewardButton6");
        EXPECT_EQ(SavedKeys::Cash.get(), 6000 * (claim + 1));
        EXPECT_EQ(SavedKeys::Day.get(), 6);
        seconds(0.6);
        EXPECT_TRUE(shown("RewardPrefabs6"));
        press("RewardCollect6");
        now += reward().secondsToWait + 1.0;
        press("DailyReward");
    }
}

TEST_F(Daily, AClockSetBackRestartsTheWaitInsteadOfPayingOrWaitingForYears) {
    open();
    press("rewardButton0");
    now -= 3600.0;  // the player sets the clock back an hour
    frames(1);
    EXPECT_FALSE(claimable(1));
    // A full 24 hours, not the 25 that counting from the old claim time would give. The saved
    // claim time is moved to the present clock, so the wait can run out normally.
    EXPECT_EQ(reward().displayText->text, "Reward in \"24h 00m 00s\"");
    EXPECT_EQ(SavedKeys::LastRewarded.get(), std::to_string(LocalTime::ticks()));
    EXPECT_EQ(count("the clock is behind the last claim"), 1);
    now += reward().secondsToWait + 1.0;
    frames(1);
    EXPECT_TRUE(claimable(1));
}

TEST_F(Daily, BadSavedValuesReadAsNeverClaimedAndAStepOnTheLadder) {
    const struct {
        const char* last;
        // The saved day is brought into 0 to 6, so 9 becomes 6 and -2 becomes 0, and the repaired
        // value is written back. A claim time such as 12x is rejected whole, not read as 12.
        int day;
        int step;  // the step claimable
    } table[] = {{"abc", 3, 3}, {"", 9, 6}, {"12x", -2, 0}, {"-5", 2, 2}};
    for (const auto& c : table) {
        SavedKeys::FirstDay.set(1);
        SavedKeys::LastRewarded.set(c.last);
        SavedKeys::Day.set(c.day);
        open();
        EXPECT_TRUE(shown("DailyRewardPanel")) << c.last;
        EXPECT_TRUE(claimable(c.step)) << c.last;
        EXPECT_EQ(SavedKeys::Day.get(), c.step) << c.last;
    }
    EXPECT_EQ(count("counted as never"), 4);
}

// Rounding before splitting makes 3599.6 s a clean hour instead of 59 minutes and 60 seconds.
// Negative waits show zero, and hours run past 24: 90061 s is 25 h, 1 min and 1 s.
TEST(DailyRewardText, TheWaitIsRoundedOnceThenSplit) {
    const struct {
        double seconds;
        const char* text;
    } table[] = {{3909.0, "01h 05m 09s"}, {3599.6, "01h 00m 00s"}, {59.5, "00h 01m 00s"},
                 {0.2, "00h 00m 00s"},    {-4.0, "00h 00m 00s"},   {90061.0, "25h 01m 01s"}};
    for (const auto& c : table) EXPECT_EQ(DailyReward::countdown(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace bm::test
