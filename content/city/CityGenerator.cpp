/*
 * Builds a city layout from a config: a grid of blocks parted by roads, filled with buildings,
 * props, pickups, mission starts and parked vehicles. generateCity lays the blocks first, then the
 * roads, then everything placed on them. One random generator, seeded from the config, passes
 * through all these steps, so adding, removing or moving a draw changes what the later steps get.
 * serialize turns the finished layout into text, and hash reduces that text to one number for
 * comparing layouts.
 */
#include <algorithm>
#include <cstdio>

#include "content/city/CityLayout.h"
#include "engine/core/Random.h"

namespace content {

using bm::Rng;
using bm::Vec3;

namespace {

constexpr float kSidewalkHeight = 0.15f;
constexpr float kPickupHeight = 0.8f;

// The pickup names the trigger rules recognise, in index order. Index 0 of heads and
// bracelets is what the hero wears by default: its pickup carries a name no rule offers.
const char* const kSkinNames[] = {"Red", "LightBlue", "Green", "Blue", "Purple"};
const char* const kHeadNames[] = {"HeadPlain_", "White_", "HeadNok_", "Head_BW_", "Head_B_"};
const char* const kBraceletNames[] = {"Brac_Plain_", "Brac_BR_", "Brac_BBlue_", "Brac_Brown_",
                                      "Brac_yellow_"};
// The order matters: kTank and kHeli below are positions in this list, so a name inserted before
// them shifts both.
const char* const kVehicleNames[] = {
    "VanVehicle", "BlueCar",  "YellowCar",          "pliceCar",     "Taxi",        "Bike",
    "Tank",       "Heli",     "Lamborghini_Sports", "OrangeSports", "BlueSports",  "Trion_Nemesis",
    "RedSports",  "BrownCAr", "Mclaren-722",        "MiniCarNew",   "pliceCarNew", "TaxiNew"};
constexpr int kTank = 6, kHeli = 7;

// Turns block and road indices into world positions. It keeps a reference to the config, which
// must outlive it.
struct Grid {
    const CityConfig& c;
    // pitch must stay declared before half, because members are initialised in this order and half
    // is worked out from pitch. With 10 blocks of 60 m and 14 m roads, pitch is 74 and half is
    // 377, so roadX runs from -370 to 370.
    float pitch, half;
    explicit Grid(const CityConfig& config)
        : c(config),
          pitch(config.blockSize + config.roadWidth),
          half((config.blocksX * pitch + config.roadWidth) * 0.5f) {}
    float roadX(int i) const { return -half + c.roadWidth * 0.5f + i * pitch; }
    float roadZ(int j) const { return -half + c.roadWidth * 0.5f + j * pitch; }
    // The block between roads i..i+1 and j..j+1.
    Box block(int i, int j) const {
        // A block starts half a road's width past the centre line of the road before it.
        const float x0 = roadX(i) + c.roadWidth * 0.5f, z0 = roadZ(j) + c.roadWidth * 0.5f;
        return {{x0 + c.blockSize * 0.5f, kSidewalkHeight * 0.5f, z0 + c.blockSize * 0.5f},
                {c.blockSize, kSidewalkHeight, c.blockSize}};
    }
    // Row by row, with one more junction than blocks in a row: for 10 blocks, junction (3, 2) is 2
    // * 11 + 3 = 25. addRoads must push its junctions in this same order.
    int junction(int i, int j) const { return j * (c.blocksX + 1) + i; }
};

// A point on the sidewalk ring of a block, half a sidewalk in from its edge.
Vec3 sidewalkPoint(const Box& block, float sidewalk, Rng& rng) {
    // For a 60 m block with a 4 m sidewalk h is 28, the middle of the pavement; t then slides the
    // point along the side chosen below.
    const float h = block.size.x * 0.5f - sidewalk * 0.5f;
    const float t = rng.range(-h, h);
    Vec3 p = block.center;
    switch (rng.range(0, 4)) {
        case 0:
            p += Vec3(t, 0, -h);
            break;
        case 1:
            p += Vec3(t, 0, h);
            break;
        case 2:
            p += Vec3(-h, 0, t);
            break;
        default:
            p += Vec3(h, 0, t);
            break;
    }
    // Replaces the slab's centre height, so the pickup hangs 0.8 m over the pavement, at 0.95.
    p.y = kSidewalkHeight + kPickupHeight;
    return p;
}

void addBuildings(CityLayout& city, const Box& block, Rng& rng) {
    const CityConfig& c = city.config;
    // What is left inside the sidewalks. Only size.x is read, as blocks are square.
    const float inner = block.size.x - 2.f * c.sidewalkWidth;
    // One, two or four lots with a 2 m gap between them.
    const int split = rng.range(0, 3);
    // A split of 0 gives one lot, 1 gives two side by side along x, and 2 gives two by two.
    const int nx = split == 0 ? 1 : 2, nz = split == 2 ? 2 : 1;
    const float gap = 2.f;
    // The gaps come off before dividing: 52 m split in two leaves lots of (52 - 2) / 2 = 25 m.
    const float lotX = (inner - gap * (nx - 1)) / nx, lotZ = (inner - gap * (nz - 1)) / nz;
    const float x0 = block.center.x - inner * 0.5f, z0 = block.center.z - inner * 0.5f;
    for (int a = 0; a < nx; ++a)
        for (int b = 0; b < nz; ++b) {
            const float h = rng.range(c.minHeight, c.maxHeight);
            // One value comes off both sides while the centre stays put, so a building draws back
            // by up to 1.5 m at each edge and neighbours stand 2 to 5 m apart.
            const float shrink = rng.range(0.f, 3.f);  // vary the footprints a little
            Building bld;
            bld.box.size = Vec3(lotX - shrink, h, lotZ - shrink);
            bld.box.center = Vec3(x0 + lotX * 0.5f + a * (lotX + gap), kSidewalkHeight + h * 0.5f,
                                  z0 + lotZ * 0.5f + b * (lotZ + gap));
            bld.palette = rng.range(0, 6);
            city.buildings.push_back(bld);
        }
}

// Lays the junctions, picks the one-way streets, joins neighbouring junctions with road segments
// and finally adds lights and crossings. That last pass counts each junction's segments, so it has
// to follow all the add calls.
void addRoads(CityLayout& city, const Grid& g, Rng& rng) {
    const CityConfig& c = city.config;
    for (int j = 0; j <= c.blocksZ; ++j)
        for (int i = 0; i <= c.blocksX; ++i)
            city.junctions.push_back({Vec3(g.roadX(i), 0.f, g.roadZ(j)), {}, false});
    // A few whole streets run one way; the outer ring stays two-way so every corner has a way out.
    auto oneWayLine = [&](int line, int count) { return line > 0 && line < count && rng.range(0, 4) == 0; };
    // dirX holds one entry for each street running along x, indexed by j; dirZ does the same for
    // streets along z, indexed by i. The whole street shares its direction.
    std::vector<int> dirX(c.blocksZ + 1, 0), dirZ(c.blocksX + 1, 0);  // 0 two-way, +1/-1 one way
    for (int j = 0; j <= c.blocksZ; ++j)
        if (oneWayLine(j, c.blocksZ)) dirX[j] = rng.range(0, 2) ? 1 : -1;
    for (int i = 0; i <= c.blocksX; ++i)
        if (oneWayLine(i, c.blocksX)) dirZ[i] = rng.range(0, 2) ? 1 : -1;

    auto add = [&](int ja, int jb, int dir) {
        // Swapping the ends makes a one-way road run from its from end to its to end, so readers
        // need no separate sign.
        if (dir < 0) std::swap(ja, jb);
        RoadSegment r;
        r.from = city.junctions[ja].position;
        r.to = city.junctions[jb].position;
        r.fromJunction = ja;
        r.toJunction = jb;
        r.oneWay = dir != 0;
        r.lanesEachWay = 2;
        r.width = c.roadWidth;
        // Junctions refer to roads by index, which stays valid while the vector grows. Both ends
        // list the road.
        const int index = static_cast<int>(city.roads.size());
        city.roads.push_back(r);
        city.junctions[ja].segments.push_back(index);
        city.junctions[jb].segments.push_back(index);
    };
    // Streets along x take the first indices and those along z follow: a 10 x 10 city has 110 of
    // each.
    for (int j = 0; j <= c.blocksZ; ++j)
        for (int i = 0; i < c.blocksX; ++i) add(g.junction(i, j), g.junction(i + 1, j), dirX[j]);
    for (int i = 0; i <= c.blocksX; ++i)
        for (int j = 0; j < c.blocksZ; ++j) add(g.junction(i, j), g.junction(i, j + 1), dirZ[i]);

    for (auto& junction : city.junctions) {
        // Only junctions inside the grid have four segments; its edges have three and its corners
        // two, so these get no lights.
        junction.trafficLights = junction.segments.size() == 4;
        // A zebra crossing on every approach, just outside the junction box.
        for (int s : junction.segments) {
            const RoadSegment& r = city.roads[s];
            // Exact comparison works here because the road's ends were copied from the junctions'
            // positions.
            const Vec3 other = (r.from == junction.position) ? r.to : r.from;
            const Vec3 dir = glm::normalize(other - junction.position);
            Crossing x;
            // On a 14 m road this is 7 + 2.5 = 9.5 m from the junction's centre. Each road ends up
            // with two crossings, one near each end.
            x.position = junction.position + dir * (c.roadWidth * 0.5f + 2.5f);
            // Roads follow the axes, so dir.x is about 0 or 1 in size and 0.5 tells the two apart.
            x.alongX = std::fabs(dir.x) > 0.5f;
            x.length = c.roadWidth;
            city.crossings.push_back(x);
        }
    }
}

void addProps(CityLayout& city, const Box& block, bool park, Rng& rng) {
    // The line of lamps, 0.8 m in from the block's edge.
    const float h = block.size.x * 0.5f - 0.8f;
    if (park) {
        // Trees keep at least 4 m inside the line of lamps and the benches below 6 m; benches turn
        // in quarter circles.
        for (int k = 0; k < 24; ++k)
            city.props.push_back(
                {Prop::Kind::Tree,
                 block.center + Vec3(rng.range(-h + 4, h - 4), kSidewalkHeight, rng.range(-h + 4, h - 4)),
                 rng.range(0.f, 360.f)});
        for (int k = 0; k < 6; ++k)
            city.props.push_back(
                {Prop::Kind::Bench,
                 block.center + Vec3(rng.range(-h + 6, h - 6), kSidewalkHeight, rng.range(-h + 6, h - 6)),
                 static_cast<float>(rng.range(0, 4) * 90)});
    }
    // Street lamps along every edge, 20 m apart, and the odd hydrant or bin.
    for (float t = -h + 4.f; t <= h - 4.f; t += 20.f) {
        // With yaw measured as in parkVehicles (0 along +z, 90 along +x), the four rows are turned
        // towards the block's middle. A 60 m block has h 29.2, so t takes -25.2, -5.2 and 14.8:
        // three lamps a side.
        city.props.push_back({Prop::Kind::Lamp, block.center + Vec3(t, kSidewalkHeight, -h), 0.f});
        city.props.push_back({Prop::Kind::Lamp, block.center + Vec3(t, kSidewalkHeight, h), 180.f});
        city.props.push_back({Prop::Kind::Lamp, block.center + Vec3(-h, kSidewalkHeight, t), 90.f});
        city.props.push_back({Prop::Kind::Lamp, block.center + Vec3(h, kSidewalkHeight, t), 270.f});
    }
    // One value in three places a hydrant, and a second draw decides the bin near the opposite
    // corner.
    if (rng.range(0, 3) == 0)
        city.props.push_back({Prop::Kind::Hydrant, block.center + Vec3(-h, kSidewalkHeight, -h + 2), 0.f});
    if (rng.range(0, 3) == 0)
        city.props.push_back({Prop::Kind::Bin, block.center + Vec3(h, kSidewalkHeight, h - 2), 0.f});
}

// Parks the named vehicles along straight road sections, at the kerb, facing along the road.
void parkVehicles(CityLayout& city, Rng& rng) {
    // The distance from the centre line to a parked vehicle's middle, 1.6 m in from the road's
    // edge: 5.4 m on a 14 m road.
    const float kerb = city.config.roadWidth * 0.5f - 1.6f;
    std::vector<int> used;
    for (int v = 0; v < static_cast<int>(std::size(kVehicleNames)); ++v) {
        NamedSpot spot;
        spot.name = kVehicleNames[v];
        if (v == kTank || v == kHeli) {
            // Too big for the kerb: the tank waits in the park, the helicopter on the square.
            const Box& area = v == kTank ? city.park : city.square;
            spot.position = area.center + Vec3(v == kTank ? -8.f : 8.f, kSidewalkHeight, 0.f);
            spot.yaw = 0.f;
        } else {
            // A road each, drawn at random; a few redraws at most, then the first free road,
            // so the loop ends whatever the city's size.
            const int roads = static_cast<int>(city.roads.size());
            // Once every road is taken the remaining kerb vehicles are left out, so city.vehicles
            // can be shorter than the list of names. The tank and the helicopter need no road and
            // are still placed.
            if (static_cast<int>(used.size()) >= roads) continue;
            const auto taken = [&](int road) {
                return std::find(used.begin(), used.end(), road) != used.end();
            };
            int s = rng.range(0, roads);
            for (int redraw = 0; taken(s) && redraw < 64; ++redraw) s = rng.range(0, roads);
            if (taken(s)) {
                // This search ends because used holds fewer entries than there are roads, so at
                // least one is free.
                s = 0;
                while (taken(s)) ++s;
            }
            used.push_back(s);
            const RoadSegment& r = city.roads[s];
            const Vec3 dir = glm::normalize(r.to - r.from);
            // The right-hand side when looking along the road: for a road towards +z it is +x.
            const Vec3 right(dir.z, 0.f, -dir.x);
            // Staying between 35% and 65% of the way along keeps the vehicle clear of the
            // junctions and their crossings.
            spot.position = glm::mix(r.from, r.to, rng.range(0.35f, 0.65f)) + right * kerb;
            spot.position.y = 0.f;
            // A road towards +z gives yaw 0 and one towards +x gives 90.
            spot.yaw = std::atan2(dir.x, dir.z) * bm::kRad2Deg;
        }
        city.vehicles.push_back(spot);
    }
}

}  // namespace

// Works on a clamped copy of the request and stores that copy in the layout, so city.config can
// differ from what the caller asked for.
CityLayout generateCity(const CityConfig& requested) {
    CityConfig config = requested;
    config.blocksX = std::clamp(config.blocksX, CityConfig::kMinBlocks, CityConfig::kMaxBlocks);
    config.blocksZ = std::clamp(config.blocksZ, CityConfig::kMinBlocks, CityConfig::kMaxBlocks);
    CityLayout city;
    city.config = config;
    Rng rng(config.seed);
    const Grid g(config);
    city.halfExtent = g.half;

    // The park and the square sit side by side near the middle.
    const int parkI = config.blocksX / 2 - 1 + rng.range(0, 2),
              parkJ = config.blocksZ / 2 - 1 + rng.range(0, 2);
    // For 10 blocks the park's column is 4 or 5 and the square's is the next one, in the same row.
    const int squareI = parkI + 1, squareJ = parkJ;
    std::vector<Box> streetBlocks;
    for (int j = 0; j < config.blocksZ; ++j)
        for (int i = 0; i < config.blocksX; ++i) {
            const Box b = g.block(i, j);
            city.sidewalks.push_back(b);
            if (i == parkI && j == parkJ) {
                city.park = b;
                addProps(city, b, true, rng);
            } else if (i == squareI && j == squareJ) {
                city.square = b;
                addProps(city, b, false, rng);
            } else {
                addBuildings(city, b, rng);
                addProps(city, b, false, rng);
                // The park and the square stay out of this list, so mission starts and pickups
                // land only on blocks with buildings.
                streetBlocks.push_back(b);
            }
        }
    addRoads(city, g, rng);

    const float top = kSidewalkHeight + kPickupHeight;
    city.heroSpawn = city.square.center + Vec3(0.f, kSidewalkHeight, -config.blockSize * 0.25f);
    city.giftBoxMarker = {"MyGiftPos", city.square.center + Vec3(0.f, top, 6.f), 0.f};
    city.giftBox = {"Gift_Box", city.giftBoxMarker.position, 0.f};

    // Mission start points in nine different blocks, spread over the city.
    std::vector<int> order(streetBlocks.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    // A Fisher-Yates shuffle: each place from the end swaps with a random one at or before it, so
    // every index still appears exactly once.
    for (size_t k = order.size(); k > 1; --k)
        std::swap(order[k - 1], order[static_cast<size_t>(rng.range(0, int(k)))]);
    // Walking the shuffled order keeps the blocks different; with fewer than nine street blocks
    // the modulo starts over and reuses them.
    for (int m = 0; m < 9; ++m)
        city.missionStarts[m] =
            sidewalkPoint(streetBlocks[order[m % order.size()]], config.sidewalkWidth, rng);

    auto anyBlock = [&]() -> const Box& {
        return streetBlocks[rng.range(0, static_cast<int>(streetBlocks.size()))];
    };
    // Each coin draws its block afresh, so one block can hold several, as with the pickups below.
    for (int k = 0; k < 60; ++k) city.coins.push_back(sidewalkPoint(anyBlock(), config.sidewalkWidth, rng));
    for (int k = 0; k < 12; ++k)
        city.healthPacks.push_back(sidewalkPoint(anyBlock(), config.sidewalkWidth, rng));
    for (const char* n : kSkinNames)
        city.skins.push_back({n, sidewalkPoint(anyBlock(), config.sidewalkWidth, rng), 0.f});
    for (const char* n : kHeadNames)
        city.heads.push_back({n, sidewalkPoint(anyBlock(), config.sidewalkWidth, rng), 0.f});
    for (const char* n : kBraceletNames)
        city.bracelets.push_back({n, sidewalkPoint(anyBlock(), config.sidewalkWidth, rng), 0.f});
    // Needs the roads, the park and the square, so it comes after all of them.
    parkVehicles(city, rng);
    return city;
}

// Writes the layout in a fixed order. Changing the order, the number format or the fields changes
// the hash of every city. Some fields are not written, such as road widths and crossing lengths,
// so a change in those alone goes unnoticed.
std::string CityLayout::serialize() const {
    std::string out;
    char buf[96];
    auto num = [&](float v) {
        // Four decimals hide differences too small to change the rounded text. The longest finite
        // float takes 46 characters here, so buf has room.
        std::snprintf(buf, sizeof buf, "%.4f,", static_cast<double>(v));
        out += buf;
    };
    auto vec = [&](Vec3 v) {
        num(v.x);
        num(v.y);
        num(v.z);
    };
    auto box = [&](const Box& b) {
        vec(b.center);
        vec(b.size);
    };
    // The version is part of the text, so raising it changes the hash even when the layout stays
    // the same.
    out += "v" + std::to_string(CityConfig::kGeneratorVersion) + ";seed" + std::to_string(config.seed) + ";";
    for (auto& b : buildings) box(b.box), out += std::to_string(b.palette) + ";";
    for (auto& s : sidewalks) box(s);
    box(park);
    box(square);
    // The mark tells one-way from two-way; the direction shows in the order of the two ends.
    for (auto& r : roads) vec(r.from), vec(r.to), out += r.oneWay ? "o;" : "t;";
    for (auto& j : junctions) vec(j.position), out += j.trafficLights ? "L;" : "-;";
    for (auto& c : crossings) vec(c.position);
    for (auto& p : props) vec(p.position), num(p.yaw), out += std::to_string(static_cast<int>(p.kind)) + ";";
    vec(heroSpawn);
    for (auto& m : missionStarts) vec(m);
    for (auto& c : coins) vec(c);
    for (auto& h : healthPacks) vec(h);
    for (auto* list : {&skins, &heads, &bracelets, &vehicles})
        for (auto& s : *list) out += s.name + ":", vec(s.position), num(s.yaw);
    out += giftBox.name + ":", vec(giftBox.position);
    return out;
}

uint64_t CityLayout::hash() const {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a
    // Each byte is XORed in before the multiplication, so the order of the text counts. The
    // unsigned product wraps at 64 bits by design of the language.
    for (unsigned char c : serialize()) h = (h ^ c) * 1099511628211ULL;
    return h;
}

}  // namespace content
