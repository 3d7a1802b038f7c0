/*
 * Builds the scene behind the menu: a small city, a dusk sky, and two copies of the hero at one
 * crossing. One copy stands there while the menu is idle; the other is on a turning stand, hidden
 * at first, with the shop's guns in his hand. Enabling the stand hides the first hero and
 * disabling it brings him back, so the two are not seen in the same place.
 */
#include "content/frontend/MenuBackdrop.h"

#include "content/city/CityLayout.h"
#include "content/frontend/MenuStage.h"
#include "content/hero/HeroRig.h"
#include "content/scenes/OpenWorldScene.h"
#include "content/weapons/GunModels.h"
#include "content/wiring/SceneEvent.h"
#include "content/world/CityBuilder.h"
#include "content/world/SceneParts.h"
#include "engine/core/Str.h"
#include "engine/render/Light.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"

namespace content {

using namespace bm;

namespace {

// Changes the shared render settings and the existing sun. The sun is looked up by name, so it
// must be in the scene by now; without one, just the sky, fog and ambient light change.
void dusk(Scene& scene) {
    RenderSettings& look = RenderSettings::current();
    look.skybox = RenderSettings::defaultSky();
    look.skybox->setColor("_TopColor", {0.10f, 0.12f, 0.30f, 1.f});
    look.skybox->setColor("_HorizonColor", {0.98f, 0.52f, 0.30f, 1.f});
    look.skybox->setColor("_BottomColor", {0.22f, 0.16f, 0.20f, 1.f});
    look.fog = true;
    look.fogColor = {0.62f, 0.40f, 0.40f, 1.f};
    look.fogStartDistance = 40.f;
    look.fogEndDistance = 220.f;
    look.ambientLight = {0.36f, 0.32f, 0.42f, 1.f};
    for (auto& o : scene.objects())
        if (o && o->name() == "Sun")
            if (auto* sun = o->getComponent<Light>()) {
                o->transform().setEulerAngles(Vec3(14.f, -65.f, 0.f));
                sun->color = {1.f, 0.62f, 0.38f, 1.f};
                sun->intensity = 0.95f;
            }
}

GameObject& mannequin(Scene& scene, const std::string& name, Vec3 at) {
    GameObject& hero = parts::object(scene, name, {at});
    buildHeroMannequin(hero, BodyStyle::Hero);
    return hero;
}

}  // namespace

MenuBackdrop buildMenuBackdrop(Scene& scene) {
    MenuBackdrop out;
    CityConfig config = openWorldCityConfig();
    // Overrides the open world's size with 3 x 3 blocks and keeps the rest of its configuration.
    config.blocksX = config.blocksZ = 3;  // what the camera can see through the dusk
    const CityLayout city = generateCity(config);
    buildCity(scene, city);
    dusk(scene);

    // The crossing nearest the centre: open on every side, so the orbiting camera stays clear.
    Vec3 spot = city.heroSpawn;
    // Finds the junction closest to the world's origin. On a tie the first one wins, and with no
    // junctions the city's hero spawn point is kept.
    float best = 1e9f;
    for (const Junction& j : city.junctions)
        if (glm::length(j.position) < best) {
            best = glm::length(j.position);
            spot = j.position;
        }
    // Both heroes and the stand are placed from this point, so it is brought down to ground level.
    spot.y = 0.f;
    out.spot = spot;

    GameObject& hero = mannequin(scene, "BackdropHero", spot);
    hero.addComponent<SavedOutfitLook>().outfit = dressHeroOutfit(scene, hero);
    out.backdropHero = &hero;

    GameObject& stand = parts::object(scene, "heroplayer", {spot});
    parts::meshObject(scene, "StandBase", MeshShapes::cylinder(0.75f, 0.16f, 32),
                      parts::lit({0.16f, 0.17f, 0.2f, 1.f}), {Vec3(0.f, 0.08f, 0.f)}, false,
                      &stand.transform());
    // The ring spans y = 0.14 to 0.17 and is 0.03 wider than the base, so it shows as a thin edge
    // around the top.
    parts::meshObject(scene, "StandRing", MeshShapes::cylinder(0.78f, 0.03f, 32),
                      parts::unlit({1.f, 0.62f, 0.1f, 1.f}), {Vec3(0.f, 0.155f, 0.f)}, false,
                      &stand.transform());
    // Sits at 0.16, the top of the base.
    GameObject& turning = parts::object(scene, "StandTurntable", {Vec3(0.f, 0.16f, 0.f)}, &stand.transform());
    turning.addComponent<Turntable>();
    // Created at the turntable's world position, then attached to it so that he turns with it.
    GameObject& model = mannequin(scene, "StandHero", spot + Vec3(0.f, 0.16f, 0.f));
    model.transform().setParent(&turning.transform(), true);
    out.standOutfit = dressHeroOutfit(scene, model);
    // He holds his gun out for the gun screen.
    if (Transform* arm = model.transform().find("Hips/Spine/RightUpperArm")) {
        arm->setLocalEulerAngles(Vec3(-70.f, 0.f, 0.f));
        if (Transform* hand = arm->find("RightLowerArm")) {
            // If the arm or hand is not found, the list of guns stays empty.
            const auto& meshes = shopGunMeshes();
            for (size_t i = 0; i < meshes.size(); ++i) {
                auto& gun =
                    parts::meshObject(scene, str("MenuGun_", i), meshes[i], parts::lit(shopGunColour(i)),
                                      {Vec3(0.f, -0.3f, 0.04f), Vec3(90.f, 0.f, 0.f)}, false, hand);
                // All guns start hidden; their order in the list follows shopGunMeshes.
                gun.gameObject().setActive(false);
                out.guns.emplace_back(&gun.gameObject());
            }
        }
    }
    // Hidden before the two handlers below are attached, so this first change does not reach them.
    stand.setActive(false);
    out.stand = &stand;

    // One hero at a time on the crossing: the stand takes his place while the shop is open.
    Ref<GameObject> backdrop = &hero;
    onSceneEvent(stand, SceneEvent::When::Enable, [backdrop] {
        if (backdrop) backdrop->setActive(false);
    });
    onSceneEvent(stand, SceneEvent::When::Disable, [backdrop] {
        if (backdrop) backdrop->setActive(true);
    });
    return out;
}

}  // namespace content
