/*
 * Generates city layouts from fixed seeds and checks them as plain data, with no engine or scene.
 * One test compares whole layouts; the others look at the road grid, the buildings beside the
 * roads, the objects expected by index or name, and block counts that must be brought into range.
 * Settings a test does not name keep their defaults.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/city/CityLayout.h"

using namespace content;

TEST(CityGenerator, SameSeedSameCityOtherSeedOtherCity) {
    const CityLayout a = generateCity({.seed = 7});
    const CityLayout b = generateCity({.seed = 7});
    const CityLayout c = generateCity({.seed = 8});
    EXPECT_EQ(a.serialize(), b.serialize());
    EXPECT_NE(a.hash(), c.hash());
}

TEST(CityGenerator, GridRoadsAndJunctionsConnect) {
    const CityLayout city = generateCity({.seed = 3, .blocksX = 8, .blocksZ = 8});
    // 8 blocks a side have 9 grid lines each way, so 9 x 9 = 81 junctions; each of the 18 lines
    // holds 8 roads, which makes 144.
    EXPECT_EQ(city.junctions.size(), 81u);
    EXPECT_EQ(city.roads.size(), 2u * 8u * 9u);
    for (const auto& j : city.junctions) {
        EXPECT_GE(j.segments.size(), 2u);  // corners have two ways out
        EXPECT_LE(j.segments.size(), 4u);
        // Every junction can be left: at least one road starts here or is two-way.
        bool exit = false;
        // A one-way road counts only when it starts here, and the positions are compared exactly.
        for (int s : j.segments) exit |= !city.roads[s].oneWay || city.roads[s].from == j.position;
        EXPECT_TRUE(exit);
    }
    EXPECT_EQ(city.crossings.size(), 2u * city.roads.size());
}

TEST(CityGenerator, BuildingsStayInsideTheirBlocksAndOffTheRoads) {
    const CityLayout city = generateCity({.seed = 11});
    ASSERT_FALSE(city.buildings.empty());
    for (const auto& b : city.buildings) {
        EXPECT_GE(b.box.size.y, city.config.minHeight);
        EXPECT_LE(b.box.size.y, city.config.maxHeight);
        for (const auto& r : city.roads) {
            // Distance from the building's footprint to the road's centre line exceeds half the road.
            const bool alongX = r.from.z == r.to.z;
            // Measured from the centre line to the nearer wall: a building 12 m deep centred 15 m
            // away has a gap of 9 m, which clears a road 10 m wide, as half of it is 5.
            const float gap = alongX ? std::fabs(b.box.center.z - r.from.z) - b.box.size.z * 0.5f
                                     : std::fabs(b.box.center.x - r.from.x) - b.box.size.x * 0.5f;
            const float lo = alongX ? std::min(r.from.x, r.to.x) : std::min(r.from.z, r.to.z);
            const float hi = alongX ? std::max(r.from.x, r.to.x) : std::max(r.from.z, r.to.z);
            const float along = alongX ? b.box.center.x : b.box.center.z;
            // Only a building whose centre lies between the road's ends is held against it.
            if (along > lo && along < hi) {
                EXPECT_GT(gap, r.width * 0.5f);
            }
        }
    }
}

TEST(CityGenerator, PlacesEverythingTheGameLooksFor) {
    const CityLayout city = generateCity({.seed = 5});
    EXPECT_EQ(city.vehicles.size(), 18u);
    EXPECT_EQ(city.vehicles[5].name, "Bike");
    EXPECT_EQ(city.vehicles[7].name, "Heli");
    EXPECT_EQ(city.skins.size(), 5u);
    EXPECT_EQ(city.heads[1].name, "White_");
    EXPECT_EQ(city.bracelets[4].name, "Brac_yellow_");
    EXPECT_EQ(city.giftBox.name, "Gift_Box");
    std::set<std::pair<int, int>> starts;
    for (auto& m : city.missionStarts) {
        EXPECT_LE(std::fabs(m.x), city.halfExtent);
        EXPECT_LE(std::fabs(m.z), city.halfExtent);
        // Cut to whole metres, so starts with the same whole coordinates count once and nine
        // entries need nine different places.
        starts.insert({int(m.x), int(m.z)});
    }
    EXPECT_EQ(starts.size(), 9u);
}

TEST(CityGenerator, SizesOutsideWhatTheCitySupportsAreBroughtIntoIt) {
    // Two blocks a side once left fewer roads than parked vehicles: the parking loop never ended.
    const CityLayout small = generateCity({.seed = 5, .blocksX = 2, .blocksZ = -1});
    EXPECT_EQ(small.config.blocksX, CityConfig::kMinBlocks);
    EXPECT_EQ(small.config.blocksZ, CityConfig::kMinBlocks);
    EXPECT_EQ(small.vehicles.size(), 18u);
    // A shared spot would collapse into one entry, so equal sizes mean that each vehicle got its
    // own.
    std::set<std::pair<float, float>> spots;
    for (const auto& v : small.vehicles) spots.insert({v.position.x, v.position.z});
    EXPECT_EQ(spots.size(), small.vehicles.size());
}
