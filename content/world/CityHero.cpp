#include "content/world/CityHero.h"

#include "content/hero/HeroBuilder.h"
#include "content/hero/HeroCameraRig.h"
#include "content/hero/HeroControls.h"
#include "content/hero/HeroRig.h"
#include "content/hero/HeroRope.h"
#include "content/scenes/PlayerCameraRig.h"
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

const Vec4 kSuits[] = {{0.8f, 0.1f, 0.1f, 1},
                       {0.45f, 0.75f, 0.95f, 1},
                       {0.2f, 0.65f, 0.25f, 1},
                       {0.15f, 0.3f, 0.85f, 1},
                       {0.5f, 0.2f, 0.65f, 1}};
const Vec4 kMasks[] = {{0.12f, 0.16f, 0.45f, 1},
                       {0.95f, 0.95f, 0.95f, 1},
                       {0.1f, 0.1f, 0.12f, 1},
                       {0.6f, 0.6f, 0.6f, 1},
                       {0.1f, 0.2f, 0.7f, 1}};
const Vec4 kBands[] = {{0.5f, 0.5f, 0.55f, 1},
                       {0.6f, 0.15f, 0.1f, 1},
                       {0.15f, 0.35f, 0.9f, 1},
                       {0.45f, 0.3f, 0.15f, 1},
                       {0.95f, 0.85f, 0.1f, 1}};

Camera& previewCamera(Scene& scene, const std::string& name, Vec3 at, Vec3 lookAt, Transform& parent) {
    GameObject& o = parts::object(scene, name, {}, &parent);
    o.transform().setPosition(at);  // world positions: the parent sits at the spawn point
    o.transform().lookAt(lookAt);
    auto& c = o.addComponent<Camera>();
    c.depth = 5.f;  // over the play camera
    o.setActive(false);
    return c;
}

Transform& bone(GameObject& hero, std::string_view path) {
    Transform* t = hero.transform().find(path);
    return t ? *t : hero.transform();
}

}  // namespace

std::vector<std::shared_ptr<Texture>> heroTextures() {
    std::vector<std::shared_ptr<Texture>> out;
    constexpr int n = 32;
    for (size_t s = 0; s < std::size(kSuits); ++s) {
        auto t = std::make_shared<Texture>(n, n);
        const Vec4 line = kSuits[s] * Vec4(0.35f, 0.35f, 0.35f, 1.f);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const int dx = x - n / 2, dy = y - n / 2;
                const bool web = dx == 0 || dy == 0 || dx == dy || dx == -dy || (dx * dx + dy * dy) % 64 < 6;
                t->setPixel(x, y, web ? line : kSuits[s]);
            }
        t->touch();
        t->name = str("HeroSkin_", s);
        out.push_back(std::move(t));
    }
    return out;
}

CityHero buildCityHero(Scene& scene, Vec3 spawn) {
    CityHero out;
    HeroParts body = buildHero(scene, spawn);
    GameObject& hero = *body.hero;
    hero.setLayer(layers::Player);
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
    if (Transform* main = rig.transform().find("Pivot/Main Camera")) {
        main->gameObject().addComponent<AudioListener>();
        if (auto* camera = main->gameObject().getComponent<Camera>()) camera->farClipPlane = 900.f;
    }
    rig.gameObject().setActive(false);
    out.camera = &rig.gameObject();
    out.controls = addHeroControls(scene, body, rig).canvas;
    dressHeroRope(body);

    if (Transform* torso = hero.transform().find("Hips/Spine/SpineMesh"))
        out.body = torso->gameObject().getComponent<Renderer>();
    out.textures = heroTextures();
    auto mask = MeshShapes::sphere(0.145f, 16, 10);
    Transform& head = bone(hero, "Hips/Spine/Head");
    for (size_t i = 0; i < std::size(kMasks); ++i) {
        auto& m = parts::meshObject(scene, str("Mask_", i), mask, parts::lit(kMasks[i]),
                                    {Vec3(0.f, 0.1f, 0.01f)}, false, &head);
        m.gameObject().setActive(false);
        out.masks.emplace_back(&m.gameObject());
    }
    auto cuff = MeshShapes::cylinder(0.065f, 0.08f, 12);
    Transform& wrist = bone(hero, "Hips/Spine/RightUpperArm/RightLowerArm");
    for (size_t i = 0; i < std::size(kBands); ++i) {
        auto& band = parts::meshObject(scene, str("Bracelet_", i), cuff, parts::lit(kBands[i]),
                                       {Vec3(0.f, -0.22f, 0.f)}, false, &wrist);
        band.gameObject().setActive(false);
        out.bands.emplace_back(&band.gameObject());
    }

    auto& triggers = hero.addComponent<Trigger_Functions>();
    playercontroller& arrow = addGuidanceArrow(scene, hero.transform(), nullptr);
    arrow.gameObject().setActive(false);
    triggers.Arrow_follow = &arrow.gameObject();
    triggers.misioPos = &parts::object(scene, "misioPos", {spawn});
    hero.setActive(false);
    out.hero = &hero;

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
