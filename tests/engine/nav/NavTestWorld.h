#pragma once
// The small world the navigation suites walk in, built as a scene of NavMeshSurfaces:
//
//   west ground   x -20..-2, z -20..20, area 0
//   strip         x  -2.. 2, the full depth, area 3 (the only way from west to east)
//   east ground   x   2..20, area 0
//   building      a solid 6 x 8 x 6 box standing on the west ground at (-10, 0, 10)
//   island        x 55..65, z -5..5, area 0, reachable from nowhere
//
// Ground tops are at y = 0.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace bm::test {

inline constexpr int kStripArea = 3;
inline const Vec3 kWest{-15.f, 0.f, 0.f};
inline const Vec3 kEast{15.f, 0.f, 0.f};
inline const Vec3 kIsland{60.f, 0.f, 0.f};
inline const Vec3 kBuilding{-10.f, 0.f, 10.f};

inline NavMeshSurface& addGroundBox(Scene& scene, const std::string& name, Vec3 center, Vec3 size,
                                    int area = 0, bool solid = false) {
    GameObject& o = scene.createGameObject(name);
    o.transform().setPosition(center);
    auto& surface = o.addComponent<NavMeshSurface>();
    surface.size = size;
    surface.area = area;
    surface.solid = solid;
    return surface;
}

inline void buildNavTestWorld(Scene& scene) {
    addGroundBox(scene, "West", {-11.f, -0.5f, 0.f}, {18.f, 1.f, 40.f});
    addGroundBox(scene, "Strip", {0.f, -0.5f, 0.f}, {4.f, 1.f, 40.f}, kStripArea);
    addGroundBox(scene, "East", {11.f, -0.5f, 0.f}, {18.f, 1.f, 40.f});
    addGroundBox(scene, "Building", kBuilding + Vec3(0.f, 4.f, 0.f), {6.f, 8.f, 6.f}, 0, true);
    addGroundBox(scene, "Island", {60.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
}

// An engine with navigation (no cache unless a folder is given) and the world loaded.
struct NavWorldEngine {
    Engine engine;
    NavigationSystem* nav = nullptr;
    explicit NavWorldEngine(const std::string& cacheFolder = "-") {
        nav = &engine.addSystem<NavigationSystem>(NavigationOptions{{}, cacheFolder});
        engine.scenes().addToBuild("NavWorld", buildNavTestWorld);
        engine.scenes().loadScene("NavWorld");
    }
};

}  // namespace bm::test
