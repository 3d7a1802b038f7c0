#pragma once
// The open-world city as data: what the generator decides from a seed, before any object
// exists. The scene builder turns it into objects; the traffic kit reads the road layout to
// place its road nodes, junctions and traffic lights; tests compare layouts byte for byte.
//
// Frame: x east, z north, y up; the city's centre is the origin, the ground is y = 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

struct CityConfig {
    uint64_t seed = 1;
    // Blocks along x and z. Fewer than 3 leave no room for the park, the square and the
    // streets the missions and parked vehicles need; more than 40 build a city larger than
    // memory and the navigation mesh's tile grid allow.
    static constexpr int kMinBlocks = 3;
    static constexpr int kMaxBlocks = 40;
    int blocksX = 10;
    int blocksZ = 10;
    float blockSize = 44.f;  // a block between road edges, sidewalks included
    float roadWidth = 16.f;  // two lanes each way of 4 m
    float sidewalkWidth = 3.f;
    float minHeight = 8.f;
    float maxHeight = 60.f;
    // Raised when the generator changes what it makes from a seed (cached navigation meshes
    // are keyed on it).
    static constexpr int kGeneratorVersion = 1;
};

struct Box {
    bm::Vec3 center{0.f};
    bm::Vec3 size{1.f};
};

struct Building {
    Box box;      // sits on the ground: center.y = size.y / 2
    int palette;  // facade colour index
};

// A road between two junctions, along x or along z.
struct RoadSegment {
    bm::Vec3 from{0.f};  // centre line, junction centre to junction centre
    bm::Vec3 to{0.f};
    int lanesEachWay = 2;
    bool oneWay = false;  // then every lane runs from `from` to `to`
    float width = 16.f;
    int fromJunction = -1;
    int toJunction = -1;
};

struct Junction {
    bm::Vec3 position{0.f};
    std::vector<int> segments;  // roads that meet here
    bool trafficLights = false;
};

struct Crossing {
    bm::Vec3 position{0.f};
    bool alongX = true;  // the stripes cross a road that runs along x
    float length = 16.f;
};

struct Prop {
    enum class Kind { Lamp, Tree, Bench, Hydrant, Bin } kind = Kind::Lamp;
    bm::Vec3 position{0.f};
    float yaw = 0.f;
};

struct NamedSpot {
    std::string name;
    bm::Vec3 position{0.f};
    float yaw = 0.f;
};

struct CityLayout {
    CityConfig config;
    float halfExtent = 0.f;  // the city spans [-halfExtent, halfExtent] in x and z
    std::vector<Building> buildings;
    std::vector<Box> sidewalks;  // raised slabs around each block
    Box park;                    // a block of lawn, trees and paths
    Box square;                  // a paved block with the gift box
    std::vector<RoadSegment> roads;
    std::vector<Junction> junctions;
    std::vector<Crossing> crossings;
    std::vector<Prop> props;

    bm::Vec3 heroSpawn{0.f};
    std::array<bm::Vec3, 9> missionStarts{};
    std::vector<bm::Vec3> coins;
    std::vector<bm::Vec3> healthPacks;
    std::vector<NamedSpot> skins;  // reward pickups, named as the game expects
    std::vector<NamedSpot> heads;
    std::vector<NamedSpot> bracelets;
    std::vector<NamedSpot> vehicles;  // parked reward vehicles, index = vehicle number
    NamedSpot giftBox;
    NamedSpot giftBoxMarker;

    // A stable byte form of everything above (for determinism checks and cache keys).
    std::string serialize() const;
    uint64_t hash() const;
};

CityLayout generateCity(const CityConfig& config);

}  // namespace content
