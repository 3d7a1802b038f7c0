#pragma once
// Turns the contacts Bullet found in a step into enter/stay/exit events per pair of
// colliders, and delivers them after the step. Internal to engine/physics.
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace bm::detail {

class WorldImpl;
struct ColliderProxy;

class ContactTracker {
public:
    // After a Bullet step: scans the dispatcher's manifolds and queues the step's events.
    void collect(WorldImpl& world);
    // The collider is leaving the world: its pairs end (exits queued for the next delivery)
    // and the bodies it touched wake up, so nothing rests on a vanished floor.
    void colliderLeft(ColliderProxy& proxy);
    // Wakes the bodies touching the collider (it moved or changed without a body).
    void wakePartners(const ColliderProxy& proxy) const;
    // Delivers every queued event in order. Callbacks may change the world; what they
    // cause is delivered next time.
    void dispatch();
    size_t pairCount() const { return pairs_.size(); }

private:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    struct Key {
        uint64_t a, b;  // collider ids, a < b
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b);
        }
    };
    struct Contact {
        Vec3 point;
        Vec3 normal;  // from b towards a
        float separation;
    };
    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
    };
    struct Pair {
        Key key;
        Side a, b;
        bool trigger = false;
        bool seen = false;
    };
    void reindex();
    struct Event {
        Kind kind;
        Key key;
        Side a, b;
        Vec3 relativeVelocity{0.f};  // of b relative to a
        Vec3 impulse{0.f};           // on a
        std::vector<Contact> contacts;
    };

    // A pair touching in this step.
    struct Found {
        Key key;
        ColliderProxy* a;
        ColliderProxy* b;
        bool trigger;
        size_t pair;  // in pairs_, or kNew
        int event;    // in events_, or -1 when nobody listens to its stay
    };
    // A pair of colliders touching in this step: found once, with its event. Null when the
    // pair does not count (two static sides, kept apart by layers or ignored pairs).
    Found* note(WorldImpl& world, ColliderProxy* c0, ColliderProxy* c1, bool trigger);
    static constexpr size_t kNew = SIZE_MAX;

    static Side sideOf(const ColliderProxy& p);
    static bool listens(ColliderProxy& p);
    void deliver(const Event& e, const Side& self, const Side& other, bool selfIsA);

    std::vector<Pair> pairs_;  // in the order they began, for a deterministic exit order
    std::unordered_map<Key, size_t, KeyHash> index_;
    std::vector<Event> queue_;
    // Scratch of collect(), kept to reuse their memory.
    std::vector<Found> found_;
    std::unordered_map<Key, size_t, KeyHash> foundIndex_;
    std::vector<Event> events_;
};

}  // namespace bm::detail
