/*
 * Assembles the playable hero of the open world at a spawn point and hands the pieces back as
 * references in one struct. buildHero makes the body first, since the camera rig, the controls and
 * the weapons are built from it. The rig comes before the on-screen controls, which take it, and
 * the weapons come after both because they take the two. The hero, the rig and the preview cameras
 * are left switched off, so something else has to activate them.
 */
#include "content/world/CityHero.h"

#include "content/hero/HeroBuilder.h"
#include "content/hero/HeroCameraRig.h"
#include "content/hero/HeroControls.h"
#include "content/hero/HeroOutfit.h"
#include "content/hero/HeroRig.h"
#include "content/hero/HeroRope.h"
#include "content/scenes/PlayerCameraRig.h"
#include "content/weapons/HeroWeapons.h"
#include "content/world/GameLayers.h"
#include "content/world/SceneParts.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Str.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShapes.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/vehicles/VehicleKitWiring.h"
#include "game/vehicles/police_Activated.h"
#include "game/weapons/WeaponController.h"
#include "game/world/Trigger_Functions.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleEntry.h"

namespace content {

using namespace bm;

namespace {

Camera& previewCamera(Scene& scene, const std::string& name, Vec3 at, Vec3 lookAt, Transform& parent) {
    GameObject& o = parts::object(scene, name, {}, &parent);
    o.transform().setPosition(at);  // world positions: the parent sits at the spawn point
    // The position has to be set first, because lookAt turns the object from where it stands.
    o.transform().lookAt(lookAt);
    auto& c = o.addComponent<Camera>();
    c.depth = 5.f;  // over the play camera
    o.setActive(false);
    return c;
}

}  // namespace

CityHero buildCityHero(Scene& scene, Vec3 spawn) {
    CityHero out;
    HeroParts body = buildHero(scene, spawn);
    GameObject& hero = *body.hero;
    hero.setLayer(layers::Player);
    // A mask holds one bit per layer, so the layer's index is shifted into place: index 3 would
    // give 8.
    body.character->CrawlerGround = LayerMask(1 << layers::Crawlable);
    auto& police = hero.addComponent<police_Activated>();
    police.playerObject = &hero;
    police.setEnabled(false);  // no chase yet

    // The control mode (simple or touch) comes from the setting or the device.
    auto& vehicleControls = scene.createGameObject("ControlManager").addComponent<vehicles::ControlManager>();
    wireVehicleKit(vehicleControls);
    out.vehicleControls = &vehicleControls;
    // Getting into vehicles: his own walking stops while he sits.
    auto& entry = hero.addComponent<vehicles::VehicleEntry>();
    entry.whileSeatedOff = {body.character};
    entry.seatParameter = "DriveCar";
    entry.bikeSeatParameter = "DriveBike";
    hero.addComponent<WeaponController>();
    // The open world looks through the follow camera rig, which the character's camera fields
    // point into, so the zip aims along the view the player sees.
    FreeLookCam& rig = addHeroCameraRig(scene, body);
    // The camera is found by its path inside the rig. If a child on that path is renamed, the
    // listener and the longer view distance are skipped without an error.
    if (Transform* main = rig.transform().find("Pivot/Main Camera")) {
        main->gameObject().addComponent<AudioListener>();
        if (auto* camera = main->gameObject().getComponent<Camera>()) camera->farClipPlane = 900.f;
    }
    rig.gameObject().setActive(false);
    out.camera = &rig.gameObject();
    out.controls = addHeroControls(scene, body, rig).canvas;
    // armHero needs the canvas, so out.controls must be filled before this call dereferences it.
    out.aimGuns = armHero(scene, body, *out.controls, rig).aimGuns;
    dressHeroRope(body);

    const HeroOutfit outfit = dressHeroOutfit(scene, hero);
    out.body = outfit.body;
    out.textures = outfit.textures;
    out.masks = outfit.masks;
    out.bands = outfit.bands;

    auto& triggers = hero.addComponent<Trigger_Functions>();
    playercontroller& arrow = addGuidanceArrow(scene, hero.transform(), nullptr);
    arrow.gameObject().setActive(false);
    triggers.Arrow_follow = &arrow.gameObject();
    triggers.misioPos = &parts::object(scene, "misioPos", {spawn});
    hero.setActive(false);
    out.hero = &hero;

    // This parent is not placed under the hero, so the three views stay at the spawn point when he
    // walks away. With the spawn at (10, 0, 20), the body camera stands at (10, 1.2, 23.2) and
    // looks back at (10, 0.9, 20).
    GameObject& previews = parts::object(scene, "herocams", {spawn});
    const float h = kHeroHeight;
    previewCamera(scene, "BodyCam", spawn + Vec3(0.f, 1.2f, 3.2f), spawn + Vec3(0.f, 0.9f, 0.f),
                  previews.transform());
    previewCamera(scene, "HeadCam", spawn + Vec3(0.f, h, 1.1f), spawn + Vec3(0.f, h - 0.15f, 0.f),
                  previews.transform());
    previewCamera(scene, "BraceletCam", spawn + Vec3(0.9f, 1.1f, 0.9f), spawn + Vec3(0.25f, 0.9f, 0.f),
                  previews.transform());
    out.previewCameras = &previews;
    return out;
}

}  // namespace content
