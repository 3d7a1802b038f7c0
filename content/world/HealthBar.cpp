/*
 * Builds two displays of health: a bar in the world, made of two unlit boxes under a root that
 * carries FaceCamera, and a slider on the HUD. Neither function reads any health; each returns the
 * object that its caller has to drive.
 */
#include "content/world/HealthBar.h"

#include "content/ui/HudStatus.h"
#include "content/ui/UiKit.h"
#include "content/world/FaceCamera.h"
#include "content/world/SceneParts.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshShapes.h"

namespace content {

using namespace bm;

GameObject& addHealthBar(GameObject& owner, float height) {
    Scene& scene = *owner.scene();
    GameObject& root = parts::object(scene, "HealthBarRoot", {Vec3(0.f, height, 0.f)}, &owner.transform());
    root.addComponent<FaceCamera>();
    constexpr float kThickness = 0.09f;
    parts::meshObject(scene, "Back", MeshShapes::box({kHealthBarWidth + 0.04f, kThickness + 0.04f, 0.01f}),
                      parts::unlit({0.05f, 0.05f, 0.06f, 1.f}), {Vec3(0.f, 0.f, 0.01f)}, false,
                      &root.transform());
    // The bar's origin is its left end, so scaling it along x shortens it from the right.
    GameObject& bar =
        parts::object(scene, "healthbar", {Vec3(-kHealthBarWidth * 0.5f, 0.f, 0.f)}, &root.transform());
    // The fill's centre lies half a width right of the bar's origin, so at scale 1 it spans -0.4
    // to 0.4 under the root, and at an x scale of 0.5 it spans -0.4 to 0.
    parts::meshObject(scene, "Fill", MeshShapes::box({kHealthBarWidth, kThickness, 0.01f}),
                      parts::unlit({0.9f, 0.12f, 0.1f, 1.f}), {Vec3(kHealthBarWidth * 0.5f, 0.f, 0.f)}, false,
                      &bar.transform());
    return bar;
}

Slider& addHeroHealthSlider(GameObject& canvas) {
    hud::rowIcon(canvas, hud::Row::Health);
    return ui::meter(canvas, "HealthSlider", hud::barPlace(hud::Row::Health), 100.f,
                     {0.85f, 0.15f, 0.12f, 1.f});
}

}  // namespace content
