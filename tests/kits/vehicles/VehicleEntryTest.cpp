// Getting into and out of vehicles: which vehicle, side and door the kit takes, when the
// driving flag is set, and that repeated calls change nothing.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleComponents.h"
#include "kits/vehicles/VehicleEntry.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using namespace bm::vehicles;

namespace {

struct TestCar : VehicleComponents {};
struct TestBike : VehicleComponents {
    bool isBike() const override { return true; }
};

// The hero starts at z = -10, out of reach of the vehicle that vehicle() builds at the origin, so
// there is nothing to get into until standAt() moves him.
struct VehicleEntryTest : test::PhysicsFixture {
    ControlManager* manager = nullptr;
    VehicleEntry* entry = nullptr;
    VehicleComponents* car = nullptr;

    void SetUp() override {
        ground();
        manager = &GameObject::create("ControlManager").addComponent<ControlManager>();
        manager->controlMode = ControlMode::Touch;
        GameObject& hero = object("Hero", Vec3(0.f, 0.f, -10.f));
        hero.addComponent<Rigidbody>();
        auto& capsule = hero.addComponent<CapsuleCollider>();
        capsule.setCenter({0.f, 0.9f, 0.f});
        entry = &hero.addComponent<VehicleEntry>();
    }

    // A vehicle at the origin: volumes left and right, a door on each side, a seat.
    VehicleComponents& vehicle(const std::string& name, bool bike) {
        GameObject& root = object(name, Vec3(0.f));
        auto& body = root.addComponent<Rigidbody>();
        // A kinematic body is not moved by gravity or contacts, so the vehicle stays where
        // standAt() expects its volumes.
        body.setIsKinematic(true);
        root.addComponent<BoxCollider>().setSize({1.8f, 1.2f, 4.f});
        car = bike ? static_cast<VehicleComponents*>(&root.addComponent<TestBike>())
                   : &root.addComponent<TestCar>();
        for (const bool second : {false, true}) {
            const char* tag = second ? "HandleTrigger1" : "HandleTrigger";
            GameObject& v = object(tag, Vec3(second ? 2.f : -2.f, 1.f, 0.f));
            v.setTag(tag);
            v.transform().setParent(&root.transform(), true);
            auto& c = v.addComponent<BoxCollider>();
            // 1.5 m wide around x = -2 or 2, the volume spans 1.25 to 2.75 m from the centre line:
            // clear of the body, whose side is at 0.9, with standAt() putting the hero in its
            // middle.
            c.setSize({1.5f, 2.f, 2.f});
            c.setIsTrigger(true);
            GameObject& door = object(second ? "Door1" : "Door", Vec3(second ? 0.9f : -0.9f, 0.5f, 0.8f));
            door.transform().setParent(&root.transform(), true);
            (second ? car->handleTrigger1 : car->handleTrigger) = &v;
            (second ? car->door1 : car->door) = &door.transform();
        }
        GameObject& seat = object("sitPoint", Vec3(-0.4f, 0.1f, 0.f));
        seat.transform().setParent(&root.transform(), true);
        car->sitPoint = &seat.transform();
        return *car;
    }

    // Moves the hero straight into one volume, then steps a few frames so that physics can report
    // the overlap before a test asks for the candidate.
    void standAt(bool secondSide) {
        entry->transform().setPosition(Vec3(secondSide ? 2.f : -2.f, 0.f, 0.f));
        frames(3);
    }
    // Frames until the hero is seated or on foot again; the largest door yaws on the way.
    float doorYaw[2] = {0.f, 0.f};
    // The limit ends the loop when the state is never reached; the caller must therefore check the
    // state itself. Each door keeps its signed yaw of the greatest size: deltaAngle turns 315
    // degrees into -45, so the two swing directions stay apart. The values carry over from call to
    // call until a test resets them.
    void runUntil(VehicleEntry::State state, int limit = 200) {
        for (int i = 0; i < limit && entry->state() != state; ++i) {
            frames(1);
            for (int d = 0; d < 2; ++d)
                if (Transform* door = d ? car->door1.get() : car->door.get())
                    if (std::fabs(Mathf::deltaAngle(0.f, door->localEulerAngles().y)) > std::fabs(doorYaw[d]))
                        doorYaw[d] = Mathf::deltaAngle(0.f, door->localEulerAngles().y);
        }
    }
};

}  // namespace

// Walks one hero through every kind of vehicle, with a new vehicle for each case. The root's name
// varies, with and without the "(Clone)" that a copied object carries, and so does the side he
// stands on.
TEST_F(VehicleEntryTest, TakesTheKindByNameAndTheSideAndDoorItStandsAt) {
    struct Case {
        const char* root;
        bool bike;
        VehicleKind kind;
        bool secondSide;
    };
    const Case cases[] = {
        {"BlueCar", false, VehicleKind::Car, false},
        {"BlueCar", false, VehicleKind::Car, true},
        {"Bike", true, VehicleKind::Bike, true},
        {"Tank", false, VehicleKind::Tank, false},
        {"TankMobile(Clone)", false, VehicleKind::Tank, true},
        {"Helicopter", false, VehicleKind::Helicopter, false},
        {"Helicopter(Clone)", false, VehicleKind::Helicopter, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + (c.secondSide ? " from the second side" : ""));
        VehicleComponents& v = vehicle(c.root, c.bike);
        standAt(c.secondSide);
        ASSERT_EQ(entry->candidate(), &v);
        EXPECT_TRUE(manager->getInButton == nullptr || manager->getInButton->activeSelf());
        // runUntil() replaces a yaw only by a larger one, so the swing of the previous case would
        // otherwise still count.
        doorYaw[0] = doorYaw[1] = 0.f;
        manager->getIn();
        runUntil(VehicleEntry::State::Seated);
        ASSERT_TRUE(entry->seated());
        EXPECT_EQ(entry->vehicle(), &v);
        EXPECT_EQ(entry->kind(), c.kind);
        EXPECT_EQ(entry->secondSide(), c.secondSide);
        // The door of the side entered swings out and shuts again; the other stays; a bike has none.
        const float opened = c.bike ? 0.f : c.secondSide ? -45.f : 45.f;
        // From the second side, for example, doorYaw[1] must reach about -45 while doorYaw[0]
        // stays at 0.
        EXPECT_NEAR(doorYaw[c.secondSide ? 1 : 0], opened, 1.f);
        EXPECT_NEAR(doorYaw[c.secondSide ? 0 : 1], 0.f, 0.01f);
        EXPECT_NEAR(Mathf::deltaAngle(0.f, (c.secondSide ? v.door1 : v.door)->localEulerAngles().y), 0.f,
                    0.5f);
        manager->getOut();
        runUntil(VehicleEntry::State::OnFoot);
        ASSERT_EQ(entry->state(), VehicleEntry::State::OnFoot);
        // The next case builds its vehicle at the same place, so this one has to be gone first;
        // the frame lets the destruction take effect.
        destroy(v.gameObject());
        frames(1);
    }
}

// Makes the whole trip twice and then gets in once more, so state left over from one trip would
// show in the next. Calls are doubled at each stage: while getting in, when seated, while getting
// out and on foot.
TEST_F(VehicleEntryTest, TheDrivingFlagWaitsForTheSeatAndRepeatedCallsChangeNothing) {
    VehicleComponents& v = vehicle("BlueCar", false);
    auto& body = *entry->getComponent<Rigidbody>();
    int seatedReports = 0;
    manager->onSeatedChanged = [&] { ++seatedReports; };
    manager->getIn();  // nowhere near a volume
    EXPECT_EQ(entry->state(), VehicleEntry::State::OnFoot);
    standAt(false);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        manager->getIn();
        // A second call on the way in must neither restart the entry nor cancel it.
        manager->getIn();
        EXPECT_EQ(entry->state(), VehicleEntry::State::GettingIn);
        EXPECT_FALSE(manager->driving) << "still on his feet";
        runUntil(VehicleEntry::State::Seated);
        EXPECT_TRUE(manager->driving);
        EXPECT_FALSE(v.driving) << "the NPC driver was pulled out";
        // While seated the hero is carried, not simulated: his body is kinematic and his capsule
        // is off. Both must be restored when he is on foot, or he would stay frozen or without
        // collision.
        EXPECT_TRUE(body.isKinematic());
        EXPECT_FALSE(entry->getComponent<CapsuleCollider>()->enabled());
        manager->getIn();
        EXPECT_TRUE(entry->seated());
        manager->getOut();
        manager->getOut();
        EXPECT_TRUE(manager->driving) << "until he stands beside it";
        runUntil(VehicleEntry::State::OnFoot);
        EXPECT_FALSE(manager->driving);
        EXPECT_FALSE(body.isKinematic());
        EXPECT_TRUE(entry->getComponent<CapsuleCollider>()->enabled());
        manager->getOut();
        EXPECT_EQ(entry->state(), VehicleEntry::State::OnFoot);
        // The next round does not call standAt() again. It works because he was set down within
        // reach of the vehicle, and these frames give the overlap time to be noticed.
        frames(5);
    }
    manager->getIn();
    runUntil(VehicleEntry::State::Seated);
    EXPECT_TRUE(entry->seated());
    EXPECT_EQ(seatedReports, 5);  // in, out, in, out, in: once each
    // The hero's own origin, not his capsule's centre, is what sits on the seat point.
    EXPECT_NEAR(Vector3::distance(entry->transform().position(), v.sitPoint->position()), 0.f, 0.01f);
}

// Here the ride ends without getOut(): the entry has to notice that its vehicle is gone and undo
// the seated state by itself.
TEST_F(VehicleEntryTest, AVehicleDestroyedWithTheHeroInsidePutsHimDown) {
    VehicleComponents& v = vehicle("BlueCar", false);
    standAt(true);
    manager->getIn();
    runUntil(VehicleEntry::State::Seated);
    ASSERT_TRUE(entry->seated());
    destroy(v.gameObject());
    frames(2);
    EXPECT_EQ(entry->state(), VehicleEntry::State::OnFoot);
    EXPECT_FALSE(manager->driving);
    // The hero must not be destroyed along with the vehicle he sat in.
    EXPECT_FALSE(entry->gameObject().isDestroying());
    EXPECT_FALSE(entry->getComponent<Rigidbody>()->isKinematic());
}

// The interval sets on which of the component's physics steps the driver is handled. With 3 it is
// the third step; 0 and -2 are no usable intervals and behave like 1, so he is handled on the
// first.
TEST_F(VehicleEntryTest, TheThrownOutDriverIsHandledOnTheComponentsOwnSteps) {
    struct Case {
        int interval;
        long long step;  // the first step of the component that handles him
    };
    for (const Case c : {Case{3, 3}, Case{0, 1}, Case{-2, 1}, Case{1, 1}}) {
        SCOPED_TRACE(c.interval);
        VehicleComponents& v = vehicle("BlueCar", false);
        v.interval = c.interval;
        v.deathSoundClips = {SoundSynth::click()};
        GameObject& person = object("Driver", v.sitPoint->position());
        person.transform().setParent(&v.transform(), true);
        person.addComponent<AudioSource>().playOnAwake = false;
        auto& limb = person.addComponent<Rigidbody>();
        // The kinematic limb and the disabled collider are the state of a seated driver. Starting
        // from it, the checks below can show that both were switched over when he was thrown out.
        limb.setIsKinematic(true);
        auto& c1 = person.addComponent<BoxCollider>();
        c1.setEnabled(false);
        v.driver = &person.transform();
        v.driving = false;  // the hero has just pulled him out
        // Taken before the first frame, so the difference is the number of steps until the
        // component lets go of its driver. The cap of 10 in the loop ends it if that never
        // happens.
        const long long before = v.physicsSteps();
        while (v.driver && v.physicsSteps() - before < 10) frames(1);
        EXPECT_EQ(v.physicsSteps() - before, c.step);
        EXPECT_FALSE(limb.isKinematic());
        EXPECT_TRUE(c1.enabled());
        EXPECT_EQ(person.transform().parent(), nullptr);
        // He is put at the first side's volume; the tolerance leaves room for the start of his
        // fall.
        EXPECT_NEAR(Vector3::distance(person.transform().position(), v.handleTrigger->transform().position()),
                    0.f, 0.3f);
        // A Ref tests false once its object is destroyed, where a plain pointer would dangle.
        const Ref<GameObject> thrown = &person;
        // At 0.02 s a frame this makes 0.48 s, just short of the half second; the two frames below
        // bring it to 0.52 s.
        frames(24);
        EXPECT_TRUE(thrown) << "still falling";
        frames(2);
        EXPECT_FALSE(thrown) << "gone half a second later";
        destroy(v.gameObject());
        frames(1);
    }
}
