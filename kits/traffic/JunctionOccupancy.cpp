/*
 * Decides whether a vehicle may enter a junction: vehicles from one way share it, those from
 * another wait. A caller asks enter again until it returns true and calls leave when done. Stale
 * entries are pruned from both lists before each answer.
 */
#include "kits/traffic/JunctionOccupancy.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace bm::traffic {

namespace {
constexpr float kForgetWaiter = 1.f;  // seconds without asking
}

void JunctionOccupancy::prune(float now) {
    const auto gone = [](const Entry& e) {
        const Behaviour* v = e.vehicle.get();
        return !v || !v->isActiveAndEnabled() || !e.from;
    };
    std::erase_if(inside_, [&](const Entry& e) { return gone(e) || now - e.since > limit; });
    // A waiter that stops asking loses its place, so it cannot hold back others.
    std::erase_if(waiting_, [&](const Entry& e) { return gone(e) || now - e.asked > kForgetWaiter; });
}

bool JunctionOccupancy::enter(const Behaviour& vehicle, const Transform& from, float now) {
    prune(now);
    // Asking again from inside does not renew since, so the time limit still runs.
    for (const Entry& e : inside_)
        if (e.vehicle.get() == &vehicle) return true;
    auto waiter = std::find_if(waiting_.begin(), waiting_.end(),
                               [&](const Entry& e) { return e.vehicle.get() == &vehicle; });
    const float mySince = waiter != waiting_.end() ? waiter->since : now;
    const bool crossing =
        std::any_of(inside_.begin(), inside_.end(), [&](const Entry& e) { return e.from.get() != &from; });
    // Someone from another way has waited its turn, and longer than this one.
    const bool theirTurn = std::any_of(waiting_.begin(), waiting_.end(), [&](const Entry& e) {
        // With turnAfter at 4, a rival waiting since 10 holds back a newcomer at 15, even if the
        // junction is filled from the newcomer's own way.
        return e.from.get() != &from && now - e.since >= turnAfter && e.since < mySince;
    });
    if (crossing || theirTurn) {
        // since is kept, so asking again does not cost the waiter its place.
        if (waiter != waiting_.end())
            waiter->asked = now;
        else
            waiting_.push_back({const_cast<Behaviour*>(&vehicle), const_cast<Transform*>(&from), now, now});
        return false;
    }
    if (waiter != waiting_.end()) waiting_.erase(waiter);
    inside_.push_back({const_cast<Behaviour*>(&vehicle), const_cast<Transform*>(&from), now, now});
    return true;
}

void JunctionOccupancy::leave(const Behaviour& vehicle) {
    const auto mine = [&](const Entry& e) { return e.vehicle.get() == &vehicle; };
    std::erase_if(inside_, mine);
    std::erase_if(waiting_, mine);
}

size_t JunctionOccupancy::inside(float now) {
    prune(now);
    return inside_.size();
}

}  // namespace bm::traffic
