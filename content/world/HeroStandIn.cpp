/*
 * Assembles the hero from primitive shapes and hands back references to the pieces in HeroParts.
 * buildHeroStandIn makes the physics body first, then hangs the visible body, masks, bracelets and
 * arrow under it, while the camera rig and the preview cameras are separate objects at the spawn
 * point. The hero, the rig, the outfit pieces and the preview cameras end up inactive, so whoever
 * holds HeroParts must switch on what should show. heroTextures paints the suit textures, which
 * are returned without being put on the body.
 */
#include "content/world/HeroStandIn.h"

#include "content/world/GameLayers.h"
#include "content/world/SceneParts.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Str.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShapes.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/vehicles/police_Activated.h"
#include "game/world/Trigger_Functions.h"

namespace content {

using namespace bm;
using parts::Pose;

namespace {

constexpr float kHeight = 1.8f, kRadius = 0.35f;

// The position in each of these three tables becomes the index of the piece in HeroParts, so
// reordering a table changes which piece a given index selects.
const Vec4 kSuits[] = {{0.8f, 0.1f, 0.1f, 1}, {0.45f, 0.75f, 0.95f, 1}, {0.2f, 0.65f, 0.25f, 1},
                       {0.15f, 0.3f, 0.85f, 1}, {0.5f, 0.2f, 0.65f, 1}};
const Vec4 kMasks[] = {{0.75f, 0.1f, 0.1f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.1f, 0.1f, 0.12f, 1},
                       {0.6f, 0.6f, 0.6f, 1}, {0.1f, 0.2f, 0.7f, 1}};
const Vec4 kBands[] = {{0.5f, 0.5f, 0.55f, 1}, {0.6f, 0.15f, 0.1f, 1}, {0.15f, 0.35f, 0.9f, 1},
                       {0.45f, 0.3f, 0.15f, 1}, {0.95f, 0.85f, 0.1f, 1}};

Camera& camera(Scene& scene, const std::string& name, Vec3 at, Vec3 lookAt, Transform* parent, float depth) {
    GameObject& o = parts::object(scene, name, {}, parent);
    o.transform().setPosition(at);  // world positions: the parents sit at the spawn point
    // The position has to be set first, because lookAt turns the object from where it stands.
    o.transform().lookAt(lookAt);
    auto& c = o.addComponent<Camera>();
    c.depth = depth;
    return c;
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
                // Threads run along both axes and both diagonals through the centre; rings appear
                // where the squared distance is at or just past a multiple of 64, so they crowd
                // together outwards (radius 8, about 11.3, about 13.9). Offset (8, 1) gives 65 %
                // 64 = 1, a line; (7, 2) gives 53, plain suit.
                const bool web = dx == 0 || dy == 0 || dx == dy || dx == -dy || (dx * dx + dy * dy) % 64 < 6;
                t->setPixel(x, y, web ? line : kSuits[s]);
            }
        t->touch();
        t->name = str("HeroSkin_", s);
        out.push_back(std::move(t));
    }
    return out;
}

HeroParts buildHeroStandIn(Scene& scene, Vec3 spawn) {
    HeroParts out;
    GameObject& hero = parts::object(scene, "Hero_Player", {spawn});
    hero.setTag("Player");
    hero.setLayer(layers::Player);
    auto& body = hero.addComponent<Rigidbody>();
    body.setMass(70.f);
    body.setConstraints(FreezeRotation);
    auto& capsule = hero.addComponent<CapsuleCollider>();
    capsule.setRadius(kRadius);
    capsule.setHeight(kHeight);
    // Half the height up, so the collider runs from 0 to 1.8 and the hero's origin is at his feet,
    // the point that spawn places.
    capsule.setCenter({0.f, kHeight * 0.5f, 0.f});
    hero.addComponent<ThirdPersonUserControl>();
    auto& police = hero.addComponent<police_Activated>();
    police.playerObject = &hero;
    police.setEnabled(false);  // no chase yet
    hero.addComponent<AudioSource>().playOnAwake = false;

    auto& skin = parts::meshObject(scene, "playerbody", MeshShapes::capsule(kRadius, kHeight), parts::lit(Vec4(1.f)),
                                   {Vec3(0.f, kHeight * 0.5f, 0.f)}, false, &hero.transform());
    out.body = &skin;
    out.textures = heroTextures();

    auto mask = MeshShapes::sphere(kRadius * 0.82f, 16, 10);
    for (size_t i = 0; i < std::size(kMasks); ++i) {
        auto& m = parts::meshObject(scene, str("Mask_", i), mask, parts::lit(kMasks[i]),
                                    {Vec3(0.f, kHeight - 0.22f, 0.06f), Vec3(0.f), Vec3(1.f, 0.8f, 1.f)}, false,
                                    &hero.transform());
        m.gameObject().setActive(false);
        out.masks.emplace_back(&m.gameObject());
    }
    auto band = MeshShapes::cylinder(0.09f, 0.08f, 12);
    for (size_t i = 0; i < std::size(kBands); ++i) {
        // Both cuffs hang under one object, 0.41 to either side, so a single setActive shows or
        // hides the pair.
        GameObject& pair = parts::object(scene, str("Bracelet_", i), {Vec3(0.f, 0.95f, 0.f)}, &hero.transform());
        for (float side : {-1.f, 1.f})
            parts::meshObject(scene, "Cuff", band, parts::lit(kBands[i]), {Vec3(side * (kRadius + 0.06f), 0.f, 0.f)}, false,
                              &pair.transform());
        pair.setActive(false);
        out.bands.emplace_back(&pair);
    }

    auto& triggers = hero.addComponent<Trigger_Functions>();
    triggers.Arrow_follow = &parts::object(scene, "Arrow_follow", {Vec3(0.f, 2.4f, 0.f)}, &hero.transform());
    triggers.Arrow_follow->setActive(false);
    // Created without a parent, unlike the arrow, so it stays at the spawn point when the hero
    // moves.
    triggers.misioPos = &parts::object(scene, "misioPos", {spawn});
    hero.setActive(false);
    out.hero = &hero;

    // The follow camera rig: the camera sits behind and above the hero.
    GameObject& rig = parts::object(scene, "playercamera", {spawn});
    Camera& main = camera(scene, "Main Camera", spawn + Vec3(0.f, 3.2f, -6.5f), spawn + Vec3(0.f, 1.4f, 0.f),
                          &rig.transform(), 0.f);
    main.gameObject().setTag("MainCamera");
    main.farClipPlane = 900.f;
    main.gameObject().addComponent<AudioListener>();
    rig.setActive(false);
    out.camera = &rig;

    // The outfit previews: full-screen close-ups drawn over the play camera for 3 s.
    GameObject& previews = parts::object(scene, "herocams", {spawn});
    camera(scene, "BodyCam", spawn + Vec3(0.f, 1.2f, 3.2f), spawn + Vec3(0.f, 0.9f, 0.f), &previews.transform(), 5.f);
    camera(scene, "HeadCam", spawn + Vec3(0.f, 1.7f, 1.1f), spawn + Vec3(0.f, kHeight - 0.22f, 0.f), &previews.transform(),
           5.f);
    camera(scene, "BraceletCam", spawn + Vec3(1.f, 1.1f, 0.9f), spawn + Vec3(kRadius, 0.95f, 0.f), &previews.transform(), 5.f);
    // Only the children are switched off: the parent stays active, so activating one child is
    // enough to show its view, and its depth of 5 puts it over the main camera's 0.
    for (Transform* c : previews.transform().children()) c->gameObject().setActive(false);
    out.previewCameras = &previews;
    return out;
}

}  // namespace content
