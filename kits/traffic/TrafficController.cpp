/*
 * Keeps each kind of traffic at its density round the player. Every update adds to a clock, and
 * when the interval is full a round prunes each pool, then spawns until the kind is at its
 * density, its share is used up or no place is found. An object moves from a pool's `live` list to
 * its `idle` list on release and back on a later spawn. Each live entry's `counted` flag ties it
 * to the public counters, so it is counted down once at most.
 */
#include "kits/traffic/TrafficController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace bm::traffic {

namespace {
// Half the angle a place must be outside of the camera's forward to count as unseen: wider
// than any view the game uses, so nothing pops in at the edge of the screen.
constexpr float kViewHalfAngleDegrees = 75.f;
}  // namespace

// The pools own their kinds through unique_ptr and cannot be copied. The counters and the clock
// are left at zero too, since they describe objects that belong to `other`.
TrafficController::TrafficController(const TrafficController& other)
    : Behaviour(other),
      player(other.player),
      spawnInterval(other.spawnInterval),
      spawnsPerRound(other.spawnsPerRound),
      placeAttempts(other.placeAttempts),
      hiddenBeyond(other.hiddenBeyond) {}

void TrafficController::awake() {
    instance = this;
}

void TrafficController::onDestroy() {
    // A controller that woke later has already taken `instance` over; clearing it without this
    // test would drop the newer one.
    if (instance.get() == this) instance = nullptr;
}

TrafficKind& TrafficController::addKind(std::unique_ptr<TrafficKind> kind) {
    Pool pool;
    pool.kind = std::move(kind);
    pools_.push_back(std::move(pool));
    // The reference stays good when `pools_` grows, because the kind lives on the heap and only
    // its owning pointer moves.
    return *pools_.back().kind;
}

TrafficController::Pool* TrafficController::poolOf(TrafficCount count) {
    for (Pool& p : pools_)
        if (p.kind->count == count) return &p;
    return nullptr;
}

const TrafficController::Pool* TrafficController::poolOf(TrafficCount count) const {
    for (const Pool& p : pools_)
        if (p.kind->count == count) return &p;
    return nullptr;
}

TrafficKind* TrafficController::kindOf(TrafficCount count) const {
    const Pool* p = poolOf(count);
    return p ? p->kind.get() : nullptr;
}

// The result points into `live`, so it holds only until that vector is next changed. `pool` may be
// null when the caller needs no pool.
TrafficController::Member* TrafficController::memberOf(const GameObject& root, Pool** pool) {
    for (Pool& p : pools_)
        for (Member& m : p.live)
            if (m.root.get() == &root) {
                if (pool) *pool = &p;
                return &m;
            }
    return nullptr;
}

bool TrafficController::isLive(const GameObject& root) const {
    return const_cast<TrafficController*>(this)->memberOf(root, nullptr) != nullptr;
}

bool TrafficController::countDown(const GameObject& root, TrafficCount fallback) {
    Pool* pool = nullptr;
    Member* m = memberOf(root, &pool);
    // Counted down earlier in this life: a second call must not take away another object's count.
    if (m && !m->counted) return false;
    int& n = counter(m ? pool->kind->count : fallback);
    if (m) m->counted = false;
    if (n <= 0) return false;
    --n;
    return true;
}

void TrafficController::release(GameObject& root) {
    Pool* pool = nullptr;
    Member* m = memberOf(root, &pool);
    if (!m) {
        destroy(root);
        return;
    }
    // Must come before the erase: countDown() finds the object through `live`, and without its
    // entry would treat it as a stranger.
    if (m->counted) countDown(root, pool->kind->count);
    // `m` dangles once its entry is erased, so the reference for the idle list is copied out
    // first.
    Ref<GameObject> kept = m->root;
    pool->live.erase(pool->live.begin() + (m - pool->live.data()));
    if (root.activeSelf()) root.setActive(false);
    if (!pool->kind->reusable(root)) {
        destroy(root);
        return;
    }
    pool->kind->retire(root);
    pool->idle.push_back(kept);
}

size_t TrafficController::liveCount(TrafficCount count) const {
    const Pool* p = poolOf(count);
    return p ? p->live.size() : 0;
}

int TrafficController::liveWithin(TrafficCount count, Vec3 point, float radius) const {
    const Pool* p = poolOf(count);
    if (!p) return 0;
    int near = 0;
    for (const Member& m : p->live)
        if (m.root && m.root->activeInHierarchy() &&
            Vector3::sqrMagnitude(m.root->transform().position() - point) <= radius * radius)
            ++near;
    return near;
}

size_t TrafficController::idleCount(TrafficCount count) const {
    const Pool* p = poolOf(count);
    return p ? p->idle.size() : 0;
}

void TrafficController::prune(Pool& pool) {
    // Destroyed by something other than the clean-up (a wreck, a scene load): gone from the
    // pool, and from the count unless the clean-up counted it already.
    for (size_t i = pool.live.size(); i-- > 0;) {
        const GameObject* o = pool.live[i].root.get();
        if (o && !o->isDestroying()) continue;
        if (pool.live[i].counted) {
            int& n = counter(pool.kind->count);
            n = std::max(n - 1, 0);
        }
        // The loop runs from the back, so the erase shifts only entries already checked and none
        // is skipped.
        pool.live.erase(pool.live.begin() + static_cast<std::ptrdiff_t>(i));
    }
    std::erase_if(pool.idle, [](const Ref<GameObject>& o) { return !o || o->isDestroying(); });
}

bool TrafficController::inSight(Vec3 point) const {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vec3 eye = camera->transform().position();
    Vec3 to = point - eye;
    // Height is dropped here and from the camera's forward below, so only the compass direction
    // counts and a tilted camera changes nothing.
    to.y = 0.f;
    const float distance = Vector3::magnitude(to);
    if (distance > hiddenBeyond) return false;
    if (distance < 1e-3f) return true;
    Vec3 forward = camera->transform().forward();
    forward.y = 0.f;
    if (Vector3::magnitude(forward) < 1e-3f) return distance < hiddenBeyond;  // looking straight down
    const float cosine = glm::dot(forward / Vector3::magnitude(forward), to / distance);
    // Both vectors have length 1, so their dot product is the cosine of the angle between them.
    // cos 75° is about 0.26: a place 80° off the view direction gives 0.17 and is unseen, one at
    // 60° gives 0.5 and is in sight.
    return cosine > std::cos(kViewHalfAngleDegrees * kDeg2Rad);
}

bool TrafficController::spawnOne(Pool& pool, Vec3 around, bool opening) {
    TrafficKind& kind = *pool.kind;
    Rng& rng = Random::shared();
    SpawnPlace place;
    bool found = false;
    for (int attempt = 0; attempt < placeAttempts && !found; ++attempt) {
        // With the default ring the first fill starts at 15 instead of 60; min() keeps it from
        // ever starting farther out than later rounds.
        const float nearest = opening ? std::min(kind.startMinDistance, kind.minDistance) : kind.minDistance;
        if (!kind.pickPlace(around, nearest, kind.maxDistance, rng, place)) continue;
        if (!opening && inSight(place.position)) continue;
        const Vec3 centre = place.position + Vec3(0.f, kind.clearanceHeight, 0.f);
        found = Physics::overlapSphere(centre, kind.clearance, kind.blockers, QueryTriggerInteraction::Ignore)
                    .empty();
    }
    if (!found) return false;
    GameObject* root = nullptr;
    // An idle object may have been destroyed since the last prune; its empty reference is popped
    // and the next one tried.
    while (!pool.idle.empty() && !root) {
        root = pool.idle.back().get();
        pool.idle.pop_back();
    }
    if (!root) root = &kind.create();
    // prepare() is promised an inactive object, whether it comes from the pool or from create().
    if (root->activeSelf()) root->setActive(false);
    kind.prepare(*root, place);
    root->setActive(true);
    pool.live.push_back({root, true});
    ++counter(kind.count);
    return true;
}

// Each call tops up every kind, not just the one whose density it passes. With densities 10 and 20
// the first call adds up to 10 of each, and the second brings the other kind to 20.
void TrafficController::start() {
    // The streets are busy from the first frame of play (the loading screen hides the fill).
    for (const Pool& pool : pools_) spawnRound(pool.kind->density, true);
}

void TrafficController::spawnRound(int perKind, bool opening) {
    const Transform* p = player.get();
    if (!p) return;
    for (Pool& pool : pools_) {
        prune(pool);
        // With a density of 10 and 9 counted, a share of 2 still adds only one. A failed spawn has
        // used all its place attempts, so the kind waits for the next round.
        for (int n = 0; n < perKind && counter(pool.kind->count) < pool.kind->density; ++n)
            if (!spawnOne(pool, p->position(), opening)) break;
    }
}

void TrafficController::update() {
    clock_ += Time::deltaTime();
    if (clock_ < spawnInterval) return;
    // Time beyond the interval is dropped, so a long frame brings one round and not a burst of
    // them.
    clock_ = 0.f;
    spawnRound(spawnsPerRound);
}

}  // namespace bm::traffic
