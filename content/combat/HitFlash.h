#pragma once
// A flash of white over a character the moment he is hurt, so every blow, shot and blast that
// lands reads on the body it hits; on the hero it also shakes the view. It watches the
// character's health rather than one kind of message, so blows, bullets, rams and blasts all
// flash alike.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class DamageManager;

namespace content {

class HitFlash : public bm::Behaviour {
public:
    // Empty: the renderers on the object and the mesh renderers shown below it at the hit.
    std::vector<bm::Ref<bm::Renderer>> targets;
    bm::Vec4 flashColour{0.85f, 0.85f, 0.85f, 1.f};
    float seconds = 0.12f;    // real time: slow motion and pauses do not stretch it
    std::string shakePreset;  // empty: no shake
    float fullShakeDamage = 40.f;

    bool flashing() const { return left_ > 0.f; }
    int flashes() const { return flashes_; }

    void awake() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    struct Lit {
        std::shared_ptr<bm::Material> material;
        bm::Vec4 before;
        bool had;
    };
    void flash(int damage);
    void restore();

    bm::Ref<DamageManager> health_;
    int lastHP_ = 0;
    float left_ = 0.f;
    int flashes_ = 0;
    std::vector<Lit> lit_;
};

}  // namespace content
