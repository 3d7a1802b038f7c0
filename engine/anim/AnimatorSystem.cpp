/*
 * Keeps the list of joined animators and advances the enabled ones once per pass, tolerating joins
 * and removals made from inside that pass.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace bm {

void AnimatorSystem::add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimatorSystem::remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    // Erasing now would shift the later animators down one place and the loop in animate() would
    // miss one.
    if (animating_) {
        *it = nullptr;
        ++holes_;
    } else {
        animators_.erase(it);
    }
}

void AnimatorSystem::animate(double dt) {
    animating_ = true;
    // Animators that join during the pass (an event handler enabling one) wait for the next.
    const size_t n = animators_.size();
    // Indexing, unlike iterators, survives a push_back that reallocates the list during the pass.
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a || !a->isActiveAndEnabled()) continue;
        Engine::guarded(*a, "animate", [&] { a->advance(static_cast<float>(dt)); });
    }
    animating_ = false;
    if (holes_) {
        std::erase(animators_, nullptr);
        holes_ = 0;
    }
}

}  // namespace bm
