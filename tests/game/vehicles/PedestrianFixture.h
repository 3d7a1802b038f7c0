#pragma once
// A headless engine (physics, navigation, animation) on an in-memory store, with a flat 60 m
// square of sidewalk (collider and navigation mesh) and, apart from it, nothing. The hero is
// a bare object tagged "Player" held by a traffic controller; pedestrians are the open world's own. Frames
// are 0.02 s: one physics step each.
#include <gtest/gtest.h>

#include <memory>

#include "content/world/Pedestrian.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/vehicles/AICharacterControl.h"
#include "kits/traffic/TrafficController.h"

namespace bm::test {

inline constexpr float kSquare = 60.f;

inline void buildSidewalkSquare(Scene& scene) {
    GameObject& ground = scene.createGameObject("Sidewalk");
    ground.transform().setPosition({0.f, -0.5f, 0.f});
    ground.addComponent<BoxCollider>().setSize({kSquare, 1.f, kSquare});
    auto& surface = ground.addComponent<NavMeshSurface>();
    surface.size = {kSquare, 1.f, kSquare};
}

struct PedestrianFixture : testing::Test {
    std::unique_ptr<Engine> engine;

    explicit PedestrianFixture(bool withMesh = true) {
        Prefs::use(std::make_shared<MemoryPrefStore>());
        Log::setEcho(false);
        engine = std::make_unique<Engine>();
        installEngineSystems(*engine, {.navCacheFolder = "-"});
        engine->scenes().addToBuild(
            "Street", withMesh ? buildSidewalkSquare : [](Scene&) {});
        engine->scenes().loadScene("Street");
        frames(1);
    }
    ~PedestrianFixture() override {
        engine.reset();
        Log::setEcho(true);
        Prefs::use(nullptr);
    }

    void frames(int n) { engine->run(n, 0.02); }
    Scene& scene() { return engine->scenes().activeScene(); }

    AICharacterControl& pedestrian(Vec3 at, int variant = 0) {
        GameObject& o = content::buildPedestrian(scene(), at, variant);
        return *o.getComponent<AICharacterControl>();
    }
    // The hero, as the traffic controller holds him for the pedestrians.
    static GameObject& hero(Vec3 at) {
        GameObject& o = GameObject::create("Hero");
        o.setTag("Player");
        o.transform().setPosition(at);
        auto* controller = traffic::TrafficController::instance.get();
        if (!controller)
            controller = &GameObject::create("TrafficController").addComponent<traffic::TrafficController>();
        controller->player = &o.transform();
        return o;
    }
};

}  // namespace bm::test
