#include "content/world/CityBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/world/DaylightSky.h"
#include "content/world/GameLayers.h"
#include "content/world/RoadMarkings.h"
#include "content/world/SceneParts.h"
#include "engine/core/SlicedBuild.h"
#include "engine/core/Str.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/chase/ChaseObstacle.h"

namespace content {

using namespace bm;
using parts::Pose;

namespace {

constexpr float kGroundMargin = 400.f;  // open land around the city, lost in the fog

// Facades repeat by world size: one texture is 12 m square, four windows across and four
// floors high above a ground floor of shop fronts (its lowest quarter, kGroundFloor high).
constexpr float kFacadeTile = 12.f;
constexpr float kGroundFloor = 4.5f;
constexpr int kFacadeSize = 128;
constexpr int kFacadeStyles = 3;

enum class FacadePart { Wall, Window, LitWindow, Frame, ShopGlass, Door, Awning };

// What a texel of a facade shows, for one of three window styles (square, tall, office
// bands). Both the facade and its night lights are painted from it, so the windows lit at
// night are the ones drawn lit by day.
FacadePart facadePart(int style, int x, int y) {
    constexpr int cell = kFacadeSize / 4, floorRows = 24, windowsHeight = floorRows * 4;
    const int cx = x % cell, column = x / cell;
    if (y >= windowsHeight) {
        // The shop floor: an awning stripe, then shop windows with a door in the second bay.
        const int sy = y - windowsHeight;
        if (sy < 4) return (x / 8) % 2 ? FacadePart::Awning : FacadePart::Frame;
        if (sy >= 8 && cx >= 3 && cx < cell - 3)
            return column == 1 && cx >= 10 && cx < 22 ? FacadePart::Door : FacadePart::ShopGlass;
        return FacadePart::Wall;
    }
    const int cy = y % floorRows, floor = y / floorRows;
    bool window = false;
    switch (style) {
        case 0:
            window = cx >= 9 && cx < 23 && cy >= 6 && cy < 18;
            break;
        case 1:
            window = cx >= 11 && cx < 21 && cy >= 3 && cy < 20;
            break;
        default:
            window = cy >= 7 && cy < 17 && cx != 0 && cx != cell - 1;
            break;
    }
    if (window && style != 2 && cx == 16) return FacadePart::Frame;  // the mullion
    if (window) return (column * 5 + floor * 3 + style) % 7 == 0 ? FacadePart::LitWindow : FacadePart::Window;
    if (cy >= 18 && cy < 20 && style == 0 && cx >= 8 && cx < 24) return FacadePart::Frame;  // the sill
    return FacadePart::Wall;
}

// The facade by day; the wall colour comes from the material.
std::shared_ptr<Texture> facadeTexture(int style) {
    auto t = std::make_shared<Texture>(kFacadeSize, kFacadeSize);
    const Vec4 awning[] = {{0.75f, 0.2f, 0.18f, 1.f}, {0.2f, 0.45f, 0.3f, 1.f}, {0.2f, 0.3f, 0.6f, 1.f}};
    for (int y = 0; y < kFacadeSize; ++y)
        for (int x = 0; x < kFacadeSize; ++x) {
            Vec4 c(1.f);
            switch (facadePart(style, x, y)) {
                case FacadePart::Wall:
                    break;
                case FacadePart::Window:
                    c = Vec4(0.32f, 0.38f, 0.46f, 1.f);
                    break;
                case FacadePart::LitWindow:
                    c = Vec4(0.96f, 0.88f, 0.62f, 1.f);
                    break;
                case FacadePart::Frame:
                    c = Vec4(0.82f, 0.82f, 0.8f, 1.f);
                    break;
                case FacadePart::ShopGlass:
                    c = Vec4(0.28f, 0.36f, 0.42f, 1.f);
                    break;
                case FacadePart::Door:
                    c = Vec4(0.2f, 0.16f, 0.12f, 1.f);
                    break;
                case FacadePart::Awning:
                    c = awning[style % 3];
                    break;
            }
            t->setPixel(x, y, c);
        }
    t->touch();
    t->name = "Facade" + std::to_string(style);
    t->anisotropy = 8.f;  // walls are mostly seen at a grazing angle down the street
    return t;
}

// The facade's light of its own at night: the lit windows full, the shop windows dimmer,
// the rest black.
std::shared_ptr<Texture> facadeLightsTexture(int style) {
    auto t = std::make_shared<Texture>(kFacadeSize, kFacadeSize);
    for (int y = 0; y < kFacadeSize; ++y)
        for (int x = 0; x < kFacadeSize; ++x) {
            const FacadePart part = facadePart(style, x, y);
            const float k = part == FacadePart::LitWindow ? 1.f : part == FacadePart::ShopGlass ? 0.6f : 0.f;
            t->setPixel(x, y, Vec4(k, k, k, 1.f));
        }
    t->touch();
    t->name = "FacadeLights" + std::to_string(style);
    t->anisotropy = 8.f;
    return t;
}

// A soft round pool of lamp light: bright in the middle, gone at the edge.
std::shared_ptr<Texture> lightPoolTexture() {
    constexpr int n = 32;
    auto t = std::make_shared<Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2.f - 1.f;
            const float dy = (static_cast<float>(y) + 0.5f) / n * 2.f - 1.f;
            const float k = std::max(0.f, 1.f - std::sqrt(dx * dx + dy * dy));
            t->setPixel(x, y, Vec4(1.f, 1.f, 1.f, k * k));
        }
    t->touch();
    t->name = "LampPool";
    return t;
}

void buildGround(Scene& scene, const CityLayout& city) {
    const float size = city.halfExtent * 2.f;
    // The roads are the ground: asphalt under the whole city, grass beyond.
    auto& ground = parts::meshObject(scene, "Ground", MeshShapes::plane(Vec2(size)),
                                     parts::lit({0.23f, 0.23f, 0.25f, 1.f}), {}, true);
    ground.gameObject().setLayer(layers::Ground);
    const float outer = size + 2.f * kGroundMargin;
    parts::box(ground.gameObject(), Vec3(outer, 1.f, outer), Vec3(0.f, -0.5f, 0.f));
    parts::meshObject(scene, "Land", MeshShapes::plane(Vec2(outer)), parts::lit({0.36f, 0.47f, 0.28f, 1.f}),
                      {Vec3(0.f, -0.02f, 0.f)}, true)
        .gameObject()
        .setLayer(layers::Ground);
}

void buildBlocks(Scene& scene, const CityLayout& city) {
    auto unitBox = MeshShapes::box();
    auto pavement = parts::lit({0.62f, 0.61f, 0.58f, 1.f});
    int n = 0;
    for (const Box& s : city.sidewalks) {
        auto& o = parts::meshObject(scene, str("Sidewalk_", n++), unitBox, pavement,
                                    {s.center, Vec3(0.f), s.size}, true);
        o.gameObject().setLayer(layers::Ground);
        parts::box(o.gameObject(), Vec3(1.f));
    }
    const float top = city.park.size.y + 0.01f;
    const float inner = city.park.size.x - 2.f * city.config.sidewalkWidth;
    parts::meshObject(scene, "Park", MeshShapes::plane(Vec2(inner)), parts::lit({0.30f, 0.55f, 0.25f, 1.f}),
                      {Vec3(city.park.center.x, top, city.park.center.z)}, true);
    parts::meshObject(scene, "Square", MeshShapes::plane(Vec2(inner)), parts::lit({0.74f, 0.70f, 0.62f, 1.f}),
                      {Vec3(city.square.center.x, top, city.square.center.z)}, true);
}

void buildBuildings(Scene& scene, const CityLayout& city, CityLights& lights) {
    static const std::array<Vec4, 6> kPalette = {
        Vec4(0.78f, 0.74f, 0.68f, 1.f), Vec4(0.56f, 0.60f, 0.66f, 1.f), Vec4(0.74f, 0.52f, 0.42f, 1.f),
        Vec4(0.45f, 0.47f, 0.50f, 1.f), Vec4(0.82f, 0.80f, 0.72f, 1.f), Vec4(0.58f, 0.50f, 0.44f, 1.f)};
    auto unitBox = MeshShapes::box();
    std::array<std::shared_ptr<Texture>, kFacadeStyles> facades, windowLights;
    for (int style = 0; style < kFacadeStyles; ++style) {
        facades[style] = facadeTexture(style);
        windowLights[style] = facadeLightsTexture(style);
    }
    std::array<std::shared_ptr<Material>, kPalette.size()> walls;
    for (size_t i = 0; i < walls.size(); ++i) {
        walls[i] = parts::lit(kPalette[i]);
        walls[i]->setMainTexture(facades[i % facades.size()]);
        walls[i]->setFloat("_FacadeTile", kFacadeTile);
        walls[i]->setFloat("_FacadeBase", kGroundFloor);
        walls[i]->setTexture("_EmissionMap", windowLights[i % windowLights.size()]);
        walls[i]->setColor("_EmissionColor", Vec4(0.f, 0.f, 0.f, 1.f));
        lights.walls.push_back(walls[i]);
    }
    auto roof = parts::lit({0.32f, 0.32f, 0.34f, 1.f});
    int n = 0;
    for (const Building& b : city.buildings) {
        const std::string name = str("Building_", n++);
        auto& o =
            parts::meshObject(scene, name, unitBox, walls[static_cast<size_t>(b.palette) % walls.size()],
                              {b.box.center, Vec3(0.f), b.box.size}, true);
        o.gameObject().setLayer(layers::Crawlable);
        o.gameObject().addComponent<ChaseObstacle>();  // the police cars steer round it
        parts::box(o.gameObject(), Vec3(1.f));
        // A parapet round the flat roof.
        const Vec3 capSize(b.box.size.x + 0.4f, 0.5f, b.box.size.z + 0.4f);
        parts::meshObject(scene, name + "_Roof", unitBox, roof,
                          {b.box.center + Vec3(0.f, b.box.size.y * 0.5f + 0.25f, 0.f), Vec3(0.f), capSize},
                          true)
            .gameObject()
            .setLayer(layers::Crawlable);
    }
}

void buildProps(Scene& scene, const CityLayout& city, CityLights& lights) {
    using parts::at;
    // The pool of light lies just above the pavement, under the lamp's head.
    auto lamp = parts::compound({{MeshShapes::cylinder(0.1f, 6.f, 8), at(Vec3(0.f, 3.f, 0.f))},
                                 {MeshShapes::box(), at(Vec3(0.f, 6.f, 0.6f), Vec3(0.35f, 0.2f, 1.4f))},
                                 {MeshShapes::plane(Vec2(7.f)), at(Vec3(0.f, 0.03f, 1.2f))}});
    auto tree = parts::compound({{MeshShapes::cylinder(0.25f, 3.f, 8), at(Vec3(0.f, 1.5f, 0.f))},
                                 {MeshShapes::sphere(2.f, 12, 8), at(Vec3(0.f, 4.5f, 0.f))}});
    auto bench =
        parts::compound({{MeshShapes::box(), at(Vec3(0.f, 0.45f, 0.f), Vec3(1.8f, 0.1f, 0.5f))},
                         {MeshShapes::box(), at(Vec3(0.f, 0.75f, -0.22f), Vec3(1.8f, 0.5f, 0.08f))}});
    auto hydrant = MeshShapes::cylinder(0.18f, 0.8f, 10);
    auto bin = MeshShapes::cylinder(0.3f, 0.9f, 10);
    auto metal = parts::lit({0.25f, 0.26f, 0.28f, 1.f});
    auto bulb = parts::unlit({1.f, 0.93f, 0.7f, 1.f});
    auto pool = parts::unlit({1.f, 0.85f, 0.55f, 0.f});
    pool->blend = BlendMode::Additive;
    pool->setMainTexture(lightPoolTexture());
    lights.bulbs = bulb;
    lights.lampPools = pool;
    auto bark = parts::lit({0.36f, 0.26f, 0.17f, 1.f});
    auto leaves = parts::lit({0.22f, 0.48f, 0.2f, 1.f});
    auto wood = parts::lit({0.55f, 0.38f, 0.22f, 1.f});
    auto red = parts::lit({0.8f, 0.12f, 0.1f, 1.f});
    auto green = parts::lit({0.15f, 0.35f, 0.2f, 1.f});

    int n = 0;
    for (const Prop& p : city.props) {
        const Pose pose{p.position, Vec3(0.f, p.yaw, 0.f)};
        MeshRenderer* r = nullptr;
        switch (p.kind) {
            case Prop::Kind::Lamp:
                r = &parts::meshObject(scene, str("Lamp_", n), lamp, metal, pose, true);
                r->materials = {metal, bulb, pool};
                parts::box(r->gameObject(), Vec3(0.3f, 6.f, 0.3f), Vec3(0.f, 3.f, 0.f));
                break;
            case Prop::Kind::Tree:
                r = &parts::meshObject(scene, str("Tree_", n), tree, bark, pose, true);
                r->materials = {bark, leaves};
                parts::box(r->gameObject(), Vec3(0.5f, 3.f, 0.5f), Vec3(0.f, 1.5f, 0.f));
                break;
            case Prop::Kind::Bench:
                r = &parts::meshObject(scene, str("Bench_", n), bench, wood, pose, true);
                parts::box(r->gameObject(), Vec3(1.8f, 1.f, 0.6f), Vec3(0.f, 0.5f, 0.f));
                break;
            case Prop::Kind::Hydrant:
                r = &parts::meshObject(scene, str("Hydrant_", n), hydrant, red, pose, true);
                r->gameObject().transform().translate(Vec3(0.f, 0.4f, 0.f), Space::World);
                parts::box(r->gameObject(), Vec3(0.36f, 0.8f, 0.36f));
                break;
            case Prop::Kind::Bin:
                r = &parts::meshObject(scene, str("Bin_", n), bin, green, pose, true);
                r->gameObject().transform().translate(Vec3(0.f, 0.45f, 0.f), Space::World);
                parts::box(r->gameObject(), Vec3(0.6f, 0.9f, 0.6f));
                break;
        }
        ++n;
    }
}

void buildSky(Scene& scene, const CityLayout& city, CityLights& lights) {
    lights.sun = &addDaylightSky(scene, city.halfExtent * 1.4f);
}

}  // namespace

CityLights buildCity(Scene& scene, const CityLayout& city) {
    CityLights lights;
    buildSky(scene, city, lights);
    buildGround(scene, city);
    buildBlocks(scene, city);
    SlicedBuild::yield();
    buildBuildings(scene, city, lights);
    SlicedBuild::yield();
    buildRoadMarkings(scene, city);
    SlicedBuild::yield();
    buildProps(scene, city, lights);
    return lights;
}

}  // namespace content
