#pragma once
// One of the hero's enemy events (a trajectory, a landed blow, a counter): a list of
// listeners, each called with the enemy the event is about. A listener is held by a Ref to
// the behaviour that subscribed, so a listener whose behaviour is destroyed is never called
// and is dropped at the next raise; behaviours also unsubscribe themselves when destroyed.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class EnemyScript;

class EnemyEvent {
public:
    using Call = std::function<void(EnemyScript&)>;

    void addListener(bm::Behaviour& owner, Call call);
    // Every listener `owner` added.
    void removeListener(const bm::Behaviour& owner);
    // Calls every live listener with `enemy`. A listener may subscribe or unsubscribe from
    // inside its call: the list is walked as it was when the raise began.
    void invoke(EnemyScript& enemy);
    // Listeners whose behaviour still exists.
    int listenerCount() const;

private:
    struct Listener {
        bm::Ref<bm::Behaviour> owner;
        Call call;
    };
    std::vector<Listener> listeners_;
};
