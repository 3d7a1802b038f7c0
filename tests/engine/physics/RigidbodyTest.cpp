/*
 * Runs bodies through one or many 0.02 s steps and compares speeds, resting places and slide
 * lengths with values worked out by hand. Single-step tests pin down how forces and torques become
 * velocity; longer ones let bodies fall, bounce, slide or be pushed until the result has settled.
 * Others follow the link between transforms, colliders and the world: code sets a transform or
 * parent, a step carries it over, and a ray or the body count shows what the world now holds.
 */
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using bm::test::PhysicsFixture;

namespace {

using RigidbodyTest = PhysicsFixture;

struct ForceCase {
    const char* what;
    Vec3 gravity;
    Vec3 push;
    ForceMode mode;
    uint32_t constraints;
    Vec3 velocity;  // after one step, for a 2 kg body
};

TEST_F(RigidbodyTest, GravityAndForceModesOverOneStep) {
    const Vec3 g(0, -9.81f, 0), none(0.f), push(10, 0, 0);
    // With m = 2 and dt = 0.02, a push of 10 gives 10 / 2 * 0.02 = 0.1 as a force, 10 * 0.02 = 0.2
    // as an acceleration, 10 / 2 = 5 as an impulse and 10 as a velocity change. Gravity adds -9.81
    // * 0.02 = -0.1962 whatever the mass.
    const ForceCase cases[] = {
        {"gravity alone", g, none, ForceMode::Force, FreezeNone, {0, -0.1962f, 0}},
        {"changed gravity", {0, -20, 0}, none, ForceMode::Force, FreezeNone, {0, -0.4f, 0}},
        {"force: F / m * dt", none, push, ForceMode::Force, FreezeNone, {0.1f, 0, 0}},
        {"acceleration: a * dt", none, push, ForceMode::Acceleration, FreezeNone, {0.2f, 0, 0}},
        {"impulse: J / m", none, push, ForceMode::Impulse, FreezeNone, {5, 0, 0}},
        {"velocity change", none, push, ForceMode::VelocityChange, FreezeNone, {10, 0, 0}},
        {"frozen axis", none, push, ForceMode::VelocityChange, FreezePositionX, {0, 0, 0}},
        {"gravity and a push", g, push, ForceMode::Impulse, FreezeNone, {5, -0.1962f, 0}},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.what);
        Physics::setGravity(c.gravity);
        // Nothing lies under the body, so no contact can alter the one step being measured.
        Rigidbody& rb = body(box("Body", Vec3(0, 10, 0), Vec3(1)), 2.f);
        rb.setConstraints(c.constraints);
        rb.addForce(c.push, c.mode);
        frames(1);
        EXPECT_NEAR(glm::length(rb.velocity() - c.velocity), 0.f, 1e-4f);
        // Semi-implicit Euler: the step moves by the new velocity.
        EXPECT_NEAR(glm::length(rb.transform().position() - (Vec3(0, 10, 0) + c.velocity * 0.02f)), 0.f,
                    1e-4f);
        // Clears the body away and runs a frame before the next case puts one at the same spot,
        // where two overlapping boxes would push each other apart.
        destroy(rb.gameObject());
        frames(1);
    }
}

TEST_F(RigidbodyTest, TorqueModesAndForceAtAPoint) {
    Physics::setGravity(Vec3(0.f));
    Rigidbody& a = body(box("A", Vec3(0, 0, 0), Vec3(1)), 2.f);
    // Drag would take some of the spin away within the step, and the exact values below would not
    // hold.
    a.setAngularDrag(0.f);
    a.addTorque(Vec3(0, 3, 0), ForceMode::VelocityChange);
    Rigidbody& b = body(box("B", Vec3(5, 0, 0), Vec3(1)), 2.f);
    b.setAngularDrag(0.f);
    b.addTorque(Vec3(0, 50, 0), ForceMode::Acceleration);
    Rigidbody& c = body(box("C", Vec3(10, 0, 0), Vec3(1)), 2.f);
    c.setAngularDrag(0.f);
    c.addForceAtPosition(Vec3(0, 0, 4), Vec3(10.5f, 0, 0), ForceMode::Impulse);
    frames(1);
    EXPECT_NEAR(a.angularVelocity().y, 3.f, 1e-4f);
    // 50 * 0.02 = 1 rad/s: like the velocity change above, an angular acceleration ignores mass
    // and inertia.
    EXPECT_NEAR(b.angularVelocity().y, 1.f, 1e-3f);
    // Off-centre: it moves and spins. Unit cube of 2 kg: I = m/6 = 1/3, w = r x J / I.
    EXPECT_NEAR(c.velocity().z, 2.f, 1e-4f);
    // r x J = (0.5, 0, 0) x (0, 0, 4) = (0, -2, 0); divided by 1/3 that is -6 rad/s about y.
    EXPECT_NEAR(c.angularVelocity().y, -0.5f * 4.f * 3.f, 1e-2f);
}

TEST_F(RigidbodyTest, MaterialsMixByAverage) {
    // A ball that keeps all its speed, on a floor that keeps none: half comes back, so it
    // rises to a quarter of the drop.
    ground();
    auto& ball = object("Ball", Vec3(0, 4.5f, 0)).addComponent<SphereCollider>();
    ball.setMaterial({0.6f, 1.f});
    Rigidbody& rb = body(ball);
    float top = 0.f;
    bool bounced = false;
    // 2.4 s in all: the 4 m drop takes about 0.9 s and the 1 m rise another 0.45 s, so the first
    // peak falls well inside the loop.
    for (int i = 0; i < 120; ++i) {
        frames(1);
        // Latches at the first upward speed; without it the starting height would count as the
        // peak.
        bounced = bounced || rb.velocity().y > 0.f;
        if (bounced) top = std::max(top, rb.transform().position().y - 0.5f);
    }
    EXPECT_NEAR(top, 1.f, 0.25f);

    // Sliding crates: on ice (friction 0 averaged with the floor's 0.6 gives 0.3) they go
    // further than on rubber.
    auto slide = [&](float friction) {
        auto& c = box("Crate", Vec3(10, 0.5f, 0), Vec3(1));
        c.setMaterial({friction, 0.f});
        Rigidbody& crate = body(c);
        crate.setVelocity(Vec3(0, 0, 5));
        // 3 s is enough to come to rest: at mu 0.3 the crate loses 2.94 m/s each second and stops
        // from 5 m/s after about 1.7 s.
        frames(150);
        const float z = crate.transform().position().z;
        // The second crate starts from the same spot, so the first must be gone by then.
        destroy(c.gameObject());
        frames(1);
        return z;
    };
    const float onIce = slide(0.f), onRubber = slide(1.4f);
    // About 4.25 m on ice. For rubber, 1.4 averaged with 0.6 gives 1, hence about 1.27 m.
    EXPECT_NEAR(onIce, 25.f / (2.f * 9.81f * 0.3f), 0.5f);  // v^2 / (2 mu g)
    EXPECT_NEAR(onRubber, 25.f / (2.f * 9.81f * 1.f), 0.5f);
}

TEST_F(RigidbodyTest, TransformMovedByCodeTeleportsAndKeepsVelocity) {
    Physics::setGravity(Vec3(0.f));
    Rigidbody& rb = body(box("Body", Vec3(0, 0, 0), Vec3(1)));
    rb.setVelocity(Vec3(1, 0, 0));
    frames(1);
    rb.transform().setPosition(Vec3(50, 0, 0));
    frames(1);
    // The step starts from the new place and adds 1 m/s * 0.02 s. The 50 m jump itself must not be
    // turned into speed.
    EXPECT_NEAR(rb.transform().position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(rb.velocity().x, 1.f, 1e-5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vec3(50, 10, 0), Vector3::down, hit));
    EXPECT_EQ(hit.rigidbody, &rb);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndItsMoves) {
    ground();
    Rigidbody& ball = body(object("Ball", Vec3(0, 0.5f, 3)).addComponent<SphereCollider>());
    Rigidbody& pusher = body(box("Pusher", Vec3(0, 0.6f, 0), Vec3(2, 1, 1)));
    pusher.setIsKinematic(true);
    frames(10);
    EXPECT_NEAR(pusher.transform().position().y, 0.6f, 1e-6f);  // kinematic: no gravity

    // Moved by code: a teleport, so the ray finds it there after the next step.
    pusher.transform().setPosition(Vec3(-10, 0.6f, 0));
    frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vec3(-10, 5, 0), Vector3::down, hit));
    EXPECT_EQ(hit.rigidbody, &pusher);

    // movePosition: there after one step, at the matching speed, so it shoves the ball.
    pusher.transform().setPosition(Vec3(0, 0.6f, 1.5f));
    // Lets the teleport settle before the moves begin. The pusher's front face is then at z 2,
    // still short of the ball, whose near side is at 2.5.
    frames(1);
    for (int i = 0; i < 10; ++i) {
        // Each target builds on the position reached so far: 0.1 m per step is 5 m/s, and ten
        // steps bring the front face from z 2 to 3, through where the ball stood.
        pusher.movePosition(pusher.position() + Vec3(0, 0, 0.1f));
        frames(1);
    }
    EXPECT_NEAR(pusher.transform().position().z, 2.5f, 1e-4f);
    EXPECT_GT(ball.transform().position().z, 3.2f);
    EXPECT_GT(ball.velocity().z, 1.f);

    // Let go: it falls under gravity like any body.
    pusher.transform().setPosition(Vec3(-20, 5, 0));
    pusher.setIsKinematic(false);
    // 1.6 s; the fall of 4.5 m takes just under 1 s.
    frames(80);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, InstantiatedBodiesAreIndependent) {
    GameObject& tmpl = engine.scenes().activeScene().createTemplate("Crate");
    tmpl.addComponent<BoxCollider>().setSize(Vec3(1));
    tmpl.addComponent<Rigidbody>().setMass(3.f);
    ground();
    GameObject& a = instantiate(tmpl, Vec3(0, 5, 0), Quaternion::identity);
    GameObject& b = instantiate(tmpl, Vec3(10, 5, 0), Quaternion::identity);
    // Two instances, two bodies: the template's own Rigidbody is not in the world.
    EXPECT_EQ(world().bodyCount(), 2u);
    a.getComponent<Rigidbody>()->setVelocity(Vec3(0, 0, 4));
    frames(100);
    EXPECT_NEAR(a.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
    EXPECT_GT(a.transform().position().z, 1.f);
    // Only a was given a speed, so b must land straight below where it was placed.
    EXPECT_NEAR(b.transform().position().x, 10.f, 1e-3f);
    EXPECT_NEAR(b.transform().position().z, 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(b.getComponent<Rigidbody>()->mass(), 3.f);
}

// Creates a falling crate during its update and destroys it a few frames later.
class Spawner : public Behaviour {
public:
    int frame = 0;
    bool sawIt = false;
    GameObject* spawned = nullptr;
    void update() override {
        ++frame;
        if (frame == 2) {
            spawned = &GameObject::create("Spawned");
            spawned->transform().setPosition(Vec3(0, 1.5f, 0));
            spawned->addComponent<BoxCollider>();
            spawned->addComponent<Rigidbody>();
            sawIt = Physics::raycast(Vec3(0, 10, 0), Vector3::down, 20.f);  // in the world at once
        }
        if (frame == 40) destroy(*spawned);
    }
};

TEST_F(RigidbodyTest, ObjectsCreatedAndDestroyedMidFrame) {
    ground();
    auto& spawner = object("Spawner", Vec3(0.f)).addComponent<Spawner>();
    frames(3);
    EXPECT_TRUE(spawner.sawIt);
    EXPECT_EQ(world().bodyCount(), 1u);
    // Frame 33 in all: the box has had 31 frames (0.62 s) for its 1 m fall, which takes 0.45 s,
    // and its removal at frame 40 is still ahead. The 10 frames further down go past that.
    frames(30);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vec3(0, 10, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Spawned");
    EXPECT_NEAR(hit.point.y, 1.f, 0.05f);  // landed
    frames(10);
    EXPECT_EQ(world().bodyCount(), 0u);
    ASSERT_TRUE(Physics::raycast(Vec3(0, 10, 0), Vector3::down, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
}

TEST_F(RigidbodyTest, ChildCollidersJoinTheBodyAndLeaveWithIt) {
    ground();
    GameObject& car = object("Car", Vec3(0, 2, 0));
    Rigidbody& rb = car.addComponent<Rigidbody>();
    GameObject& front = object("Front", Vec3(0, 2, 1));
    // Parenting keeps the child's world place, so the box stays 1 m ahead at the car's own height.
    // That is why the car, which has no collider itself, comes to rest at y 0.5.
    front.transform().setParent(&car.transform());
    front.addComponent<BoxCollider>();
    GameObject& back = object("Back", Vec3(0, 2, -1));
    back.transform().setParent(&car.transform());
    back.addComponent<BoxCollider>();
    frames(80);
    EXPECT_EQ(back.getComponent<BoxCollider>()->attachedRigidbody(), &rb);
    EXPECT_NEAR(rb.centerOfMass().z, 0.f, 1e-4f);
    EXPECT_NEAR(car.transform().position().y, 0.5f, 0.05f);  // rests on both boxes
    EXPECT_NEAR(front.transform().position().z, 1.f, 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vec3(0, 5, -1), Vector3::down, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Back");
    EXPECT_EQ(hit.rigidbody, &rb);
    // The collider names the child that was struck, while the transform is that of the object
    // holding the body.
    EXPECT_EQ(hit.transform, &car.transform());

    // Unparented, the back box stays where it is as a static collider.
    back.transform().setParent(nullptr);
    frames(1);
    EXPECT_EQ(back.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    // Drives the body away: a box still attached would go along, and the ray would find the ground
    // instead.
    rb.transform().setPosition(Vec3(20, 2, 0));
    frames(1);
    ASSERT_TRUE(Physics::raycast(Vec3(0, 5, -1), Vector3::down, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Back");
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(RigidbodyTest, BadValuesAreLoggedAndReplaced) {
    std::vector<std::string> warnings;
    // The listener writes to a local vector by reference, so it has to be removed before the test
    // returns.
    const int listener = Log::addListener([&](LogLevel, const std::string& s) { warnings.push_back(s); });
    ground();
    BoxCollider& flat = box("Flat", Vec3(0, 3, 0), Vec3(1, 0, 1));
    Rigidbody& rb = body(flat, 0.f);
    rb.setVelocity(Vec3(NAN, 0, 0));
    rb.addForce(Vec3(0, INFINITY, 0));
    frames(100);
    Log::removeListener(listener);
    EXPECT_FLOAT_EQ(rb.mass(), 1.f);
    const Vec3 p = rb.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_NEAR(rb.transform().position().y, 0.f, 0.05f);  // a thin plate resting on the ground
    // The zero mass, the NaN velocity and the infinite force on the one body share a single
    // warning.
    EXPECT_EQ(warnings.size(), 2u);                        // one for the collider, one for the body
}

}  // namespace
