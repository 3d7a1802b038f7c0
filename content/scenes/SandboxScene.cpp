/*
 * Lays out a small view from engine shapes and plain materials alone: a camera and sun, the
 * ground, a double row of crates, two loose objects and a spark emitter. Apart from the fog, which
 * goes into the current render settings, everything is created as objects of the given scene.
 */
#include "content/scenes/SandboxScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace content {
namespace {

// Mesh and material are shared pointers, so several objects can use the same ones. Pass true for
// isStatic only for scenery that stays where it is placed.
bm::MeshRenderer& addMesh(bm::GameObject& o, std::shared_ptr<bm::Mesh> mesh,
                          std::shared_ptr<bm::Material> material, bool isStatic) {
    auto& r = o.addComponent<bm::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.materials = {std::move(material)};
    r.isStatic = isStatic;
    return r;
}

}  // namespace

void buildSandboxScene(bm::Scene& scene) {
    bm::RenderSettings& look = bm::RenderSettings::current();
    look.fog = true;
    // The farthest crates, about 108 m from the camera, fall between these two distances and so
    // are partly fogged.
    look.fogStartDistance = 40.f;
    look.fogEndDistance = 160.f;

    auto& camera = scene.createGameObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0.f, 6.f, -14.f});
    camera.transform().lookAt({0.f, 1.f, 6.f});
    camera.addComponent<bm::Camera>();

    auto& sun = scene.createGameObject("Sun");
    sun.transform().setEulerAngles({50.f, -30.f, 0.f});
    sun.addComponent<bm::Light>();

    auto& ground = scene.createGameObject("Ground");
    addMesh(ground, bm::MeshShapes::plane({100.f, 100.f}),
            bm::Material::make(bm::ShaderKind::Standard, {0.45f, 0.47f, 0.45f, 1.f}), true);

    // Two rows of crates to the horizon (static scenery), a red box and a ball in front.
    auto crate = bm::Material::make(bm::ShaderKind::Standard, {0.72f, 0.55f, 0.32f, 1.f});
    // One mesh serves all the crates and the red marker; the crates' size comes from their scale.
    auto box = bm::MeshShapes::box();
    // Even crates go left and odd ones right, each 8 m further on: crate 0 stands at x -4, z 6 and
    // crate 11 at x 4, z 94. Neighbours on the same side are therefore 16 m apart.
    for (int i = 0; i < 12; ++i) {
        auto& b = scene.createGameObject("Crate" + std::to_string(i));
        b.transform().setPosition({(i % 2 ? 4.f : -4.f), 1.f, 6.f + i * 8.f});
        b.transform().setLocalScale({2.f, 2.f, 2.f});
        addMesh(b, box, crate, true);
    }
    auto& marker = scene.createGameObject("Marker");
    marker.transform().setPosition({0.f, 1.f, 5.f});
    marker.transform().setEulerAngles({0.f, 30.f, 0.f});
    addMesh(marker, box, bm::Material::make(bm::ShaderKind::Standard, {0.85f, 0.1f, 0.1f, 1.f}), false);
    auto& ball = scene.createGameObject("Ball");
    ball.transform().setPosition({3.f, 0.75f, 2.f});
    addMesh(ball, bm::MeshShapes::sphere(0.75f),
            bm::Material::make(bm::ShaderKind::Standard, {0.2f, 0.4f, 0.9f, 1.f}), false);

    auto& sparks = scene.createGameObject("Sparks");
    sparks.transform().setPosition({-3.f, 0.2f, 3.f});
    // Tips the emitter's forward axis from +Z to straight up.
    sparks.transform().setEulerAngles({-90.f, 0.f, 0.f});
    auto& ps = sparks.addComponent<bm::ParticleSystem>();
    ps.startSpeed = 4.f;
    ps.startSize = 0.25f;
    ps.startLifetime = 1.2f;
    ps.gravityModifier = 0.5f;
    // With a lifetime of 1.2 s, 40 sparks a second settle at about 48 alive at once.
    ps.rateOverTime = 40.f;
    ps.startColor = {1.f, 0.8f, 0.3f, 1.f};
    ps.fadeOut = true;
    auto spark = bm::Material::make(bm::ShaderKind::Unlit, {1.f, 1.f, 1.f, 1.f});
    // Additive blending makes overlapping sparks brighten each other instead of covering what is
    // behind them.
    spark->blend = bm::BlendMode::Additive;
    ps.materials = {spark};
}

}  // namespace content
