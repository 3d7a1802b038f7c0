// The hero's animation events in the "HeroTest" scene: the swing clip's rope throw, and the
// heavy punch's impact burst with the end of its punch-in a second later, which never brings
// back buttons that a change of weapon since has taken away.
#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/frontend/Rping_Event.h"
#include "game/weapons/WeaponController.h"
#include "tests/game/player/HeroPlayFixture.h"

using namespace bm;
using namespace bm::test;

namespace {

struct Rping_EventTest : HeroPlayFixture {
    Rping_Event* events = hero->getComponent<Rping_Event>();
    float fieldOfView() const { return character->Cam->getComponent<Camera>()->fieldOfView; }
    int bursts() const {
        const auto& objects = SceneManager::active().objects();
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const auto& o) {
            return o && o->name() == "Punch_parts(Clone)" && o->activeInHierarchy();
        }));
    }
    bool shown(FireButton role) const { return buttons->firebuttons[static_cast<int>(role)]->activeSelf(); }
};

}  // namespace

TEST_F(Rping_EventTest, TheSwingThrowsTheRopeAndItsEndPutsItAway) {
    ASSERT_NE(events, nullptr);
    EXPECT_FALSE(character->GoRope);
    tap("Jump");  // the automatic swing follows
    ASSERT_TRUE(runUntil([&] { return character->GoRope; }, 200));
    EXPECT_TRUE(animator->isName("Swing"));
    EXPECT_TRUE(character->Rope->gameObject().activeSelf());
    ASSERT_TRUE(runUntil([&] { return !character->GoRope; }, 600)) << "the swing ends";
    EXPECT_FALSE(character->Rope->gameObject().activeSelf());
}

TEST_F(Rping_EventTest, TheHeavyPunchLeavesABurstAndItsEndRestoresOnlyWhatItHid) {
    ASSERT_EQ(bursts(), 0);
    tap("Punch");
    EXPECT_FLOAT_EQ(fieldOfView(), 60.f);
    EXPECT_FALSE(shown(FireButton::Laser)) << "the punch hides the buttons but its own and the combo";
    ASSERT_TRUE(runUntil([&] { return bursts() == 1; }, 60)) << "the impact";
    ASSERT_TRUE(events->isInvoking(&Rping_Event::Camfield));

    // The punch is over before the end of the punch-in: his buttons are back, and he turns to
    // the rocket, whose fire pair replaces the gun's buttons.
    ASSERT_TRUE(runUntil([&] { return fieldOfView() == 45.f; }, 60));
    EXPECT_TRUE(shown(FireButton::Laser));
    ASSERT_NE(WeaponController::ins.get(), nullptr);
    WeaponController::ins->Weapon_Rocket();
    ASSERT_TRUE(shown(FireButton::RocketFire));
    ASSERT_FALSE(shown(FireButton::Laser));
    ASSERT_TRUE(runUntil([&] { return !events->isInvoking(&Rping_Event::Camfield); }, 120));
    EXPECT_TRUE(shown(FireButton::RocketFire)) << "the punch-in's end keeps the rocket's buttons";
    EXPECT_FALSE(shown(FireButton::Laser));
    EXPECT_FLOAT_EQ(fieldOfView(), 45.f);
}
