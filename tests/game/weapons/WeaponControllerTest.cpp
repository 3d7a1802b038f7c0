/*
 * Plays the hero's weapon controller through its named buttons and checks firing, gauges, gun
 * choice, the laser and the area powers. A test first sets the saved slot, a gauge or the view,
 * then holds or taps a button and runs frames so that the controller can react. The saved slot in
 * SavedKeys::Gunz and the controller's CurrentWeapon are tied: the launcher is the slot plus one,
 * since the laser takes place 0 in the weapon list. The area powers and the summoned car also
 * depend on where the view object points.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/SavedKeys.h"
#include "game/weapons/EGA_LaserNew.h"
#include "game/weapons/GunRack.h"
#include "game/weapons/WeaponController.h"
#include "kits/weapons/ForceField.h"
#include "kits/weapons/ProjectileLauncher.h"
#include "tests/game/player/HeroPlayFixture.h"

using namespace bm;

namespace {

// The hero of "HeroTest" with his arsenal; the tests aim his view with a camera object of
// their own.
struct Weapons : test::HeroPlayFixture {
    // Read while the fixture is being constructed, after its base class, so the hero must exist by
    // then; SetUp stops the test if he does not.
    WeaponController* w = WeaponController::ins.get();
    GameObject* view = &GameObject::create("TestView");

    void SetUp() override {
        HeroPlayFixture::SetUp();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->WeaponLists.size(), 4u);
        // Puts the test's own view object in place of the controller's, so that turning it decides
        // what the powers aim at.
        w->cam = view;
        lookAt({0.f, 0.f, 6.f});
    }
    // The view from above the hero's shoulder towards `point`.
    void lookAt(Vec3 point) {
        view->transform().setPosition(position() + Vec3(0.f, 2.5f, -2.f));
        view->transform().lookAt(point);
    }
    // Straight up from above the hero, where the view meets nothing; the area powers must then
    // refuse to act.
    void lookUp() {
        view->transform().setPosition(position() + Vec3(0.f, 2.5f, 0.f));
        view->transform().setForward({0.f, 1.f, 0.f});
    }
    float fill(const Ref<GameObject>& gauge) const { return gauge->getComponent<Image>()->fillAmount(); }
    int shots(int launcher) const { return w->WeaponLists[static_cast<size_t>(launcher)]->shotsFired(); }
    bool shown(const std::vector<Ref<GameObject>>& offers) const {
        for (const auto& o : offers)
            if (!o->activeSelf()) return false;
        // An empty list counts as not shown; otherwise a slot without any offers would pass as
        // showing them all.
        return !offers.empty();
    }
    void holdAll(const std::vector<std::string>& names, bool down = true) {
        for (const auto& n : names) hold(n, down);
    }
};

}  // namespace

TEST_F(Weapons, OnlyTheFirstHeldButtonOfEachChainActs) {
    struct Case {
        std::vector<std::string> held;
        const char* expected;
    };
    // In each pair two buttons are down in the same frame and the expected action belongs to just
    // one of them, so every other effect checked below must be absent.
    const Case cases[] = {
        {{"WeaponShoot", "Laser"}, "fired"},
        {{"WeaponSwitch", "Laser"}, "switched"},
        {{"Laser"}, "laser"},
        {{"Rock", "Blackhole"}, "rock portal"},
        {{"Blackhole", "carspawn"}, "black hole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Undoes what the case before may have left on: the laser stance, the rock portal and the
        // black hole.
        letGo("Laser");
        frames(2);
        w->portalclose();
        w->blackholeclose();
        // Starting from launcher 1 makes a switch visible as 2 and lets shots be counted on the
        // gun.
        w->CurrentWeapon = 1;
        const int fired = shots(1);
        holdAll(c.held);
        frames(1);
        holdAll(c.held, false);
        const std::string e = c.expected;
        EXPECT_EQ(shots(1) > fired, e == "fired");
        EXPECT_EQ(w->CurrentWeapon == 2, e == "switched");
        EXPECT_EQ(animator->getBool("laserchk"), e == "laser");
        EXPECT_EQ(w->portalrocks->activeSelf(), e == "rock portal");
        EXPECT_EQ(w->blackhole->activeSelf(), e == "black hole");
        // Holds for every case, also the last, where carspawn is down but the black hole comes
        // first.
        EXPECT_FALSE(w->isInvoking(&WeaponController::CarOn));
    }
}

TEST_F(Weapons, FiveSecondsOfFireLowerAFullGaugeToFourTenths) {
    SavedKeys::Gunz.set(WeaponController::kGun);
    hold("gunshoot");
    // 250 frames of 0.02 s are the five seconds; the gauge loses 0.6 in that time, or 0.12 a
    // second.
    frames(250);
    EXPECT_NEAR(fill(w->BulletFill), 0.4f, 0.005f);
    EXPECT_GT(shots(1), 30) << "the gun fired all along";
    letGo("gunshoot");
    frames(1);
    // The gauge still holds 0.4, so letting go of fire must not bring up the refill offers.
    EXPECT_FALSE(shown(w->bulletadbtn));
}

TEST_F(Weapons, LettingGoOfFireShowsTheSlotsOffersOnlyWhenItsGaugeIsEmpty) {
    struct Case {
        // Pointers to members let one loop read each slot's own gauge and offers from the same
        // controller.
        int slot;
        Ref<GameObject> WeaponController::*gauge;
        std::vector<Ref<GameObject>> WeaponController::*offers;
    };
    const Case cases[] = {
        {WeaponController::kGun, &WeaponController::BulletFill, &WeaponController::bulletadbtn},
        {WeaponController::kVehicleMissile, &WeaponController::CarMissilefill,
         &WeaponController::carmissileadbtn},
        {WeaponController::kRocket, &WeaponController::MissileFill, &WeaponController::missileadbtn},
    };
    for (const Case& c : cases)
        for (float start : {0.5f, 0.f}) {
            SCOPED_TRACE(testing::Message() << "slot " << c.slot << " gauge " << start);
            // Hides the offers of all slots first, so that whatever shows afterwards comes from
            // this tap alone.
            for (const Case& other : cases)
                for (const auto& o : w->*other.offers) o->setActive(false);
            SavedKeys::Gunz.set(c.slot);
            (w->*c.gauge)->getComponent<Image>()->setFillAmount(start);
            tap("gunshoot");
            frames(1);
            // Checks the other slots too: an empty gauge brings up its own slot's offers and no
            // others.
            for (const Case& other : cases) EXPECT_EQ(shown(w->*other.offers), start == 0.f && &other == &c);
        }
}

TEST_F(Weapons, GunCyclingStopsAtBothEndsAndCopesWithAnyGunCount) {
    struct Case {
        int totalguns, saved;
        const char* button;
        int launcher;
    };
    // The launcher is the slot plus one: from slot 0 of 3, right leads to slot 1 and launcher 2.
    // At slot 2 right stays on launcher 3, at slot 0 left stays on launcher 1, and a saved 9 ends
    // on the last slot, launcher 3.
    const Case cases[] = {
        {3, 0, "wright", 2}, {3, 2, "wright", 3}, {3, 0, "wleft", 1},
        {1, 0, "wright", 1}, {0, 0, "wright", 1},  // no gun count: the first gun stays
        {3, 9, "wleft", 3},                        // a saved slot past the list
    };
    // A gun slot of plain launchers, one per gun (the hero's own shares one among the shop's guns).
    destroy(*w->WeaponLists[1]->getComponent<GunRack>());
    // Lets the rack's removal take effect before the first tap, as a destroyed component goes only
    // with the frame.
    frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.totalguns << " guns, slot " << c.saved << ", " << c.button);
        w->totalguns = c.totalguns;
        SavedKeys::Gunz.set(c.saved);
        frames(1);
        tap(c.button);
        EXPECT_EQ(w->CurrentWeapon, c.launcher);
    }
    // Slot 7 would mean launcher 8, while the list has four entries; asking for the current weapon
    // then gives null instead of reading past the end.
    SavedKeys::Gunz.set(7);
    w->LaunchWeapon(8);  // outside the list: nothing fires, nothing breaks
    EXPECT_EQ(w->GetCurrentWeapon(), nullptr);
}

TEST_F(Weapons, EveryGunTheShopSellsIsHeldSwitchedAmongThoseOwnedAndFired) {
    GunRack& rack = *w->WeaponLists[1]->getComponent<GunRack>();
    ASSERT_EQ(rack.guns.size(), 5u);
    EXPECT_EQ(rack.held(), 0) << "a first start carries the gun the shop gives away";
    // The shop has priced its guns; the second and fourth are still for sale.
    SavedKeys::firsttimez.set(1);
    // A cost of 0 marks a gun as owned. Guns 1 and 3 get 800, so 0, 2 and 4 are the ones that can
    // be held.
    for (int i = 0; i < 5; ++i) SavedKeys::costgunz.set(i, i % 2 ? 800 : 0);
    // Asking for a gun that is not owned returns false and leaves the held one in hand.
    EXPECT_FALSE(rack.hold(1));
    EXPECT_EQ(rack.held(), 0);

    SavedKeys::Gunz.set(WeaponController::kGun);
    // Left at gun 0 stays there; right skips 1 and 3 to reach 2 and then 4; a further right stays
    // at 4 and left goes back to 2.
    for (const auto& [button, held] : std::vector<std::pair<const char*, int>>{
             {"wleft", 0}, {"wright", 2}, {"wright", 4}, {"wright", 4}, {"wleft", 2}}) {
        tap(button);
        frames(1);
        EXPECT_EQ(rack.held(), held) << button;
    }
    EXPECT_EQ(SavedKeys::heldGun.get(), 2) << "the gun in hand is the one play starts with next";

    // With its cost at 0, gun 3 joins the cycle at once, so right from 2 now stops there instead
    // of at 4.
    SavedKeys::costgunz.set(3, 0);  // bought since
    tap("wright");
    EXPECT_EQ(rack.held(), 3);
    const auto* launcher = dynamic_cast<const weaponkit::ProjectileLauncher*>(w->WeaponLists[1].get());
    ASSERT_NE(launcher, nullptr);
    // The rack shares one launcher among its guns, so taking a gun must give that launcher the
    // gun's projectile and fire rate and show only its model.
    EXPECT_EQ(launcher->projectile, rack.guns[3].projectile);
    EXPECT_FLOAT_EQ(launcher->fireRate, rack.guns[3].fireRate);
    for (size_t i = 0; i < rack.guns.size(); ++i) EXPECT_EQ(rack.guns[i].model->activeSelf(), i == 3) << i;

    const int before = shots(1);
    hold("gunshoot");
    frames(static_cast<int>(1.2 / kDt));
    hold("gunshoot", false);
    EXPECT_GE(shots(1) - before, 2) << "the shotgun fires about twice a second";

    // Play starts with the saved gun when it is owned, else with the first owned one.
    SavedKeys::heldGun.set(1);
    // Gun 1 is saved but unowned, so the rack falls back to gun 0; gun 4 is owned and is taken as
    // saved.
    SavedKeys::costgunz.set(1, 800);
    rack.takeSavedGun();
    EXPECT_EQ(rack.held(), 0);
    SavedKeys::heldGun.set(4);
    rack.takeSavedGun();
    EXPECT_EQ(rack.held(), 4);
}

TEST_F(Weapons, TheSeatedWeaponFollowsWhereTheHeroIs) {
    struct Case {
        int before;
        std::vector<bool> calls;
        int after;
    };
    // Each case starts in one slot and makes the listed calls in order. Getting in twice must
    // change nothing more, and getting out leads to the gun even if the rocket was chosen before.
    const Case cases[] = {
        {WeaponController::kGun, {true}, WeaponController::kVehicleMissile},
        {WeaponController::kRocket, {true}, WeaponController::kVehicleMissile},
        {WeaponController::kVehicleMissile, {false}, WeaponController::kGun},
        {WeaponController::kGun, {true, true}, WeaponController::kVehicleMissile},  // in twice
        {WeaponController::kRocket, {true, false}, WeaponController::kGun},         // out: the gun
        {WeaponController::kGun, {false}, WeaponController::kGun},                  // a failed get-in
    };
    for (const Case& c : cases) {
        SavedKeys::Gunz.set(c.before);
        for (bool seated : c.calls) w->Sitting_Weapon(seated);
        EXPECT_EQ(SavedKeys::Gunz.get(), c.after);
        EXPECT_EQ(w->CurrentWeapon, c.after + 1);
    }
}

TEST_F(Weapons, AreaPowersAndTheSummonNeedTheViewToMeetSomething) {
    lookUp();
    for (const char* power : {"Rock", "Blackhole", "carspawn"}) {
        SCOPED_TRACE(power);
        tap(power);
        EXPECT_FALSE(w->portalrocks->activeSelf());
        EXPECT_FALSE(w->blackhole->activeSelf());
        EXPECT_FALSE(w->isInvoking(&WeaponController::CarOn));
        EXPECT_TRUE(buttons->firebuttons[10]->activeSelf()) << "the buttons stay as they were";
    }
    // 60 frames are 1.2 s, longer than the one-second delay of the summon, so a car on its way
    // would have appeared.
    frames(60);
    EXPECT_EQ(GameObject::find("PlayerCar(Clone)"), nullptr);
}

TEST_F(Weapons, TheSummonedCarAppearsWhereTheViewPointsASecondLater) {
    const Vec3 spot = position() + Vec3(0.f, 0.f, 8.f);
    lookAt(spot);
    frames(1);
    // The summon takes its place from what the view hits, so the hit must be there before the
    // button is tapped.
    ASSERT_TRUE(w->myHit);
    tap("carspawn");
    EXPECT_FALSE(w->isInvoking(&WeaponController::CarOn) && GameObject::find("PlayerCar(Clone)"));
    // 55 frames are 1.1 s, just past the delay.
    frames(55);
    GameObject* car = GameObject::find("PlayerCar(Clone)");
    ASSERT_NE(car, nullptr);
    // The car is expected 2 m above the spot and 5 m further along z; the 0.6 m margin allows for
    // it having begun to move.
    EXPECT_LT(glm::length(car->transform().position() - (spot + Vec3(0.f, 2.f, 5.f))), 0.6f);
}

TEST_F(Weapons, TheBlackHolePullsLooseBodiesAndClosesAfterThreeSeconds) {
    const Vec3 spot = position() + Vec3(0.f, 0.f, 8.f);
    GameObject& crate = GameObject::create("TestCrate");
    // Placed 4 m to the side of the spot, so that a shrinking distance can only come from being
    // pulled in.
    crate.transform().setPosition(spot + Vec3(4.f, 0.5f, 0.f));
    crate.addComponent<BoxCollider>().setSize(Vec3(0.8f));
    crate.addComponent<Rigidbody>().setMass(25.f);
    lookAt(spot);
    frames(1);
    tap("Blackhole");
    ASSERT_TRUE(w->blackhole->activeSelf());
    frames(60);
    const float left = glm::length(crate.transform().position() - w->blackhole->transform().position());
    EXPECT_LT(left, 3.f) << "drawn in from 4 m";
    // Together with the 60 frames before, this makes 3.2 s, just past the closing time.
    frames(100);
    EXPECT_FALSE(w->blackhole->activeSelf());
}

TEST_F(Weapons, TheLaserDrainsOnlyWhileHeldAndDrawsAgainNextTime) {
    // The search includes inactive children, because the beam may be hidden until the stance
    // begins.
    auto* beam = w->WeaponLists[0]->gameObject().getComponentInChildren<EGA_LaserNew>(true);
    ASSERT_NE(beam, nullptr);
    auto* line = beam->getComponent<LineRenderer>();
    // The second round shows that ending one stance leaves the beam able to be drawn again.
    for (int stance = 0; stance < 2; ++stance) {
        SCOPED_TRACE(stance);
        hold("Laser");
        // Waits for the beam itself, up to 100 frames, because it does not have to appear in the
        // frame the button goes down.
        ASSERT_TRUE(runUntil([&] { return line->enabled(); }, 100)) << "the beam is drawn";
        const float during = beam->laserfill->fillAmount();
        frames(25);
        EXPECT_LT(beam->laserfill->fillAmount(), during);
        letGo("Laser");
        frames(2);
        // Taken two frames after letting go, so that the last drain of the stance is not mistaken
        // for one that goes on.
        const float after = beam->laserfill->fillAmount();
        frames(50);
        EXPECT_FLOAT_EQ(beam->laserfill->fillAmount(), after) << "let go: no more drain";
        EXPECT_FALSE(body->isKinematic());
        beam->DisablePrepare();  // an earlier stance that ended frozen does not stop the next
    }
}
