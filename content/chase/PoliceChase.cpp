/*
 * Equips the hero's police spawner for the open world. It builds the shooter and car templates,
 * points the spawn groups at them, finds the ground and adds a moving spawn point fed with the
 * city's roads.
 */
#include "content/chase/PoliceChase.h"

#include "content/chase/PoliceCar.h"
#include "content/chase/PoliceRoadSpawn.h"
#include "content/world/Explosion.h"
#include "content/world/GameLayers.h"
#include "engine/core/Scene.h"
#include "game/vehicles/police_Activated.h"

namespace content {

using namespace bm;

namespace {
constexpr int kGroups = 2;
constexpr float kWaveGap = 5.f;  // s between a wave's last wreck and the next wave
}  // namespace

void addPoliceChase(Scene& scene, police_Activated& police, const CityLayout& city) {
    GameObject& shooter = buildPoliceShooterTemplate(scene);
    // The shooter template comes first because the car template keeps a pointer to it.
    GameObject& car = buildPoliceCarTemplate(scene, &shooter, &vehicleExplosionTemplate(scene));
    // Groups already on the spawner would add to the two made here.
    police.spawnGroups.clear();
    for (int i = 0; i < kGroups; ++i) {
        police_Activated::SpawnGroup group;
        // Both groups share one car template.
        group.spawnObjects = {&car};
        group.spawnRate = kWaveGap;
        police.spawnGroups.push_back(group);
    }
    police.groundLayer = LayerMask(1 << layers::Ground);
    // The search runs on after a match, so the last object named "Ground" wins.
    for (const auto& o : scene.objects())
        if (o && o->name() == "Ground") police.groundObject = &o->transform();
    auto& spawn = scene.createGameObject("PoliceRayPosition").addComponent<PoliceRoadSpawn>();
    spawn.hero = &police.transform();
    spawn.roads = city.roads;
    police.rayposition = &spawn.transform();
}

}  // namespace content
