#pragma once
// The tween kit's engine system: it owns every running tween and steps them in the animation
// phase of each frame, by the scaled frame time or, for unscaled tweens, the real one.
// Tweens made while the tweens step (in a completion callback) take their first step in the
// next frame.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "kits/tween/Tween.h"

namespace bm::tween {

// Makes installEngineSystems() add the tween system to every engine made afterwards (the game
// calls it once before it creates its engine).
void useTweens();

class TweenSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Tweens;
    explicit TweenSystem(Engine& engine) : engine_(engine) {}

    // The running engine's tween system, or null.
    static TweenSystem* current();

    TweenHandle add(std::shared_ptr<Tween> tween);
    // Kills every tween of `target` (see Tween::target); returns how many.
    int killTweensOf(const void* target, bool complete = false);
    int count() const;

    void animate(double dt) override;

private:
    Engine& engine_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace bm::tween
