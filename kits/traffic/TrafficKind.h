#pragma once
// TrafficKind: one kind of traffic the TrafficController keeps round the player (the city's
// cars, its pedestrians). The controller owns the pool of each kind and decides when one
// appears and where it may not; the kind knows where its kind can be (a lane, the pavement),
// how to make one, and how to set a pooled one going again.
//
// The controller's contract with a kind:
//   - create() is called only when the pool has no idle object; the object it returns is
//     inactive and stays the controller's (the kind never destroys it);
//   - prepare() is called with an inactive object and a place pickPlace() gave; the controller
//     activates the object right after it, so prepare() resets what a previous life changed;
//   - retire() is called when an object goes back to the pool, already inactive; one that is
//     not reusable() any more (a wreck) is destroyed instead.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"

namespace bm::traffic {

// Which of the controller's counts a kind's objects are counted in.
enum class TrafficCount { Vehicles, Humans };

// Where one object of a kind appears; `index` is the kind's own (which lane, which spot).
struct SpawnPlace {
    Vec3 position{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    int index = -1;
};

class TrafficKind {
public:
    virtual ~TrafficKind() = default;

    TrafficCount count = TrafficCount::Vehicles;
    // How many the controller keeps alive, and the ring round the player where new ones appear.
    // The scene's first fill, behind its loading screen, may also use the nearer streets from
    // `startMinDistance` on, so play opens on busy streets.
    int density = 0;
    float minDistance = 60.f;
    float maxDistance = 140.f;
    float startMinDistance = 15.f;
    // The sphere at the place (centre `clearanceHeight` above it) that must be free of any
    // collider on `blockers`: no object appears inside another body.
    float clearance = 3.f;
    float clearanceHeight = 1.f;
    LayerMask blockers{~0};

    // A place for a new one `minDistance`..`maxDistance` from `around` (the controller passes
    // the kind's ring, or the first fill's), or false when this attempt found none.
    virtual bool pickPlace(Vec3 around, float minDistance, float maxDistance, Rng& rng,
                           SpawnPlace& place) = 0;
    virtual GameObject& create() = 0;
    virtual void prepare(GameObject& root, const SpawnPlace& place) = 0;
    virtual void retire(GameObject& /*root*/) {}
    virtual bool reusable(const GameObject& /*root*/) const { return true; }
};

}  // namespace bm::traffic
