// The menu's rewarded offers as the menu runs them: the reward itself reaches the outfit
// screen, the garage and the cash; without an ad manager every offer ends in the "no reward"
// panel and gives nothing.
#include <gtest/gtest.h>

#include "game/ads/RewardedVideoAdz.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/carselection.h"
#include "tests/game/frontend/MenuFixture.h"

using namespace bm;
using MenuRewards = bm::test::MenuFixture;

TEST_F(MenuRewards, AHeadUnlockedByVideoIsOwnedWornAndLosesItsLock) {
    open();
    press("Play");
    press("change_Spce1");
    RewardedVideoAdz& offers = *RewardedVideoAdz::Ins;
    EXPECT_EQ(offers.typeselected, 1) << "the tab tells the offers";
    // Play has seeded the prices by now, so head 4 still costs something. At a price of 0 the
    // check after ApplyHead would prove nothing.
    ASSERT_GT(SavedKeys::costHead.get(4), 0);
    offers.ApplyHead(4);
    EXPECT_EQ(SavedKeys::costHead.get(4), 0);
    EXPECT_EQ(SavedKeys::heads.get(), 4);
    EXPECT_EQ(outfits().j, 4);
    EXPECT_FALSE(outfits().headlock[4]->activeSelf());
    EXPECT_FALSE(outfits().buyheadbtn->activeSelf()) << "owned: no price, no offer";
}

TEST_F(MenuRewards, WithoutAnAdManagerEveryOfferShowsTheNoRewardPanelAndGivesNothing) {
    open();
    SavedKeys::Cash.set(0);
    press("Play");
    const int price = SavedKeys::costgun.get(1);
    ASSERT_GT(price, 0);
    outfits().gunselected(1);
    frames(1);
    ASSERT_TRUE(shown("SkinRewardAd")) << "a locked suit offers its video";
    press("SkinRewardAd");
    EXPECT_TRUE(shown("NoRewardPanel"));
    EXPECT_TRUE(shown("player_hero") || !named("player_hero")) << "the hero stays on his stand";
    press("NoRewardPanelOk");
    EXPECT_FALSE(shown("NoRewardPanel"));
    // The daily double is asked for directly, without its popup, and must end in the same panel.
    // That panel was closed just above, so seeing it again means this second offer raised it.
    RewardedVideoAdz::Ins->Buttons_EconomyDaily("DailyDouble");
    frames(1);
    EXPECT_TRUE(shown("NoRewardPanel"));
    EXPECT_EQ(SavedKeys::costgun.get(1), price);
    EXPECT_EQ(SavedKeys::Cash.get(), 0);
}

TEST_F(MenuRewards, TheDailyDoubleAddsTwiceTheStepJustClaimed) {
    open();
    const int expected[] = {0, 1000, 2000, 4000, 6000, 8000, 10000, 0};
    for (int day = -1; day <= 7; ++day) {
        // Cash goes back to 0 on each pass so that the check sees one payment and not a running
        // sum. Day 3 expects 4000, while days -1, 0 and 7 pay nothing.
        SavedKeys::Cash.set(0);
        SavedKeys::Day.set(day);
        RewardedVideoAdz::Ins->GiveReward("DailyDouble");
        // The range test keeps day -1 from indexing the array.
        EXPECT_EQ(SavedKeys::Cash.get(), day >= 0 && day <= 7 ? expected[day] : 0) << "day " << day;
    }
}

TEST_F(MenuRewards, TheModeCoverShowsUntilAVideoUnlocksItAndNeverAfter) {
    // SetUp saves 1 here, so the lock has to be put back before the menu opens.
    SavedKeys::modeunlock.set(0);
    open();
    openMissionList();
    menu().Category_select(1);
    frames(1);
    EXPECT_TRUE(RewardedVideoAdz::Ins->ModeUnlock->activeSelf());
    RewardedVideoAdz::Ins->getomde();
    EXPECT_EQ(SavedKeys::modeunlock.get(), 1);
    EXPECT_FALSE(RewardedVideoAdz::Ins->ModeUnlock->activeSelf());
    // This builds a new engine on the same store, so the hidden cover has to come from the saved
    // modeunlock of 1.
    open();
    EXPECT_FALSE(RewardedVideoAdz::Ins->ModeUnlock->activeSelf()) << "a later menu shows no cover";
}
