/*
 * Hangs a trail renderer on the character's rope origin and, in each late update, lets it emit
 * just while the rope's object is active in the hierarchy.
 */
#include "content/hero/RopeTrail.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/ThirdPersonCharacter.h"

namespace content {

using namespace bm;

void RopeTrail::lateUpdate() {
    TrailRenderer* t = trail.get();
    if (!t) return;
    GameObject* line = rope.get();
    // An unset rope counts as inactive, so nothing is emitted.
    t->emitting = line && line->activeInHierarchy();
}

RopeTrail& addRopeTrail(GameObject& hero) {
    auto& out = hero.addComponent<RopeTrail>();
    auto* character = hero.getComponent<ThirdPersonCharacter>();
    // The component is still returned, but with `trail` unset, which makes lateUpdate return
    // early.
    if (!character || !character->RefRopeOrigin) return out;
    auto& trail = character->RefRopeOrigin->gameObject().addComponent<TrailRenderer>();
    trail.time = 0.45f;
    trail.startWidth = 0.16f;
    trail.endWidth = 0.f;
    trail.minVertexDistance = 0.25f;
    trail.startColor = {0.75f, 0.88f, 1.f, 0.55f};
    // Same colour at zero alpha, so the tail fades without changing hue.
    trail.endColor = {0.75f, 0.88f, 1.f, 0.f};
    trail.emitting = false;
    trail.castShadows = false;
    auto material = Material::make(ShaderKind::Unlit, Vec4(1.f));
    material->blend = BlendMode::Additive;
    trail.setMaterial(material);
    out.trail = &trail;
    if (character->Rope) out.rope = &character->Rope->gameObject();
    return out;
}

}  // namespace content
