// Who may enter a junction: vehicles from the way already inside follow each other in, any
// other way waits until they are out; one gone, put away or inside too long keeps nobody out.
#include <gtest/gtest.h>

#include "kits/traffic/JunctionOccupancy.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace bm;
using namespace bm::traffic;

namespace {

// Has no behaviour of its own; it gives the junction a component to tell one vehicle from another.
struct Driver : Behaviour {};

struct JunctionOccupancyTest : test::PhysicsFixture {
    Driver& vehicle(const std::string& name) { return object(name, Vec3(0.f)).addComponent<Driver>(); }
    // Vehicles and ways all stand at the origin, so the answers cannot come from positions, just
    // from which way a vehicle names and when it asks.
    Transform& way(const std::string& name) { return object(name, Vec3(0.f)).transform(); }
};

}  // namespace

TEST_F(JunctionOccupancyTest, OneWayAtATimeAndOutMeansOut) {
    JunctionOccupancy junction;
    Transform& north = way("North");
    Transform& east = way("East");
    Driver& first = vehicle("First");
    Driver& second = vehicle("Second");
    Driver& crossing = vehicle("Crossing");
    EXPECT_TRUE(junction.enter(first, north, 0.f));
    EXPECT_TRUE(junction.enter(second, north, 1.f)) << "the same way follows in";
    EXPECT_TRUE(junction.enter(first, north, 2.f)) << "and asking again keeps its place";
    EXPECT_FALSE(junction.enter(crossing, east, 2.f)) << "another way waits";
    // The second vehicle is still inside, so the north way keeps the junction after the first has
    // left.
    junction.leave(first);
    EXPECT_FALSE(junction.enter(crossing, east, 3.f));
    junction.leave(second);
    junction.leave(second);  // twice is harmless
    EXPECT_TRUE(junction.enter(crossing, east, 4.f));
    // The roles are now swapped: east holds the junction and north waits. The refused vehicle is
    // not counted as inside.
    EXPECT_FALSE(junction.enter(first, north, 4.f));
    EXPECT_EQ(junction.inside(4.f), 1u);
}

TEST_F(JunctionOccupancyTest, AVehicleGoneOrInsideTooLongKeepsNobodyOut) {
    struct Case {
        const char* what;
        int gone;  // 0: destroyed, 1: put away (inactive), 2: inside past the limit
    };
    for (const Case& c : {Case{"destroyed", 0}, Case{"put away", 1}, Case{"stuck inside", 2}}) {
        SCOPED_TRACE(c.what);
        JunctionOccupancy junction;
        junction.limit = 20.f;
        Transform& north = way("North");
        Transform& east = way("East");
        Driver& inside = vehicle("Inside");
        Driver& waiting = vehicle("Waiting");
        ASSERT_TRUE(junction.enter(inside, north, 0.f));
        float now = 1.f;
        if (c.gone == 0) {
            destroy(inside.gameObject());
            frames(1);
        } else if (c.gone == 1) {
            inside.gameObject().setActive(false);
        } else {
            // Entered at 0 with a limit of 20: at 19 the vehicle still blocks, at 20.5 it no
            // longer does, although it never called leave().
            EXPECT_FALSE(junction.enter(waiting, east, 19.f));
            now = 20.5f;
        }
        EXPECT_TRUE(junction.enter(waiting, east, now));
        // Empties the scene, so that objects of the same names do not pile up from case to case.
        for (GameObject* o : engine.scenes().activeScene().rootObjects()) destroy(*o);
        frames(1);
    }
}
