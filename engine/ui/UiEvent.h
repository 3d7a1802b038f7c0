#pragma once
// The list of actions a control calls (a button's onClick, a slider's onValueChanged).
//
// Actions bound to a component are held through a Ref, so a control copied by instantiate()
// calls the copies of the components inside the copied tree, and an action whose target was
// destroyed is skipped. Each action runs under the engine's exception guard: one failing
// action is logged and the others still run.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace bm {

template <class... Args>
class UiEvent {
public:
    using Action = std::function<void(Args...)>;

    void addListener(Action action) { actions_.push_back(std::move(action)); }
    // Calls target.method(args...) while the target lives.
    template <class T>
    void addListener(T& target, void (T::*method)(Args...)) {
        actions_.push_back([ref = Ref<T>(target), method](Args... args) {
            if (T* t = ref.get()) (t->*method)(args...);
        });
    }
    // A method that takes no arguments, bound to an event that passes some (a toggle's value).
    template <class T>
    requires(sizeof...(Args) > 0) void addListener(T& target, void (T::*method)()) {
        actions_.push_back([ref = Ref<T>(target), method](Args...) {
            if (T* t = ref.get()) (t->*method)();
        });
    }
    void removeAllListeners() { actions_.clear(); }
    size_t listenerCount() const { return actions_.size(); }

    // `owner` is the control: failures are logged once against it, like its own callbacks.
    void invoke(Behaviour* owner, const char* phase, Args... args) const {
        // A copy: an action may add or remove listeners of this very event.
        const std::vector<Action> actions = actions_;
        for (const Action& a : actions) {
            if (owner) {
                Engine::guarded(*owner, phase, [&] { a(args...); });
            } else {
                try {
                    a(args...);
                } catch (const std::exception& e) {
                    Log::error(std::string("ui: ") + phase + ": " + e.what());
                }
            }
        }
    }

private:
    std::vector<Action> actions_;
};

}  // namespace bm
