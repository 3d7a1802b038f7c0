// Every rewarded button of the main menu, end to end on the house ads: shown as the menu shows
// it, tapped, the reward panel's bar, the video watched to its end, and the reward reaching its
// item, vehicle, cash or mode on the frame after.
#include <gtest/gtest.h>

#include <functional>

#include "game/ads/RewardedVideoAdz.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/DailyReward.h"
#include "game/frontend/carselection.h"
#include "tests/game/frontend/MenuFixture.h"

using namespace bm;

namespace {

struct MenuOffers : test::MenuFixture {
    void tap(const std::string& name) {
        engine->input().queueTap(name);
        frames(2);
    }
    bool panelShown() {
        const RewardedVideoAdz& offers = *RewardedVideoAdz::Ins;
        for (const Ref<GameObject>& panel : {offers.LoadingPanel, offers.loading_Daily})
            if (panel && panel->activeInHierarchy()) return true;
        return false;
    }
    bool heroOnTheStand() { return outfits().player_hero && outfits().player_hero->activeInHierarchy(); }
    carselection& garage() { return *findObjectOfType<carselection>(true); }
    // The first vehicle still for sale.
    int lockedVehicle() {
        for (int v = 0; v < static_cast<int>(garage().vehicleSetting.size()); ++v)
            if (SavedKeys::costcarz.get(v) > 0) return v;
        return -1;
    }
};

}  // namespace

TEST_F(MenuOffers, EveryMenuOfferPaysItsRewardAfterItsVideoIsWatched) {
    SavedKeys::modeunlock.set(0);
    open(false, true);
    seconds(3.5);
    int cash = 0, vehicle = -1;
    struct Case {
        const char* button;
        std::function<void()> show;
        std::function<bool()> rewarded;
    };
    const Case cases[] = {
        // A locked suit on the outfit screen: FREE (AD) beside its price.
        {"SkinRewardAd",
         [&] {
             menu().Play();
             frames(1);
             outfits().gunselected(1);
         },
         [&] { return SavedKeys::costgun.get(1) == 0 && heroOnTheStand(); }},
        // The garage's countdown offer on a vehicle for sale.
        {"WatchUnlockVideo",
         [&] {
             menu().Next();
             menu().Next1();
             frames(1);
             vehicle = lockedVehicle();
             ASSERT_GE(vehicle, 0);
             garage().i = vehicle;
             garage().gunselected(vehicle);
             garage().CarsUnlock();  // the countdown ran out
         },
         [&] { return SavedKeys::costcarz.get(vehicle) == 0; }},
        // The daily popup of day 1 (claimed today): its double.
        {"DailyDouble1", [&] { findObjectOfType<DailyReward>(true)->RewardPrefabs.at(1)->setActive(true); },
         [&] { return SavedKeys::Cash.get() == cash + 1000; }},
        // The night patrol's lock, on the mode choice.
        {"UnlockMode",
         [&] {
             menu().Next2();
             menu().Category_select(1);
             // The way there passes the ad-loading overlay and its interstitial.
             frames(205);
             seconds(1.2);  // closable after 1 s
             tap(test::TestHouseAds::kClose);
         },
         [&] {
             return SavedKeys::modeunlock.get() == 1 && !RewardedVideoAdz::Ins->ModeUnlock->activeSelf();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        cash = SavedKeys::Cash.get();
        c.show();
        frames(2);
        ASSERT_TRUE(shown(c.button));
        ASSERT_EQ(ui::tapRefusal(c.button), "") << "a finger reaches it";
        EXPECT_FALSE(c.rewarded());
        tap(c.button);
        ASSERT_TRUE(panelShown());
        frames(205);
        ASSERT_FALSE(panelShown());
        ASSERT_TRUE(houseAds.videoShowing());
        seconds(3.2);
        tap(test::TestHouseAds::kClose);
        EXPECT_TRUE(c.rewarded());
        if (shown("congrats_panel")) tap("congrats_panelOk");
        seconds(2.5);  // the next video loads
    }
}
