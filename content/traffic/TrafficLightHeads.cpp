/*
 * Builds the signal for one approach to a junction and hands back its three lit lamps. The meshes
 * and materials are made once, at the first call, and reused by later calls, which then only place
 * objects. The unlit lamps are part of the pole's mesh; the lit ones start inactive over them, so
 * a colour is shown by activating one object.
 */
#include "content/traffic/TrafficLightHeads.h"

#include <cmath>

#include "content/world/SceneParts.h"
#include "engine/render/MeshShapes.h"

namespace content {

using namespace bm;
using parts::at;

namespace {

constexpr float kPoleHeight = 4.2f;
constexpr float kLampSpacing = 0.36f;
constexpr float kLampRadius = 0.13f;

struct HeadLook {
    std::shared_ptr<Mesh> post, lamp;
    std::shared_ptr<Material> metal, dark, red, amber, green;
};

// Shared by every head, so the city's poles and heads draw as a few instanced batches.
const HeadLook& look() {
    static const HeadLook k = [] {
        HeadLook l;
        // The order of the five parts, post, housing, then three lamps, matches the five materials
        // buildLightHead gives the pole. Change both lists together.
        l.post = parts::compound(
            {{MeshShapes::cylinder(0.09f, kPoleHeight, 8), at(Vec3(0.f, kPoleHeight * 0.5f, 0.f))},
             {MeshShapes::box(), at(Vec3(0.f, kPoleHeight + 0.1f, 0.f), Vec3(0.42f, 1.3f, 0.3f))},
             {MeshShapes::sphere(kLampRadius, 10, 6),
              at(Vec3(0.f, kPoleHeight + 0.1f + kLampSpacing, 0.16f))},
             {MeshShapes::sphere(kLampRadius, 10, 6), at(Vec3(0.f, kPoleHeight + 0.1f, 0.16f))},
             {MeshShapes::sphere(kLampRadius, 10, 6),
              at(Vec3(0.f, kPoleHeight + 0.1f - kLampSpacing, 0.16f))}});
        // Slightly bigger than the dark lamp (0.1404 against 0.13), so the lit one encloses its
        // front instead of flickering against it.
        l.lamp = MeshShapes::sphere(kLampRadius * 1.08f, 10, 6);
        l.metal = parts::lit({0.2f, 0.21f, 0.22f, 1.f});
        l.dark = parts::lit({0.08f, 0.08f, 0.08f, 1.f});
        l.red = parts::unlit({1.f, 0.12f, 0.08f, 1.f});
        l.amber = parts::unlit({1.f, 0.7f, 0.1f, 1.f});
        l.green = parts::unlit({0.2f, 1.f, 0.45f, 1.f});
        return l;
    }();
    return k;
}

}  // namespace

traffic::LightHead buildLightHead(Scene& scene, Transform& parent, Vec3 junction, Vec3 away,
                                  float roadWidth) {
    const HeadLook& l = look();
    const Vec3 heading = -away;  // the cars' heading
    // `away` has to be level and of unit length, or the offsets below scale with it. For away (0,
    // 0, -1) the heading is +z and right is +x; a 10 m road then puts the pole 6.5 m back and 5.6
    // m to the right.
    const Vec3 right(heading.z, 0.f, -heading.x);
    const Vec3 base = junction + away * (roadWidth * 0.5f + 1.5f) + right * (roadWidth * 0.5f + 0.6f);
    const float yaw = std::atan2(away.x, away.z) * kRad2Deg;  // the head looks at the cars
    MeshRenderer& post = parts::meshObject(scene, "TrafficLightPole", l.post, l.metal,
                                           {base, Vec3(0.f, yaw, 0.f)}, true, &parent);
    post.materials = {l.metal, l.dark, l.dark, l.dark, l.dark};
    parts::box(post.gameObject(), Vec3(0.25f, kPoleHeight, 0.25f), Vec3(0.f, kPoleHeight * 0.5f, 0.f));

    const auto lamp = [&](const char* name, const std::shared_ptr<Material>& m, float dy) {
        // The lamp hangs on `parent`, not on the turned pole, so its forward offset has to follow
        // `away` itself.
        const Vec3 p = base + Vec3(0.f, kPoleHeight + 0.1f + dy, 0.f) + away * 0.17f;
        MeshRenderer& r = parts::meshObject(scene, name, l.lamp, m, {p}, false, &parent);
        r.gameObject().setActive(false);
        return Ref<GameObject>(&r.gameObject());
    };
    traffic::LightHead head;
    head.stop = lamp("LightStop", l.red, kLampSpacing);
    head.wait = lamp("LightWait", l.amber, 0.f);
    head.go = lamp("LightGo", l.green, -kLampSpacing);
    return head;
}

}  // namespace content
