/*
 * Runs pedestrians frame by frame and checks how they wander, halt and turn to the hero, and fall
 * when a fast car hits them. Most tests place a walker, let some frames pass so that he has
 * started, then move a hero or a car and compare his state. Tests that loop over cases remove
 * their objects and run one more frame, so that a leftover hero or car cannot affect the next
 * case. The last two tests leave random picking without a usable point and expect the walker's own
 * position back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/ThirdPersonCharacter1.h"
#include "tests/game/vehicles/PedestrianFixture.h"
#include "tests/support/LoggedWarnings.h"

using namespace bm;
using namespace bm::test;

namespace {

using AICharacterControlTest = PedestrianFixture;

struct NoMeshTest : PedestrianFixture {
    NoMeshTest() : PedestrianFixture(false) {}
};

// Counts the vehicle contacts a pedestrian gets.
struct VehicleContacts : Behaviour {
    int enters = 0;
    void onCollisionEnter(const Collision& c) override {
        // The body is tested first, so touching a collider that has none adds 0 instead of
        // following a null pointer. The tag sits on the object with the body, not on its parts.
        enters += c.rigidbody && c.rigidbody->gameObject().compareTag("Vehicle");
    }
};

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A car-sized body tagged "Vehicle" whose front is `split` boxes side by side.
Rigidbody& vehicle(Vec3 at, float speed, int split = 1) {
    GameObject& car = GameObject::create("Car");
    car.setTag("Vehicle");
    car.transform().setPosition(at);
    auto& body = car.addComponent<Rigidbody>();
    body.setMass(1500.f);
    // Nothing holds the car up, so gravity would pull it off its straight path.
    body.setUseGravity(false);
    for (int i = 0; i < split; ++i) {
        GameObject& part = GameObject::create("CarPart");
        part.transform().setParent(&car.transform(), false);
        // The parts always fill z from -1 to 1: with a split of 2 each is 1 wide, centred at -0.5
        // and 0.5. The split must be at least 1.
        const float width = 2.f / static_cast<float>(split);
        part.transform().setLocalPosition({0.f, 0.9f, -1.f + width * (static_cast<float>(i) + 0.5f)});
        part.addComponent<BoxCollider>().setSize({4.f, 1.2f, width});
    }
    body.setVelocity({speed, 0.f, 0.f});
    return body;
}

}  // namespace

TEST_F(AICharacterControlTest, WandersTheMeshAndComputesTheBoundsOnTheFirstPickOnly) {
    AICharacterControl& walker = pedestrian({0.f, 0.f, 0.f});
    // A negative size means not measured yet; a measured one is zero or more.
    EXPECT_LT(walker.boundsSize, 0.f);
    frames(60);
    ASSERT_TRUE(walker.agent->isOnNavMesh());
    EXPECT_NEAR(walker.boundsSize, std::sqrt(2.f) * kSquare, 3.f) << "the corners of the square's mesh";
    const Vec3 min = walker.minBoundsPoint;
    EXPECT_TRUE(walker.agent->hasPath());
    const Vec3 start = walker.transform().position();
    frames(150);
    EXPECT_GT(Vector3::distance(walker.transform().position(), start), 1.f) << "he walks";
    EXPECT_EQ(walker.minBoundsPoint, min);
    for (int i = 0; i < 20; ++i) {
        const Vec3 p = walker.GetRandomTargetPoint();
        EXPECT_LE(std::fabs(p.x), kSquare * 0.5f);
        EXPECT_LE(std::fabs(p.z), kSquare * 0.5f);
    }
}

TEST_F(AICharacterControlTest, StandsFacingTheHeroCloserThanTenUnitsAndWalksOnAtTen) {
    for (const auto& [distance, holds] : {std::pair{9.9f, true}, std::pair{10.f, false}}) {
        SCOPED_TRACE(distance);
        AICharacterControl& walker = pedestrian({0.f, 0.f, 0.f});
        GameObject& h = hero({0.f, 0.f, 0.f});
        frames(40);
        // The hero keeps level with him, off to his side, while he walks.
        const Vec3 side(0.6f, 0.f, -0.8f);
        Vec3 before{0.f};
        for (int i = 0; i < 60; ++i) {
            // The side vector has length 1 (0.36 + 0.64), so the hero is exactly `distance` away:
            // at 9.9 the offset is (5.94, 0, -7.92).
            h.transform().setPosition(walker.transform().position() + side * distance);
            // The first 30 frames let him halt and turn; only the rest are measured.
            if (i == 30) before = walker.transform().position();
            frames(1);
        }
        const Vec3 after = walker.transform().position();
        EXPECT_EQ(walker.agent->isStopped, holds);
        if (holds) {
            EXPECT_LT(Vector3::distance(after, before), 0.1f);
            EXPECT_GT(Vector3::dot(walker.transform().forward(), side), 0.99f);
        } else {
            EXPECT_GT(Vector3::distance(after, before), 0.3f);
        }
        destroy(walker.gameObject());
        destroy(h);
        frames(1);
    }
}

TEST_F(AICharacterControlTest, TurnsToTheHeroAboutTheVerticalAxisOnly) {
    AICharacterControl& walker = pedestrian({0.f, 0.f, 0.f});
    frames(10);
    // The offset is about 7.2 long, inside the ten units at which he stops.
    GameObject& h = hero(walker.transform().position() + Vec3(4.f, 6.f, 0.f));  // up on a balcony
    frames(10);
    Vec3 towards = h.transform().position() - walker.transform().position();
    towards.y = 0.f;
    EXPECT_GT(Vector3::dot(walker.transform().forward(), Vector3::normalized(towards)), 0.99f);
    // Tilting to look straight at the hero would pitch him about 56 degrees and drop this to about
    // 0.55.
    EXPECT_GT(walker.transform().up().y, 0.999f) << "upright";
}

TEST_F(AICharacterControlTest, AVehicleFasterThanTenKnocksHimDownOnce) {
    for (const auto& [speed, falls] : {std::pair{10.f, false}, std::pair{10.1f, true}}) {
        SCOPED_TRACE(speed);
        AICharacterControl& walker = pedestrian({0.f, 0.f, 0.f});
        GameObject& person = walker.gameObject();
        // Held facing the hero and weightless: nothing but the car moves him.
        hero({0.f, 0.f, 5.f});
        person.getComponent<Rigidbody>()->setUseGravity(false);
        auto& contacts = person.addComponent<VehicleContacts>();
        frames(10);
        LoggedWarnings warnings;
        // Two front halves: both touch him in the same step.
        Rigidbody& car = vehicle(person.transform().position() + Vec3(-2.6f, 0.f, 0.f), speed, 2);
        frames(12);
        // With fewer than two contacts, the single cry below would not prove that a second hit is
        // ignored.
        ASSERT_GE(contacts.enters, 2) << "the car reached him";
        EXPECT_EQ(person.getComponent<AICharacterControl>() == nullptr, falls);
        EXPECT_EQ(person.getComponent<NavMeshAgent>() == nullptr, falls);
        EXPECT_EQ(person.getComponent<Animator>()->enabled(), !falls);
        EXPECT_EQ(person.getComponent<Collider>()->isTrigger(), falls);
        EXPECT_EQ(person.getComponent<Rigidbody>()->isKinematic(), falls);
        EXPECT_EQ(person.getComponent<AudioSource>()->isPlaying(), falls);
        int cries = 0;
        for (const AudioEvent& e : engine->system<AudioSystem>()->history())
            cries += e.kind == AudioEvent::Kind::Play && e.object == person.name();
        EXPECT_EQ(cries, falls ? 1 : 0) << "one cry, once";
        // The ragdoll is made when he falls, every bone simulated.
        const auto bodies = person.getComponentsInChildren<Rigidbody>(true);
        // Twelve is his own body plus eleven bones. His own comes first and is kinematic after a
        // fall, so the loop starts at 1.
        EXPECT_EQ(bodies.size(), falls ? 12u : 1u);
        for (size_t i = 1; i < bodies.size(); ++i) EXPECT_FALSE(bodies[i]->isKinematic());
        // The message is evaluated only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
        if (falls) {
            // The reference empties when the object is destroyed, so it can still be asked
            // afterwards, unlike `person`.
            const Ref<GameObject> body(&person);
            frames(480);  // 10 s after the impact, less the frames already run
            EXPECT_TRUE(body.get());
            // He must still exist 492 frames after the car sets off and be gone by 522.
            frames(30);
            EXPECT_FALSE(body.get()) << "gone 10 s later";
        } else {
            destroy(person);
        }
        destroy(car.gameObject());
        destroy(*GameObject::findWithTag("Player"));
        frames(1);
    }
}

TEST_F(NoMeshTest, WithoutAMeshToPickOnHeKeepsHisPlace) {
    // Away from the origin, so that keeping his place differs from returning a zero vector.
    AICharacterControl& walker = pedestrian({3.f, 0.f, 4.f});
    frames(5);
    LoggedWarnings warnings;
    const Vec3 p = walker.GetRandomTargetPoint();
    EXPECT_TRUE(finite(p));
    EXPECT_EQ(p, walker.transform().position());
    EXPECT_EQ(walker.boundsSize, 0.f) << "an empty triangulation measures nothing";
    walker.GetRandomTargetPoint();
    // Two picks, one warning: it is not repeated for each pick.
    EXPECT_EQ(warnings.count("no navigation mesh to wander on"), 1);
}

TEST_F(AICharacterControlTest, ASampleThatFindsNothingKeepsHisPlace) {
    // Bounds away from the square and a sample radius of 1 cm: no pick finds anything.
    AICharacterControl& walker = pedestrian({0.f, 0.f, 0.f});
    frames(5);
    walker.minBoundsPoint = {300.f, 0.f, 300.f};
    walker.maxBoundsPoint = {400.f, 0.f, 400.f};
    // Not negative, so the bounds set by hand count as measured and are not replaced on the next
    // pick.
    walker.boundsSize = 1.f;
    for (int i = 0; i < 20; ++i) {
        const Vec3 p = walker.GetRandomTargetPoint();
        ASSERT_TRUE(finite(p));
        EXPECT_EQ(p, walker.transform().position());
    }
}
