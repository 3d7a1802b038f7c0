#pragma once
// TrafficController: the one traffic manager of a scene. It holds the player the traffic
// reacts to (`player`), counts the vehicles and pedestrians alive (`currentVehicles`,
// `currentHumans`), and keeps each kind of traffic at its density in a ring round the player:
// a few times a second, while a kind has fewer than its density, it takes an idle object of
// that kind's pool (or has the kind make one) and puts it where the kind says, out of the
// player's sight and never inside another body.
//
// Objects leave through the game's own clean-up: it counts one down (countDown(), at most once
// per life, never below 0) and hands it back (release()), and the pool keeps it for the next
// spawn. An object destroyed by anything else leaves the pool, counted down if nobody had.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "kits/traffic/TrafficKind.h"

namespace bm::traffic {

class TrafficController : public Behaviour {
public:
    TrafficController() = default;
    // A copy takes the settings and the player; its kinds and pools are its own, added anew.
    TrafficController(const TrafficController& other);

    static inline Ref<TrafficController> instance;

    Ref<Transform> player;
    int currentHumans = 0;
    int currentVehicles = 0;

    float spawnInterval = 0.25f;  // seconds (scaled) between spawn rounds
    int spawnsPerRound = 2;       // per kind
    int placeAttempts = 8;        // places tried per spawn
    // Beyond this distance from the camera a place counts as out of sight whatever the camera
    // faces (the fog and the buildings hide it); nearer, only places outside its view do.
    float hiddenBeyond = 110.f;

    TrafficKind& addKind(std::unique_ptr<TrafficKind> kind);
    TrafficKind* kindOf(TrafficCount count) const;
    int& counter(TrafficCount count) {
        return count == TrafficCount::Humans ? currentHumans : currentVehicles;
    }

    // Whether `root` is one of this controller's live objects.
    bool isLive(const GameObject& root) const;
    // Lowers the count `root` is counted in, once per life; an object not of this controller
    // lowers `fallback`. Never below 0. Returns whether a count went down.
    bool countDown(const GameObject& root, TrafficCount fallback);
    // Deactivates a live object and keeps it for a later spawn (counting it down first if
    // nobody did); any other object is destroyed.
    void release(GameObject& root);

    // Objects of a kind alive and idle in the pool (tests, benchmarks).
    size_t liveCount(TrafficCount count) const;
    size_t idleCount(TrafficCount count) const;
    // Live objects of a kind out in the world (active) within `radius` metres of `point`: how
    // busy the street is round a listener or a camera.
    int liveWithin(TrafficCount count, Vec3 point, float radius) const;

    // One spawn round now: up to `perKind` new objects of each kind short of its density (the
    // update runs one of spawnsPerRound every spawnInterval; the start fills every kind).
    // `opening`: the scene's first fill (nearer streets, in view too).
    void spawnRound(int perKind, bool opening = false);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void update() override;

private:
    struct Member {
        Ref<GameObject> root;
        bool counted = true;  // still in its kind's count
    };
    struct Pool {
        std::unique_ptr<TrafficKind> kind;
        std::vector<Member> live;
        std::vector<Ref<GameObject>> idle;
    };

    void prune(Pool& pool);
    bool spawnOne(Pool& pool, Vec3 around, bool opening);
    bool inSight(Vec3 point) const;
    Pool* poolOf(TrafficCount count);
    const Pool* poolOf(TrafficCount count) const;
    Member* memberOf(const GameObject& root, Pool** pool);

    std::vector<Pool> pools_;
    float clock_ = 0.f;
};

}  // namespace bm::traffic
