/*
 * Owns the running tweens and steps them once per animation pass. useTweens() registers an
 * installer that adds the system to an engine. Ended tweens stay in the list until the end of the
 * next animate(), so the other methods skip those marked finished.
 */
#include "kits/tween/TweenSystem.h"

#include <algorithm>
#include <exception>

#include "engine/app/EngineSetup.h"
#include "engine/core/Log.h"

namespace bm::tween {
namespace {

void installTweenSystem(Engine& engine, const EngineSetupOptions&) {
    engine.addSystem<TweenSystem>(engine);
}

}  // namespace

void useTweens() {
    addSystemInstaller(&installTweenSystem);
}

TweenSystem* TweenSystem::current() {
    Engine* engine = Engine::tryCurrent();
    return engine ? engine->system<TweenSystem>() : nullptr;
}

TweenHandle TweenSystem::add(std::shared_ptr<Tween> tween) {
    // The handle is made before the move empties `tween`; it only observes, while the list keeps
    // the tween alive.
    TweenHandle handle{tween};
    tweens_.push_back(std::move(tween));
    return handle;
}

int TweenSystem::killTweensOf(const void* target, bool complete) {
    int killed = 0;
    // By index: a completion callback may add tweens.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The copy keeps the tween valid if a callback makes the vector grow. The size is read
        // anew each turn, so a tween that a callback adds for the same target is killed too.
        auto t = tweens_[i];
        if (t->target != target || t->finished) continue;
        t->kill(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::count() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->finished; }));
}

void TweenSystem::animate(double dt) {
    const float scaled = static_cast<float>(dt);
    const float real = static_cast<float>(engine_.clock().unscaledDeltaTime());
    // Tweens added by a callback during this pass wait for the next frame.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        try {
            t->step(t->unscaledTime ? real : scaled);
        } catch (const std::exception& e) {
            // A failing callback ends its own tween only.
            Log::error("tween \"" + t->what + "\" stopped: " + e.what());
            t->finished = true;
        }
    }
    // Removal waits until the loop is over, so indexes stay valid while callbacks kill or add
    // tweens.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->finished; });
}

}  // namespace bm::tween
