#include "content/world/BlobShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/IconPainter.h"

namespace content {

using namespace bm;

namespace {

constexpr float kRayStart = 1.f;  // above the owner's origin
constexpr float kRayLength = 30.f;

std::shared_ptr<Material> blobMaterial() {
    static const std::shared_ptr<Material> material = [] {
        IconPainter p(64);
        // Darkest in the middle, soft to the rim.
        for (int ring = 0; ring < 8; ++ring)
            p.disc({0.5f, 0.5f}, 0.48f - 0.055f * static_cast<float>(ring), {0.f, 0.f, 0.f, 0.14f});
        auto m = Material::make(ShaderKind::Unlit, {1.f, 1.f, 1.f, 0.8f});
        m->setMainTexture(p.texture("blob_shadow"));
        m->blend = BlendMode::Transparent;
        return m;
    }();
    return material;
}

}  // namespace

void BlobShadow::start() {
    GameObject& disc = gameObject().scene()->createGameObject("BlobShadow");
    auto& r = disc.addComponent<MeshRenderer>();
    static const std::shared_ptr<Mesh> quad = MeshShapes::plane(Vec2(1.f));
    r.mesh = quad;
    r.materials = {blobMaterial()};
    r.castShadows = false;
    disc_ = &disc;
}

void BlobShadow::lateUpdate() {
    if (!disc_) return;
    const bool wanted = QualitySettings::current().shadowMapSize <= 0;
    RaycastHit ground{};
    bool found = false;
    if (wanted) {
        const Vec3 from = transform().position() + offset + Vec3(0.f, kRayStart, 0.f);
        for (const RaycastHit& hit : Physics::raycastAll(from, Vec3(0.f, -1.f, 0.f), kRayLength)) {
            if (!hit.collider || hit.collider->isTrigger()) continue;
            const Transform& owner = hit.collider->transform();
            if (&owner == &transform() || owner.isChildOf(transform())) continue;  // his own body
            ground = hit;
            found = true;
            break;
        }
    }
    if (disc_->activeSelf() != found) disc_->setActive(found);
    if (!found) return;
    const float height = std::max(0.f, ground.distance - kRayStart - offset.y);
    const float left = std::clamp(1.f - height / fadeHeight, 0.f, 1.f);
    const float size = 2.f * radius * (0.6f + 0.4f * left);
    Transform& t = disc_->transform();
    t.setPositionAndRotation(ground.point + ground.normal * 0.03f,
                             Quaternion::fromToRotation(Vec3(0.f, 1.f, 0.f), ground.normal));
    t.setLocalScale(Vec3(size * std::max(left, 0.05f), 1.f, size * std::max(left, 0.05f)));
}

void BlobShadow::onDisable() {
    if (disc_ && disc_->activeSelf()) disc_->setActive(false);
}

void BlobShadow::onDestroy() {
    if (disc_) destroy(*disc_);
}

BlobShadow& addBlobShadow(GameObject& owner, float radius) {
    auto& blob = owner.addComponent<BlobShadow>();
    blob.radius = radius;
    return blob;
}

}  // namespace content
