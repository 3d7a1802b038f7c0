// The police in the open world as the game runs them: an offence on the ground brings two police
// cars, which find the hero along the streets and keep to the ground; the police-off button calls
// them off after its rewarded video.
#include <gtest/gtest.h>

#include "engine/ui/UiSystem.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/chase/ECCCar_Miami.h"
#include "game/combat/DamageManager.h"
#include "game/vehicles/police_Activated.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;
using OpenWorldPolice = bm::test::OpenWorldFixture;

TEST_F(OpenWorldPolice, FellingAnEnemyBringsTwoPoliceCarsThatFindTheHeroAndTheButtonCallsThemOff) {
    enter();
    seconds(0.5);
    GameObject* enemy = named("StreetEnemy0");
    ASSERT_NE(enemy, nullptr);
    enemy->getComponent<DamageManager>()->ApplyDamage(1000);
    seconds(2.9);
    EXPECT_FALSE(gm().chaseActive);
    seconds(0.2);  // the body is cleared 3 s after the death: the offence
    ASSERT_TRUE(gm().chaseActive);
    auto& police = *gm().Hero_Player->getComponent<police_Activated>();
    EXPECT_TRUE(police.enabled());
    seconds(0.1);
    ASSERT_EQ(police.SpawnCar.size(), 2u);
    const Vec3 hero = gm().Hero_Player->transform().position();
    float nearest = 1e9f;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        seconds(1.0 / 60);
        for (const auto& car : police.SpawnCar) {
            ASSERT_TRUE(car);
            const Vec3 p = car->transform().position();
            // On the road (0) or up a kerb, never floating or sunk.
            ASSERT_GT(p.y, -0.05f) << "frame " << frame;
            ASSERT_LT(p.y, 0.6f) << "frame " << frame;
            nearest = std::min(nearest, Vector3::distance(p, hero));
        }
    }
    EXPECT_LT(nearest, 16.f) << "a police car came up to the hero";
    // The button offers the rewarded video (no ad manager here: the "no reward" panel), and
    // the video's reward calls the police off.
    ASSERT_TRUE(ui::press("poilice_offbtn"));
    seconds(1.0 / 60);
    ASSERT_NE(RewardedVideoAdz::Ins, nullptr);
    EXPECT_EQ(RewardedVideoAdz::Ins->rewardType, "Police_Off");
    EXPECT_TRUE(RewardedVideoAdz::Ins->noRewardPanel->activeSelf());
    EXPECT_TRUE(gm().chaseActive);
    RewardedVideoAdz::Ins->GiveReward("Police_Off");
    seconds(1.0 / 60);
    EXPECT_FALSE(gm().chaseActive);
    EXPECT_TRUE(police.SpawnCar.empty());
    EXPECT_TRUE(findObjectsOfType<ECCCar_Miami>().empty());
}
