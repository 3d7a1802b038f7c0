/*
 * Assembles the follow camera and the guidance lines as small object trees, and returns from each
 * builder the component that drives them, so the caller can adjust it. The camera rig stays
 * outside the hero's hierarchy and knows him through a pointer, while the arrow is his child and
 * moves with him.
 */
#include "content/scenes/PlayerCameraRig.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace content {
namespace {

constexpr bm::Vec3 kPivotHeight{0.f, 1.6f, 0.f};
// Measured from the pivot, so the heights add up: unrotated, the camera sits 1.6 + 0.6 = 2.2 m
// above the rig's root and 4.5 m behind it.
constexpr bm::Vec3 kCameraOffset{0.f, 0.6f, -4.5f};
// At the height of the line, so its first point lines up with the rest.
constexpr bm::Vec3 kArrowHeight{0.f, 1.f, 0.f};
const bm::Vec4 kWorldLineColor{0.1f, 0.8f, 1.f, 0.9f};
const bm::Vec4 kMapLineColor{1.f, 0.85f, 0.1f, 1.f};

// The material is unlit, so the line keeps its colour whatever the scene's lighting.
bm::LineRenderer& addLine(bm::GameObject& o, bm::Vec4 color) {
    auto& line = o.addComponent<bm::LineRenderer>();
    line.setColor(color);
    line.setMaterial(bm::Material::make(bm::ShaderKind::Unlit, color));
    line.castShadows = false;
    return line;
}

}  // namespace

FreeLookCam& addFreeLookCameraRig(bm::Scene& scene, bm::Transform& hero) {
    auto& rig = scene.createGameObject("FreeLookCameraRig");
    // Starts the rig on the hero, so the first view is not from the origin.
    rig.transform().setPosition(hero.position());
    auto& pivot = scene.createGameObject("Pivot");
    pivot.transform().setParent(&rig.transform(), false);
    pivot.transform().setLocalPosition(kPivotHeight);
    auto& camera = scene.createGameObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setParent(&pivot.transform(), false);
    camera.transform().setLocalPosition(kCameraOffset);
    camera.addComponent<bm::Camera>();
    auto& cam = rig.addComponent<FreeLookCam>();
    cam.m_Target = &hero;
    return cam;
}

playercontroller& addGuidanceArrow(bm::Scene& scene, bm::Transform& hero, bm::Transform* target) {
    auto& map = scene.createGameObject("MapLine");
    auto& mapLine = addLine(map, kMapLineColor);
    auto& arrow = scene.createGameObject("GuidanceArrow");
    arrow.transform().setParent(&hero, false);
    arrow.transform().setLocalPosition(kArrowHeight);
    addLine(arrow, kWorldLineColor);
    // The drawer shares its object with the world line, but the map line lives on a separate root
    // object and has to be handed over.
    auto& drawer = arrow.addComponent<playercontroller>();
    drawer.mapline = &mapLine;
    drawer.target = target;
    return drawer;
}

}  // namespace content
