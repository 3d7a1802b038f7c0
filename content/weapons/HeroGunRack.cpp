/*
 * Turns the table of firing values, the gun meshes and the shop's list into the entries of a
 * GunRack on the launcher. All three are read with one index, so a gun's shot, look and price
 * match only while their orders agree. Every entry gets its own projectile template and a hidden
 * model under the launcher.
 */
#include "content/weapons/HeroGunRack.h"

#include <string>

#include "content/frontend/MenuCatalogue.h"
#include "content/weapons/GunModels.h"
#include "content/weapons/WeaponEffects.h"
#include "content/world/SceneParts.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Scene.h"
#include "game/weapons/GunRack.h"

namespace content {

using namespace bm;

namespace {

// How each gun fires, by the shop's index: the dearer the gun, the harder it hits.
struct GunFire {
    const char* shot;
    int damage;
    float speed, fireRate, spread;
    float tracerLength, tracerWidth;
    Vec4 tracer;
    // Zero in both means no burst; rows that leave them out hit only what they strike.
    float blastRadius = 0.f;  // the plasma bolt bursts
    int blastDamage = 0;
};

const GunFire kGuns[] = {
    {"Bullet", 10, 160.f, 0.12f, 0.8f, 1.2f, 0.05f, {1.f, 0.85f, 0.4f, 1.f}},
    {"SmgBullet", 8, 150.f, 0.07f, 2.f, 1.f, 0.04f, {1.f, 0.8f, 0.35f, 1.f}},
    {"RifleBullet", 18, 220.f, 0.16f, 0.4f, 1.8f, 0.05f, {1.f, 0.95f, 0.6f, 1.f}},
    {"Slug", 30, 120.f, 0.5f, 3.f, 0.8f, 0.09f, {1.f, 0.6f, 0.3f, 1.f}},
    {"PlasmaBolt", 26, 140.f, 0.15f, 0.6f, 1.4f, 0.12f, {0.3f, 0.9f, 1.f, 1.f}, 1.5f, 10},
};

}  // namespace

// The caller takes the first gun from the returned rack, so the table, the shop's list and the
// meshes must each have at least one entry.
GunRack& rackShopGuns(Scene& scene, GameObject& gun, GameObject& spark) {
    auto& rack = gun.addComponent<GunRack>();
    const auto& meshes = shopGunMeshes();
    const auto& shop = catalogue::guns();
    const ClipRef sound = SoundSynth::gunshot();
    // Stops at the shortest of the three lists, so a gun missing from one is left out rather than
    // read past the end.
    for (size_t i = 0; i < std::size(kGuns) && i < shop.size() && i < meshes.size(); ++i) {
        const GunFire& f = kGuns[i];
        GunRack::Gun held;
        held.projectile = &projectileTemplate(scene, {.name = f.shot,
                                                      .speed = f.speed,
                                                      .damage = f.damage,
                                                      .blastRadius = f.blastRadius,
                                                      .blastDamage = f.blastDamage,
                                                      .length = f.tracerLength,
                                                      .thickness = f.tracerWidth,
                                                      .colour = f.tracer,
                                                      .explosion = &spark});
        held.fireRate = f.fireRate;
        held.spread = f.spread;
        held.sound = sound;
        // The price comes from the shop's own list, so it is kept in one place.
        held.price = shop[i].price;
        // In his hand, the barrel out towards the muzzle in front of his chest.
        GameObject& model =
            parts::meshObject(scene, "GunModel" + std::to_string(i), meshes[i], parts::lit(shopGunColour(i)),
                              {{0.f, -0.05f, -0.22f}}, false, &gun.transform())
                .gameObject();
        // All models start hidden, since they occupy the same spot in his hand.
        model.setActive(false);
        held.model = &model;
        rack.guns.push_back(held);
    }
    return rack;
}

}  // namespace content
