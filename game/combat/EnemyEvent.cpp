/*
 * Keeps the listener list behind one enemy event and calls the live ones in the order they
 * subscribed.
 */
#include "game/combat/EnemyEvent.h"

#include <algorithm>

void EnemyEvent::addListener(bm::Behaviour& owner, Call call) {
    listeners_.push_back({&owner, std::move(call)});
}

void EnemyEvent::removeListener(const bm::Behaviour& owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return !l.owner || l.owner.get() == &owner; });
}

void EnemyEvent::invoke(EnemyScript& enemy) {
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    // Calls go through a copy because a listener that subscribes may reallocate listeners_. One
    // unsubscribed during the raise is still called if its owner lives.
    const std::vector<Listener> calling = listeners_;
    for (const Listener& l : calling)
        if (l.owner) l.call(enemy);
}

int EnemyEvent::listenerCount() const {
    return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(),
                                          [](const Listener& l) { return static_cast<bool>(l.owner); }));
}
