/*
 * Lights up a character's materials for a moment when his health falls. lateUpdate compares the
 * health with the value of the frame before, and a drop calls flash, which records each material's
 * emission in lit_ and overwrites it. The timer left_ then runs down in unscaled time until
 * restore writes the old colours back.
 */
#include "content/combat/HitFlash.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/DamageManager.h"
#include "kits/shake/Shake.h"
#include "kits/shake/ShakePreset.h"

namespace content {

using namespace bm;

namespace {
const std::string kEmission = "_EmissionColor";
}

void HitFlash::awake() {
    health_ = getComponent<DamageManager>();
    if (health_) lastHP_ = health_->HP;
}

void HitFlash::lateUpdate() {
    if (DamageManager* health = health_.get()) {
        if (health->HP < lastHP_) flash(lastHP_ - health->HP);
        // Stored after a rise as well, so the next loss is measured from the healed value. Two
        // blows of 20 and 10 in one frame count as one flash with damage 30.
        lastHP_ = health->HP;
    }
    if (left_ <= 0.f) return;
    left_ -= static_cast<float>(Time::unscaledDeltaTime());
    if (left_ <= 0.f) restore();
}

// A disabled behaviour gets no lateUpdate to end the flash, so the colours are put back here.
void HitFlash::onDisable() {
    restore();
    left_ = 0.f;
}

void HitFlash::flash(int damage) {
    ++flashes_;
    // A hit during a flash only restarts the timer. Reading the materials again would record the
    // flash colour as the one to restore, and the body would stay lit.
    if (left_ <= 0.f) {
        lit_.clear();
        std::vector<Renderer*> bodies;
        for (const auto& ref : targets)
            if (ref) bodies.push_back(ref.get());
        if (targets.empty()) {
            // The body, and what he wears over it as it is now (a mask, a bracelet).
            for (Renderer* r : gameObject().getComponents<Renderer>()) bodies.push_back(r);
            for (MeshRenderer* r : gameObject().getComponentsInChildren<MeshRenderer>()) bodies.push_back(r);
        }
        for (Renderer* r : bodies) {
            for (size_t slot = 0; slot < r->materials.size(); ++slot) {
                // Only what takes the light is the body: the bar over its head, its shadow
                // and glows are unlit and stay as they are.
                const auto& shared = r->materials[slot];
                if (!shared || shared->shader != ShaderKind::Standard) continue;
                auto m = r->instanceMaterial(slot);
                if (!m) continue;
                lit_.push_back({m, m->getColor(kEmission, Vec4(0.f)), m->hasColor(kEmission)});
                m->setColor(kEmission, flashColour);
            }
        }
    }
    left_ = seconds;
    if (shakePreset.empty()) return;
    if (auto preset = shake::findPreset(shakePreset)) {
        shake::ShakePreset hit = *preset;
        // With fullShakeDamage at 40, damage 20 gives half the magnitude, 5 is raised to 0.3 and
        // 60 is capped at 1. The scaling is done on a copy, so the preset keeps its own magnitude.
        hit.magnitude *= std::clamp(static_cast<float>(damage) / fullShakeDamage, 0.3f, 1.f);
        shake::shakeAll(hit);
    }
}

void HitFlash::restore() {
    for (Lit& l : lit_) l.material->setColor(kEmission, l.had ? l.before : Vec4(0.f));
    lit_.clear();
}

}  // namespace content
