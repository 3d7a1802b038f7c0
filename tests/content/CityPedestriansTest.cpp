// The open world's pedestrians as the traffic controller keeps them: the sidewalks filled at the
// density, a pedestrian killed in the street replaced, never sent out again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/combat/DamageManager.h"
#include "game/vehicles/AICharacterControl.h"
#include "kits/traffic/TrafficController.h"
#include "tests/game/world/OpenWorldFixture.h"

using namespace bm;
using namespace bm::traffic;

namespace {
using CityPedestrians = test::OpenWorldFixture;
}

TEST_F(CityPedestrians, AKilledPedestrianLeavesTheCountAndAnotherTakesHisPlace) {
    enter();
    seconds(1.0);
    TrafficController& controller = *TrafficController::instance;
    ASSERT_EQ(controller.currentHumans, 12);
    ASSERT_EQ(controller.liveCount(TrafficCount::Humans), 12u);
    AICharacterControl* victim = findObjectOfType<AICharacterControl>();
    ASSERT_TRUE(victim);
    const Ref<GameObject> body(&victim->gameObject());
    victim->getComponent<DamageManager>()->ApplyDamage(1000);
    seconds(1.5);
    EXPECT_FALSE(body->activeSelf()) << "his death clears him away";
    seconds(6.0);
    EXPECT_FALSE(body.get()) << "gone for good, not kept for a later spawn";
    EXPECT_EQ(controller.currentHumans, 12);
    EXPECT_EQ(controller.liveCount(TrafficCount::Humans), 12u);
    for (AICharacterControl* walker : findObjectsOfType<AICharacterControl>())
        EXPECT_NE(&walker->gameObject(), body.get());
}
