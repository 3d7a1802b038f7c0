// The follow camera in the "HeroTest" scene kept out of the block behind the hero: pulled in
// at once when the block is in the way, eased back out once it is not.
#include "content/scenes/HeroTestPlayArea.h"
#include "engine/physics/Physics.h"
#include "game/player/FollowCameraCollision.h"
#include "game/player/FreeLookCam.h"
#include "tests/game/player/HeroTestRun.h"

using namespace bm;
using namespace bm::test;

namespace {

struct FollowCameraCollisionTest : testing::Test, HeroTestRun {
    FreeLookCam* rig = FreeLookCam::ins.get();
    FollowCameraCollision* collision = rig ? rig->getComponent<FollowCameraCollision>() : nullptr;

    // Puts the hero (and the rig with him) at `feet`, facing +z, the way the view looks.
    void standAt(Vec3 feet) {
        hero->transform().setPositionAndRotation(feet, Quaternion::identity);
        rig->transform().setPosition(feet);
    }
    Vec3 cameraPosition() const { return rig->m_Cam->position(); }
    Vec3 chest() const { return hero->transform().position() + Vec3(0.f, collision->m_OriginHeight, 0.f); }
};

}  // namespace

TEST_F(FollowCameraCollisionTest, AWallBehindTheHeroPullsTheCameraInAtOnceAndItEasesBackOut) {
    ASSERT_NE(collision, nullptr);
    frames(5);
    const float open = collision->distance();
    EXPECT_NEAR(open, collision->wantedDistance(), 1e-3f);  // nothing in the way at the start

    // His back a step from the block's front face: the camera's place is inside the block.
    standAt({0.f, 0.f, content::kHeroTestBlockFaceZ + 0.6f});
    frames(1);
    EXPECT_LT(collision->distance(), open * 0.5f);
    EXPECT_GT(cameraPosition().z, content::kHeroTestBlockFaceZ);  // in front of the face
    const Vec3 toCamera = cameraPosition() - chest();
    EXPECT_FALSE(Physics::raycast(chest(), Vector3::normalized(toCamera), Vector3::magnitude(toCamera),
                                  collision->m_Blocking));
    EXPECT_TRUE(Physics::overlapSphere(cameraPosition(), 0.1f, collision->m_Blocking).empty());

    // Back in the open, the camera goes out again over a few frames, not in one jump.
    standAt({0.f, 0.f, 0.f});
    frames(1);
    const float firstStep = collision->distance();
    EXPECT_LT(firstStep, open * 0.8f);
    frames(100);
    EXPECT_NEAR(collision->distance(), open, 0.05f);
}

TEST_F(FollowCameraCollisionTest, WhatTheViewIgnoresDoesNotPullItIn) {
    // The parked car stands on the vehicles' layer, not a wall of the view.
    frames(5);
    const float open = collision->distance();
    const GameObject* car = GameObject::find("ParkedCar");
    ASSERT_NE(car, nullptr);
    const Vec3 c = car->transform().position();
    standAt({c.x, 0.f, c.z + 3.f});  // the car right behind him
    frames(2);
    EXPECT_NEAR(collision->distance(), open, 0.05f);
}
