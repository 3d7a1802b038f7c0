#include "content/scenes/HeroTestScene.h"

#include <string>

#include "content/hero/HeroBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace content {

using namespace bm;

namespace {

// A static box: collider and its look.
GameObject& block(Scene& scene, std::string name, Vec3 centre, Vec3 size, Vec3 euler, Vec4 colour) {
    GameObject& o = scene.createGameObject(std::move(name));
    o.transform().setPosition(centre);
    o.transform().setEulerAngles(euler);
    o.addComponent<BoxCollider>().setSize(size);
    auto& r = o.addComponent<MeshRenderer>();
    r.mesh = MeshShapes::box(size);
    r.setMaterial(Material::make(ShaderKind::Standard, colour));
    r.isStatic = true;
    return o;
}

}  // namespace

void buildHeroTestScene(Scene& scene) {
    block(scene, "Ground", {0.f, -0.5f, 0.f}, {60.f, 1.f, 60.f}, {0, 0, 0}, {0.45f, 0.5f, 0.45f, 1.f});
    // A 15-degree ramp rising away from its foot.
    constexpr float kRampLength = 10.f, kRampAngle = 15.f;
    const float rise = kRampLength * std::sin(kRampAngle * kDeg2Rad);
    const float run = kRampLength * std::cos(kRampAngle * kDeg2Rad);
    block(scene, "Ramp", kHeroTestRampFoot + Vec3(0.f, rise * 0.5f - 0.25f, run * 0.5f), {4.f, 0.5f, kRampLength},
          {-kRampAngle, 0.f, 0.f}, {0.6f, 0.55f, 0.4f, 1.f});
    constexpr float kSlab = 0.3f;
    block(scene, "LowCeiling", kHeroTestCeilingCentre + Vec3(0.f, kHeroTestCeilingBottom + kSlab * 0.5f, 0.f),
          {kHeroTestCeilingHalfWidth * 2.f, kSlab, kHeroTestCeilingHalfWidth * 2.f}, {0, 0, 0},
          {0.5f, 0.4f, 0.4f, 1.f});
    block(scene, "Wall", kHeroTestWall + Vec3(0.f, 3.f, 0.f), {1.f, 6.f, 10.f}, {0, 0, 0}, {0.4f, 0.45f, 0.6f, 1.f});
    buildHero(scene, {0.f, 0.f, 0.f});
}

}  // namespace content
