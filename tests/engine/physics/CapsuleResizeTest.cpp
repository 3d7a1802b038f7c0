#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using bm::test::PhysicsFixture;

namespace {

// A hero-like body: a 2 m capsule standing on the ground with its rotation frozen, and a
// ceiling 1.6 m up over the first 3 m of +x.
struct CapsuleResizeTest : PhysicsFixture {
    CapsuleCollider* capsule = nullptr;
    Rigidbody* rb = nullptr;

    void SetUp() override {
        ground();
        box("Ceiling", Vec3(1.5f, 2.1f, 0), Vec3(3, 1, 3));
        GameObject& hero = object("Hero", Vec3(0, 0, 0));
        capsule = &hero.addComponent<CapsuleCollider>();
        capsule->setHeight(2.f);
        capsule->setRadius(0.4f);
        capsule->setCenter(Vec3(0, 1, 0));
        rb = &hero.addComponent<Rigidbody>();
        rb->setConstraints(FreezeRotation);
        crouch(true);
        frames(10);
    }
    void crouch(bool down) {
        capsule->setHeight(down ? 1.f : 2.f);
        capsule->setCenter(Vec3(0, down ? 0.5f : 1.f, 0));
    }
    // The standing-room probe of the locomotion: a sphere of half the radius swept up from
    // just above the feet for the standing height, all layers, triggers ignored.
    bool noRoomToStand() {
        RaycastHit hit;
        const float r = capsule->radius() * 0.5f;
        return Physics::sphereCast(rb->position() + Vector3::up * r, r, Vector3::up, hit, 2.f - r,
                                   Physics::kAllLayers, QueryTriggerInteraction::Ignore);
    }
    // Whether a ray across at head height (1.5 m) meets the hero.
    bool headHit() {
        RaycastHit hit;
        const Vec3 p = rb->position();
        return Physics::raycast(p + Vec3(-3, 1.5f, 0), Vector3::right, hit, 3.f) && hit.rigidbody == rb;
    }
};

TEST_F(CapsuleResizeTest, BodyFollowsTheCapsuleAndTheProbeSeesTheCeilingOnlyUnderIt) {
    // Crouched under the ceiling: no room to stand, and nothing at head height.
    EXPECT_TRUE(noRoomToStand());
    EXPECT_FALSE(headHit());
    EXPECT_NEAR(rb->position().y, 0.f, 0.02f);

    // Walked out from under it: room to stand; standing grows the body at once.
    rb->transform().setPosition(Vec3(-3, 0, 0));
    frames(1);
    EXPECT_FALSE(noRoomToStand());
    crouch(false);
    EXPECT_TRUE(headHit());
    frames(10);
    EXPECT_TRUE(headHit());
    EXPECT_NEAR(rb->position().y, 0.f, 0.02f);  // resizing does not move the object

    crouch(true);
    EXPECT_FALSE(headHit());
    frames(5);
    EXPECT_NEAR(rb->position().y, 0.f, 0.02f);
}

}  // namespace
