/*
 * Assembles one template per plan. buildMission makes the root with its level manager, two
 * inactive holders for destinations and enemies, and the intro canvas, then the switch adds what
 * the mission's kind needs through Builder. Builder's methods write into the level manager as they
 * go: legs are appended to its target list in the order they are made, and cars, gangs and hold
 * poses are linked to it or to a volume's Trigger_Dest. Places come from the plan in city
 * coordinates.
 */
#include "content/missions/MissionTemplates.h"

#include "content/frontend/MenuCatalogue.h"
#include "content/missions/BombDefusal.h"
#include "content/missions/MissionParts.h"
#include "content/missions/MissionPlan.h"
#include "content/vehicles/VehicleModels.h"
#include "content/world/SceneParts.h"
#include "engine/core/SlicedBuild.h"
#include "engine/core/Str.h"
#include "engine/render/MeshShapes.h"
#include "game/combat/EnemyManager.h"
#include "game/vehicles/Korvath_LevelManager.h"
#include "game/world/Trigger_Dest.h"

namespace content {

using namespace bm;
namespace mp = missionparts;

namespace {

const Vec3 kStreetVolume{9.f, 4.f, 9.f};
const Vec3 kRoofVolume{6.f, 4.f, 6.f};

// Holds references only, so it must not outlive the buildMission call whose objects it works on.
struct Builder {
    Scene& scene;
    const MissionPlan& plan;
    GameObject& root;
    Korvath_LevelManager& level;
    GameObject& destinations;
    GameObject& enemies;

    GameObject& leg(const std::string& name, const std::string& tag, Vec3 at, Vec3 size = kStreetVolume,
                    bool withDest = true) {
        GameObject& v = mp::destination(scene, destinations.transform(), name, tag, at, size, withDest);
        // The order of leg() calls is the order of the targets, so a pick-up has to be made before
        // its drop-off.
        level.target.emplace_back(&v.transform());
        return v;
    }

    // The car's hold pose at a passenger volume: on the volume, facing as the car spawns.
    void holdAt(GameObject& volume) {
        GameObject& pose = parts::object(scene, "Pesenger_pick_Pos", {}, &volume.transform());
        pose.transform().setPosition(volume.transform().position() + Vec3(0.f, 0.3f, 0.f));
        pose.transform().setEulerAngles({0.f, plan.carYaw, 0.f});
        // Needs a volume made with `withDest`; without a Trigger_Dest this would go through a null
        // pointer.
        volume.getComponent<Trigger_Dest>()->Pesenger_pick_Pos = &pose;
    }

    void missionCar(int number, VehicleModel model, Vec4 paint) {
        // The car is built as a template at the spawn place; the level manager gets both it and
        // the separate spawn pose below.
        GameObject& car =
            buildVehicle(scene, model, str("MissionCar", number),
                         {.position = plan.carSpawn, .yaw = plan.carYaw, .paint = paint, .asTemplate = true});
        level.Pessenger_Car = &car;
        GameObject& spawn = parts::object(scene, "Car_SpawnPos", {}, &root.transform());
        // The spawn point lies 0.4 m above the road, with the heading worked out for the kerb
        // lane.
        spawn.transform().setPosition(plan.carSpawn + Vec3(0.f, 0.4f, 0.f));
        spawn.transform().setEulerAngles({0.f, plan.carYaw, 0.f});
        level.Car_SpawnPos = &spawn.transform();
    }

    // The gang gathers round plan.first whatever volume is passed, so the volume should stand
    // there too. It also needs a Trigger_Dest, which is given the gang's object as the enemies to
    // activate.
    EnemyManager& fight(GameObject& volume, bool last) {
        EnemyManager& group =
            mp::gang(scene, enemies.transform(), "Gang", plan.first, plan.enemies, plan.shooters);
        group.demolast = last;
        volume.getComponent<Trigger_Dest>()->active_enemies = &group.gameObject();
        return group;
    }
};

GameObject& buildMission(Scene& scene, int m, const MissionPlan& plan) {
    const catalogue::Mission& text = catalogue::missions()[static_cast<size_t>(m)];
    GameObject& root = scene.createTemplate(str("Mission", m + 1));
    auto& level = root.addComponent<Korvath_LevelManager>();
    level.Times = plan.legSeconds;
    GameObject& destinations = parts::object(scene, "Destination", {}, &root.transform());
    destinations.setActive(false);
    GameObject& enemies = parts::object(scene, "MyEnemeis", {}, &root.transform());
    enemies.setActive(false);
    level.Destination = &destinations;
    level.MyEnemeis = &enemies;
    Builder b{scene, plan, root, level, destinations, enemies};
    // Must name the same kinds as the cases that call missionCar(), since this is what makes START
    // call pick_car.
    const bool withCar = plan.kind == MissionKind::Passenger || plan.kind == MissionKind::Pizza;
    level.missioncanvas =
        &mp::introCanvas(scene, root.transform(), level, text.headline, text.briefing, withCar);

    switch (plan.kind) {
        case MissionKind::Reach:
            // No Trigger_Dest here: the volume is known by its tag alone.
            b.leg("Destination1", "last_dest", plan.first, kStreetVolume, false);
            break;
        case MissionKind::Rooftop:
            b.leg("Rooftop", "last_dest", plan.first, kRoofVolume, false);
            break;
        case MissionKind::Gang:
        case MissionKind::Showdown:
            b.fight(b.leg("GangCorner", "Dest_Enemy", plan.first), false);
            break;
        case MissionKind::Ambush: {
            b.fight(b.leg("AmbushSite", "Dest_Enemy", plan.first), true);
            // Made directly and not through leg(), so it stays out of the target list; the level
            // manager holds it in Before_Succ instead.
            GameObject& clear = mp::destination(scene, destinations.transform(), "GetClear", "last_dest",
                                                plan.second, kStreetVolume, false);
            level.Before_Succ = &clear;
            break;
        }
        case MissionKind::Rescue: {
            b.fight(b.leg("Hideout", "Dest_Enemy", plan.first), true);
            // The hostages: the group's children 0 and 1, who run once the gang is beaten.
            GameObject& hostages = parts::object(scene, "Hostages", {}, &root.transform());
            // Added in this order to be children 0 and 1. At 7 m to the side they stand outside
            // the gang's 4 m ring and the volume's 4.5 m half width.
            mp::citizen(scene, hostages.transform(), "Hostage1", plan.first + Vec3(7.f, 0.f, 1.f),
                        {0.95f, 0.85f, 0.2f, 1.f});
            mp::citizen(scene, hostages.transform(), "Hostage2", plan.first + Vec3(7.f, 0.f, -1.f),
                        {0.3f, 0.75f, 0.35f, 1.f});
            level.pessenger_girl = &hostages;
            break;
        }
        case MissionKind::Passenger: {
            b.missionCar(m + 1, VehicleModel::Taxi, {0.98f, 0.78f, 0.05f, 1.f});
            // The pick-up is target 0 and the drop-off target 1, each with its own hold pose for
            // the car.
            GameObject& pick = b.leg("PickUp", "Pessenger_Pick", plan.first);
            b.holdAt(pick);
            GameObject& drop = b.leg("DropOff", "Pesenger_Drop", plan.second);
            b.holdAt(drop);
            // 6 m from the centre leaves her 1.5 m outside the volume, whose half width is 4.5 m.
            level.pessenger_girl = &mp::citizen(scene, root.transform(), "Passenger",
                                                plan.first + Vec3(6.f, 0.f, 0.f), {0.85f, 0.3f, 0.6f, 1.f});
            break;
        }
        case MissionKind::Pizza: {
            b.missionCar(m + 1, VehicleModel::Hatchback, {0.9f, 0.2f, 0.15f, 1.f});
            GameObject& door = b.leg("PizzaDoor", "Pizza_Deli", plan.first);
            b.holdAt(door);
            // The customer goes into the same field as the passenger does; the last argument gives
            // her the hidden pizza box.
            level.pessenger_girl =
                &mp::citizen(scene, root.transform(), "Customer", plan.first + Vec3(6.f, 0.f, 0.f),
                             {0.3f, 0.5f, 0.9f, 1.f}, true);
            level.fade = &mp::banner(scene, root.transform(), "PizzaDelivered", "PIZZA DELIVERED");
            break;
        }
        case MissionKind::Bomb: {
            // A smaller volume than the street legs, 4 by 4 m, so the player has to come right up
            // to the case.
            GameObject& bomb = b.leg("Bomb", "Bomb_defuse", plan.first, {4.f, 3.f, 4.f}, false);
            static const auto crate = MeshShapes::box(Vec3(0.8f, 0.5f, 0.5f));
            parts::meshObject(scene, "BombCase", crate, parts::lit({0.15f, 0.15f, 0.15f, 1.f}),
                              {Vec3(0.f, 0.25f, 0.f)}, false, &bomb.transform());
            // On the root and not on the bomb: the bomb's volume deactivates itself when reached,
            // and a component on it would then get no more updates to notice the panel closing.
            root.addComponent<BombDefusal>().bomb = &bomb;
            break;
        }
    }
    return root;
}

}  // namespace

std::vector<Ref<GameObject>> buildMissionTemplates(Scene& scene, const CityLayout& city) {
    const auto plans = planMissions(city);
    std::vector<Ref<GameObject>> templates;
    for (int m = 0; m < static_cast<int>(plans.size()); ++m) {
        // Yields before each mission, so the build can be spread out instead of running through
        // all nine at once.
        SlicedBuild::yield();
        templates.emplace_back(&buildMission(scene, m, plans[static_cast<size_t>(m)]));
    }
    return templates;
}

}  // namespace content
