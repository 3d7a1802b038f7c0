// Every rewarded button of play, end to end on the house ads: shown as the game
// shows it, tapped, the reward panel's bar, the video watched to its end, and the reward
// reaching its target on the frame after - the button gone where the reward takes it away.
// The mission victory's CASH x3 too. (The heavy punch's and car summon's covers:
// OpenWorldAdCoversTest; the menu's offers: MenuOffersTest.)
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/core/SavedKeys.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/weapons/EGA_LaserNew.h"
#include "game/weapons/WeaponController.h"
#include "game/world/GameUI.h"
#include "game/world/Korvath_MyGameManager_Mission.h"
#include "kits/vehicles/ControlManager.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;

namespace {

constexpr double kDt = 1.0 / 60.0;

struct OpenWorldOffers : test::OpenWorldFixture {
    WeaponController& weapons() { return *WeaponController::ins; }
    ThirdPersonUserControl& input() { return *gm().Hero_Player->getComponent<ThirdPersonUserControl>(); }
    EGA_LaserNew& laser() { return *findObjectOfType<EGA_LaserNew>(true); }
    bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    bool shown(const char* name) { return shown(Ref<GameObject>(named(name))); }
    float fill(const Ref<GameObject>& gauge) { return gauge->getComponent<Image>()->fillAmount(); }
    bool videoShowing() { return houseAds.videoShowing(); }
    void tap(const char* name) {
        engine->input().queueTap(name);
        seconds(2 * kDt);
    }
    // The offer on `button` taken and its video watched to the end: the reward is paid.
    void takeOffer(const char* button, const std::function<bool()>& rewarded) {
        seconds(2 * kDt);
        ASSERT_TRUE(shown(button));
        ASSERT_EQ(ui::tapRefusal(button), "") << "a finger reaches it";
        EXPECT_FALSE(rewarded());
        tap(button);
        ASSERT_TRUE(shown(RewardedVideoAdz::Ins->LoadingPanel));
        seconds(205 * kDt);
        ASSERT_TRUE(videoShowing());
        seconds(3.2);
        tap(test::TestHouseAds::kClose);
        EXPECT_TRUE(rewarded());
        if (shown("congrats_panel")) tap("congrats_panelOk");
        seconds(2.5);  // the next video loads
    }
    // A gauge run dry with its offer up, as the weapon controller leaves it.
    static void empty(Image* gauge, const std::vector<Ref<GameObject>>& offers) {
        gauge->setFillAmount(0.f);
        for (const Ref<GameObject>& o : offers) o->setActive(true);
    }
};

}  // namespace

TEST_F(OpenWorldOffers, EveryHudOfferPaysItsRewardAfterItsVideoIsWatched) {
    enterWithHouseAds();
    seconds(3.5);
    vehicles::ControlManager::instance()->controlMode = vehicles::ControlMode::Touch;
    int cash = 0;
    struct Case {
        const char* button;
        std::function<void()> show;
        std::function<bool()> rewarded;
    };
    const Case cases[] = {
        {"poilice_offbtn", [&] { gm().ChasePoliceProgress(); },
         [&] { return !gm().chaseActive && !shown(gm().poilice_offbtn); }},
        {"Run_adbtn", [&] { input().Runfill->setFillAmount(0.f); },
         [&] { return input().Runfill->fillAmount() == 1.f && !shown(input().Run_adbtn); }},
        {"LaserFill_adbtn", [&] { empty(laser().laserfill.get(), {laser().laser_adbtn}); },
         [&] { return laser().laserfill->fillAmount() == 1.f && !shown(laser().laser_adbtn); }},
        {"BulletFill_adbtn1",
         [&] { empty(weapons().BulletFill->getComponent<Image>(), weapons().bulletadbtn); },
         [&] { return fill(weapons().BulletFill) == 1.f && !shown(weapons().bulletadbtn[0]); }},
        {"CarMissilefill_adbtn1",
         [&] { empty(weapons().CarMissilefill->getComponent<Image>(), weapons().carmissileadbtn); },
         [&] { return fill(weapons().CarMissilefill) == 1.f && !shown(weapons().carmissileadbtn[1]); }},
        {"MissileFill_adbtn",
         [&] { empty(weapons().MissileFill->getComponent<Image>(), weapons().missileadbtn); },
         [&] { return fill(weapons().MissileFill) == 1.f && !shown(weapons().missileadbtn[0]); }},
        // The offer of every 90 s: cash, and the congratulations.
        {"loopRewardWatch", [&] { gm().loopReward->setActive(true); },
         [&] { return SavedKeys::Cash.get() == cash + 1000 && shown("congrats_panel"); }},
        // A gift box touched: the pickup leaves its type pending and shows GET IT.
        {"RewardGet_btn",
         [&] {
             RewardedVideoAdz::Ins->Reward_GP("Gifts");
             gm().GiftGet = 0;
             gm().RewardGet_btn->setActive(true);
         },
         [&] { return SavedKeys::Cash.get() == cash + 1000; }},
        // A locked vehicle touched: UNLOCK takes it off its lock.
        {"LockVehicleGet_btn",
         [&] {
             RewardedVideoAdz::Ins->Reward_GP("Vehicles");
             SavedKeys::vehicleget.set(-1);
             gm().vehicleGet = 0;
             gm().LockVehicleGet_btn->setActive(true);
         },
         [&] {
             const auto* body = gm().Myvehicle.at(0)->getComponent<Rigidbody>();
             return SavedKeys::vehicleget.get() == 0 && body && !body->isKinematic();
         }},
        // The phone's call, the saloon chosen: the car comes.
        {"CallNow",
         [&] {
             for (const char* step : {"OpenMobileScreen", "Selectitem0", "Car_itemtype1"}) tap(step);
         },
         [&] {
             seconds(1.1);
             return GameUI::ins->DialerObject && GameUI::ins->DialerObject->name() == "SALOON(Clone)";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        cash = SavedKeys::Cash.get();
        c.show();
        takeOffer(c.button, c.rewarded);
    }
}

TEST_F(OpenWorldOffers, TheMissionVictorysCashX3TriplesTheCashAfterItsVideo) {
    Prefs::setInt("selectedlevel", 1);
    enterWithHouseAds();
    engine->scenes().loadScene(std::string(SceneNames::Missions));
    seconds(3.5);
    SavedKeys::Cash.set(700);
    Korvath_MyGameManager_Mission::instance->successpanel->setActive(true);  // a mission won
    takeOffer("Doublee", [] { return SavedKeys::Cash.get() == 2100; });
}
