#pragma once
// The engine system that advances animators in phase 5 of the frame (after scheduled calls and
// sequences, before lateUpdate). Animators join it while they are enabled on an active object;
// they advance in the order they joined, by the frame's scaled time.
#include <vector>

#include "engine/core/Engine.h"

namespace bm {

class Animator;

class AnimatorSystem final : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Animation;
    void add(Animator& animator);
    void remove(Animator& animator);
    size_t count() const { return animators_.size() - holes_; }

    void animate(double dt) override;

private:
    // Removal during a pass leaves a hole, closed after the pass, so the pass never skips or
    // repeats an animator.
    std::vector<Animator*> animators_;
    size_t holes_ = 0;
    bool animating_ = false;
};

}  // namespace bm
