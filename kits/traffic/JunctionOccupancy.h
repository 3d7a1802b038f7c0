#pragma once
// JunctionOccupancy: who is inside a junction and by which way each came in. A vehicle is let
// in only while every vehicle inside came in by the same way, so crossing streams take turns
// instead of meeting in the middle and locking the junction. Turns are fair: once a vehicle
// from another way has waited `turnAfter` seconds, the way inside lets no more in, and the
// longest waiter always goes next. One that has held its place longer than `limit` seconds
// (stuck inside, or gone without leaving) no longer keeps others out, and one that is
// destroyed or put away leaves by itself; a waiter that stops asking for a second is
// forgotten.
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bm::traffic {

class JunctionOccupancy {
public:
    float limit = 20.f;
    float turnAfter = 3.f;

    // Lets `vehicle`, coming in by the node `from`, in at time `now` (seconds), or keeps it
    // in if it is already; false: it waits at the line (ask again each run).
    bool enter(const Behaviour& vehicle, const Transform& from, float now);
    void leave(const Behaviour& vehicle);
    // Vehicles inside that still keep others out at `now`.
    size_t inside(float now);

private:
    struct Entry {
        Ref<Behaviour> vehicle;
        Ref<Transform> from;
        float since = 0.f;  // let in, or first refused
        float asked = 0.f;  // last asked (waiters)
    };
    void prune(float now);

    std::vector<Entry> inside_;
    std::vector<Entry> waiting_;
};

}  // namespace bm::traffic
