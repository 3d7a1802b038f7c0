#include "content/hero/HeroCameraRig.h"

#include "content/scenes/PlayerCameraRig.h"
#include "content/world/GameLayers.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/FollowCameraCollision.h"
#include "game/player/ThirdPersonCharacter.h"

namespace content {

using namespace bm;

namespace {

// Behind and a little to the right of the hero: over his shoulder, so the reticle in the
// middle of the view sits beside him, never on his head.
constexpr Vec3 kCameraBehind{0.8f, 0.f, -4.f};
constexpr float kCameraPitch = 20.f;  // degrees down at the hero
constexpr float kRigFollowRate = 10.f;

// Streaks flying past the camera while sprinting.
void addSpeedEffect(Scene& scene, Transform& pivot) {
    GameObject& effect = scene.createGameObject("SpeedEffect");
    effect.transform().setParent(&pivot, false);
    effect.transform().setLocalPosition({0.f, 0.f, 6.f});
    effect.transform().setLocalEulerAngles({0.f, 180.f, 0.f});
    auto& streaks = effect.addComponent<ParticleSystem>();
    streaks.startSpeed = 30.f;
    streaks.startLifetime = 0.3f;
    streaks.startSize = 0.05f;
    streaks.rateOverTime = 60.f;
    streaks.coneAngle = 40.f;
    streaks.shapeRadius = 2.f;
    streaks.worldSpace = false;
    streaks.fadeOut = true;
    streaks.setMaterial(Material::make(ShaderKind::Unlit, {1.f, 1.f, 1.f, 0.6f}));
    effect.transform().setSiblingIndex(0);
    effect.setActive(false);
}

}  // namespace

FreeLookCam& addHeroCameraRig(Scene& scene, HeroParts& hero) {
    ThirdPersonCharacter& c = *hero.character;
    // Two cameras tagged for the main view would leave the choice to chance.
    if (hero.cameraPivot) {
        hero.cameraPivot->setActive(false);
        destroy(*hero.cameraPivot);
    }
    FreeLookCam& rig = addFreeLookCameraRig(scene, hero.hero->transform());
    rig.m_MoveSpeed = kRigFollowRate;
    Transform& pivot = *rig.transform().find("Pivot");
    Transform& camera = *pivot.find("Main Camera");
    // Where surface crawling puts it back on foot, so the view does not jump the first time.
    pivot.setLocalPosition(ThirdPersonCharacter::kOnFootCameraOffset);
    camera.setLocalPosition(kCameraBehind);
    camera.setLocalEulerAngles({kCameraPitch, 0.f, 0.f});
    camera.gameObject().getComponent<Camera>()->fieldOfView = 45.f;
    addSpeedEffect(scene, pivot);
    // After the rig on the same object, so it runs after the rig has followed.
    auto& collision = rig.gameObject().addComponent<FollowCameraCollision>();
    collision.m_Blocking = LayerMask((1 << layers::Ground) | (1 << layers::Crawlable));

    c.pivottt = &pivot.gameObject();
    c.Cam = &camera.gameObject();
    c.camCrawler = &rig.gameObject();
    hero.cameraPivot = &pivot.gameObject();
    return rig;
}

}  // namespace content
