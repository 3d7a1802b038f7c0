/*
 * Builds a test yard where the straight way to the goal is blocked. Each block is drawn and fed to
 * the navigation mesh from the same size, so what is seen and what is walkable agree. The hero and
 * objective stand at opposite corners, and the camera rig and guidance arrow are added last
 * because they need those transforms.
 */
#include "content/scenes/GuidanceTestScene.h"

#include "content/scenes/PlayerCameraRig.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace content {
namespace {

// A box that is drawn and is part of the navigation mesh.
bm::GameObject& addBlock(bm::Scene& scene, const std::string& name, bm::Vec3 center, bm::Vec3 size,
                         bm::Vec4 color, bool solid) {
    auto& o = scene.createGameObject(name);
    o.transform().setPosition(center);
    auto& r = o.addComponent<bm::MeshRenderer>();
    r.mesh = bm::MeshShapes::box(size);
    r.materials = {bm::Material::make(bm::ShaderKind::Standard, color)};
    r.isStatic = true;
    auto& surface = o.addComponent<bm::NavMeshSurface>();
    surface.size = size;
    surface.solid = solid;
    return o;
}

}  // namespace

void buildGuidanceTestScene(bm::Scene& scene) {
    auto& sun = scene.createGameObject("Sun");
    sun.transform().setEulerAngles({50.f, -30.f, 0.f});
    sun.addComponent<bm::Light>();

    // Centred half its thickness below zero, so the walking surface is at y = 0.
    addBlock(scene, "Ground", {0.f, -0.5f, 0.f}, {60.f, 1.f, 60.f}, {0.45f, 0.47f, 0.45f, 1.f}, false);
    // Covers x and z from -6 to 6. The straight line from (-20, -20) to (20, 20) runs through its
    // middle, so a path has to go round it.
    addBlock(scene, "Block", {0.f, 5.f, 0.f}, {12.f, 10.f, 12.f}, {0.6f, 0.55f, 0.5f, 1.f}, true);
    // Its near edge is at z = 45 while the ground ends at z = 30, and its top is at y = 20.5.
    addBlock(scene, "Platform", {0.f, 20.f, 50.f}, {10.f, 1.f, 10.f}, {0.3f, 0.5f, 0.7f, 1.f}, false);

    auto& hero = scene.createGameObject("Hero");
    hero.setTag("Player");
    hero.transform().setPosition({-20.f, 0.f, -20.f});
    auto& body = scene.createGameObject("Body");
    body.transform().setParent(&hero.transform(), false);
    // Half the capsule's height of 1.8, which keeps the hero's own origin at the feet.
    body.transform().setLocalPosition({0.f, 0.9f, 0.f});
    auto& bodyMesh = body.addComponent<bm::MeshRenderer>();
    bodyMesh.mesh = bm::MeshShapes::capsule(0.35f, 1.8f);
    bodyMesh.materials = {bm::Material::make(bm::ShaderKind::Standard, {0.8f, 0.1f, 0.1f, 1.f})};

    auto& objective = scene.createGameObject("Objective");
    objective.transform().setPosition({20.f, 0.f, 20.f});

    addFreeLookCameraRig(scene, hero.transform());
    addGuidanceArrow(scene, hero.transform(), &objective.transform());
}

}  // namespace content
