// The traffic controller: kinds kept at their density in the ring round the player, out of
// the camera's view and clear of other bodies, recycled through their pools, counted once.
// And the traffic light's cycle.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "kits/traffic/TrafficController.h"
#include "kits/traffic/TrafficLight.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using namespace bm::traffic;

namespace {

// Boxes standing on a circle of places round the origin, every 10 degrees.
struct Boxes : TrafficKind {
    // Counts real creations apart from reuse: an object that comes back from the pool leaves this
    // number unchanged.
    int created = 0;
    int retired = 0;
    float radius = 80.f;
    // Offers one of 36 places and accepts it without a check, which leaves it to the controller to
    // refuse places in view or occupied. Index 9 is 90 degrees, due east at (80, 0, 0).
    // Neighbouring places are about 14 units apart, so unit boxes on different places do not
    // touch.
    bool pickPlace(Vec3 around, float, float, Rng& rng, SpawnPlace& place) override {
        const int i = rng.range(0, 36);
        const float a = static_cast<float>(i) * 10.f * kDeg2Rad;
        place.position = around + Vec3(std::sin(a), 0.f, std::cos(a)) * radius;
        place.index = i;
        return true;
    }
    GameObject& create() override {
        ++created;
        GameObject& o = GameObject::create("Box");
        // Starts inactive because it has no place yet; prepare() sets the position.
        o.setActive(false);
        o.addComponent<BoxCollider>().setSize(Vec3(1.f));
        return o;
    }
    void prepare(GameObject& root, const SpawnPlace& place) override {
        // Half the box's height, so that it stands on the ground instead of sinking into it.
        root.transform().setPosition(place.position + Vec3(0.f, 0.5f, 0.f));
    }
    void retire(GameObject&) override { ++retired; }
};

struct TrafficControllerTest : test::PhysicsFixture {
    TrafficController* controller = nullptr;
    Boxes* boxes = nullptr;
    GameObject* player = nullptr;

    // Builds the player, the controller and one kind of the wanted density. The pointer to the
    // kind is taken before the move, because the controller owns it afterwards and the tests still
    // read its counters.
    void make(int density) {
        player = &object("Player", Vec3(0.f));
        controller = &GameObject::create("Traffic").addComponent<TrafficController>();
        controller->player = &player->transform();
        auto kind = std::make_unique<Boxes>();
        kind->density = density;
        kind->clearance = 0.4f;
        kind->clearanceHeight = 0.5f;
        boxes = kind.get();
        controller->addKind(std::move(kind));
    }
    std::vector<GameObject*> live() {
        // Returns a list of its own, so that callers can release objects while they loop over it.
        // Released boxes are inactive and do not appear.
        std::vector<GameObject*> out;
        for (GameObject* o : engine.scenes().activeScene().rootObjects())
            if (o->name() == "Box" && o->activeSelf()) out.push_back(o);
        return out;
    }
};

}  // namespace

TEST_F(TrafficControllerTest, KeepsTheDensityOutOfSightAndClearOfOtherBodies) {
    // The camera looks north; a body stands on the place due east.
    GameObject& eye = object("Camera", Vec3(0.f, 2.f, 0.f));
    eye.addComponent<Camera>();
    // Sits exactly on place 9, so a box put there would overlap it.
    box("Blocker", Vec3(80.f, 0.5f, 0.f), Vec3(2.f));
    make(12);
    frames(1);
    EXPECT_EQ(controller->currentVehicles, 12) << "the first fill, behind the loading screen";
    EXPECT_EQ(boxes->created, 12);
    for (GameObject* o : live()) controller->release(*o);
    EXPECT_EQ(controller->currentVehicles, 0);
    // A round gives up on a kind after its attempts find no free place; a few rounds fill it.
    for (int round = 0; round < 10; ++round) controller->spawnRound(12);
    EXPECT_EQ(controller->currentVehicles, 12);
    EXPECT_EQ(boxes->created, 12) << "all from the pool";
    for (GameObject* o : live()) {
        // The bound is 80 * cos(75 degrees), about 20.7, which leaves the places from 80 to 280
        // degrees. Without the blocker's that makes 20 free places for 12 boxes.
        const Vec3 p = o->transform().position();
        EXPECT_LT(p.z, 80.f * std::cos(75.f * kDeg2Rad) + 0.01f) << "out of the camera's view";
        EXPECT_GT(Vector3::distance(p, Vec3(80.f, 0.5f, 0.f)), 1.f) << "never inside the blocker";
    }
    // Beyond the distance where fog and buildings hide everything, in view is fine.
    controller->hiddenBeyond = 50.f;
    // The circle's radius of 80 lies beyond 50, so the view no longer rules out the places to the
    // north.
    for (GameObject* o : live()) controller->release(*o);
    frames(1);
    controller->spawnRound(12);
    bool ahead = false;
    // A z above 70 is reached by the five places within 20 degrees of north, since 80 * cos(30
    // degrees) is just 69.3.
    for (GameObject* o : live()) ahead |= o->transform().position().z > 70.f;
    EXPECT_TRUE(ahead);
}

TEST_F(TrafficControllerTest, ReleasedObjectsAreReusedAndCountedDownOnce) {
    make(3);
    frames(1);
    ASSERT_EQ(controller->currentVehicles, 3);
    GameObject* first = live().front();
    // Asked to count down a human, the controller goes by the kind that the object belongs to and
    // lowers the vehicles. The result tells whether this call did the counting.
    EXPECT_TRUE(controller->countDown(*first, TrafficCount::Humans));
    EXPECT_FALSE(controller->countDown(*first, TrafficCount::Humans)) << "once per life";
    EXPECT_EQ(controller->currentVehicles, 2);
    EXPECT_EQ(controller->currentHumans, 0) << "a member counts in its own kind";
    // Already counted down, so the release returns the object to the pool without lowering the
    // number again.
    controller->release(*first);
    EXPECT_EQ(controller->currentVehicles, 2);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(controller->idleCount(TrafficCount::Vehicles), 1u);
    EXPECT_EQ(boxes->retired, 1);
    controller->spawnRound(1);
    EXPECT_TRUE(first->activeSelf()) << "the pool's object goes out again";
    EXPECT_EQ(boxes->created, 3);
    EXPECT_EQ(controller->currentVehicles, 3);

    // Released without the clean-up's count: counted down by the release.
    controller->release(*live().front());
    EXPECT_EQ(controller->currentVehicles, 2);
    // Destroyed by something else: gone from the pool, counted down once.
    destroy(*live().front());
    frames(1);
    // Asks for no new objects, yet afterwards the destroyed one is out of the books: of three, one
    // was released and one destroyed, which leaves 1.
    controller->spawnRound(0);
    EXPECT_EQ(controller->liveCount(TrafficCount::Vehicles), 1u);
    EXPECT_EQ(controller->currentVehicles, 1);
    // Never below zero, for an object that is not the controller's either.
    GameObject& stranger = object("Stranger", Vec3(0.f));
    controller->currentHumans = 0;
    EXPECT_FALSE(controller->countDown(stranger, TrafficCount::Humans));
    EXPECT_EQ(controller->currentHumans, 0);
    // A Ref turns empty when its object is destroyed, so it can be tested afterwards, where the
    // plain reference would dangle.
    Ref<GameObject> strangerRef = &stranger;
    controller->release(stranger);
    frames(1);
    EXPECT_FALSE(strangerRef) << "not the controller's: destroyed";
}

TEST_F(TrafficControllerTest, WithoutAPlayerNothingAppears) {
    make(5);
    // The ring is laid round the player, so without one there is no centre to spawn about, however
    // many frames pass.
    controller->player = nullptr;
    frames(30);
    EXPECT_EQ(controller->currentVehicles, 0);
}

TEST_F(TrafficControllerTest, LightsCycleGoWaitStopInTurnAndShowTheirLamps) {
    GameObject& junction = GameObject::create("Junction");
    auto& light = junction.addComponent<TrafficLight>();
    // One full cycle lasts 2 * (12 + 3) = 30 seconds: A goes and waits while B is stopped, then
    // the other way round.
    light.goSeconds = 12.f;
    light.waitSeconds = 3.f;
    RoadNode& a = object("A", Vec3(0.f)).addComponent<RoadNode>();
    RoadNode& b = object("B", Vec3(0.f)).addComponent<RoadNode>();
    light.phaseA.push_back(&a);
    light.phaseB.push_back(&b);
    LightHead head{&object("Go", Vec3(0.f)), &object("Wait", Vec3(0.f)), &object("Stop", Vec3(0.f))};
    light.headsA.push_back(head);
    struct Moment {
        float at;
        TrafficMode a, b;
    };
    float t = 0.f;
    // Each moment lies half a second after a change, at 0, 12, 15, 27 and 30 seconds, so a small
    // drift of the clock cannot tip the result. The last one shows the cycle starting over.
    for (const Moment m : {Moment{0.5f, TrafficMode::Go, TrafficMode::Stop},
                           Moment{12.5f, TrafficMode::Wait, TrafficMode::Stop},
                           Moment{15.5f, TrafficMode::Stop, TrafficMode::Go},
                           Moment{27.5f, TrafficMode::Stop, TrafficMode::Wait},
                           Moment{30.5f, TrafficMode::Go, TrafficMode::Stop}}) {
        // Frames since the previous moment at 0.02 s each, for instance (12.5 - 0.5) / 0.02 = 600.
        // Rounded, because cutting off a quotient just below a whole number would lose a frame.
        frames(static_cast<int>(std::lround((m.at - t) / 0.02f)));
        t = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_EQ(a.trafficMode, m.a);
        EXPECT_EQ(b.trafficMode, m.b);
        EXPECT_EQ(head.go->activeSelf(), m.a == TrafficMode::Go);
        EXPECT_EQ(head.wait->activeSelf(), m.a == TrafficMode::Wait);
        EXPECT_EQ(head.stop->activeSelf(), m.a == TrafficMode::Stop);
    }
}
