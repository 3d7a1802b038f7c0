/*
 * Turns the trigger overlaps and contact manifolds of a physics step into events for pairs of
 * colliders, and hands them to the behaviours on both sides. collect() passes each touching pair
 * through note(), which compares it with the pairs remembered from earlier steps to choose enter
 * or stay; remembered pairs that were not found again get an exit. Events wait in a queue, joined
 * by the exits of colliders that leave the world, until dispatch() delivers them. The index over
 * the remembered pairs holds positions, so it has to be rebuilt whenever that list changes.
 */
#include "engine/physics/internal/ContactTracker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/internal/WorldImpl.h"

namespace bm::detail {
namespace {

// Resting contacts hover about zero; a pair counts as touching within this gap so a body at
// rest does not flicker between enter and exit.
constexpr float kTouchSlop = 0.01f;

// Enough for a trigger pair to count: a kinematic body qualifies here, though not in
// dynamicBody().
bool moving(const ColliderProxy& p) {
    return p.body || p.role == Role::Character;
}
// A collision pair needs one of these, so a kinematic body or a character against static geometry
// raises no collision events.
bool dynamicBody(const ColliderProxy& p) {
    return p.body && !p.body->rb->isKinematic();
}

// Velocity of a collider's material at a world point, as it was before the step.
Vec3 velocityAt(const ColliderProxy& p, Vec3 point) {
    if (p.body) {
        // Linear velocity plus spin cross offset: spinning at 2 rad/s about y, a point 1 m along x
        // from the centre gains 2 m/s along -z.
        const Vec3 centre = toVec(p.body->body->getCenterOfMassPosition());
        return p.body->linearBeforeStep + glm::cross(p.body->angularBeforeStep, point - centre);
    }
    if (p.role == Role::Character) return static_cast<const CharacterController*>(p.collider)->velocity();
    return Vec3(0.f);
}

// Whether a behaviour of the object still takes this kind of stay (the base versions mark the
// behaviours that ignore them).
bool takesStay(GameObject& object, bool trigger) {
    for (const auto& c : object.components())
        if (const Behaviour* b = c->asBehaviour();
            b && (trigger ? b->takesTriggerStay() : b->takesCollisionStay()))
            return true;
    return false;
}

}  // namespace

ContactTracker::Side ContactTracker::sideOf(const ColliderProxy& p) {
    return {Ref<Collider>(p.collider), Ref<Rigidbody>(p.body ? p.body->rb : nullptr)};
}

// Scans the components again only when their number or the last one's id changes. Swapping one
// behaviour for another keeps the count but alters the last id. The object must have at least one
// component, since back() is read unconditionally.
bool ListenerCache::of(const GameObject& object) {
    const auto& components = object.components();
    const uint64_t last = components.back()->instanceId();
    if (components.size() == count && last == newest) return listens;
    count = components.size();
    newest = last;
    listens = false;
    for (const auto& c : components) {
        const Behaviour* b = c->asBehaviour();
        // Physics components are behaviours themselves; counting them would make every object with
        // a collider a listener.
        if (b && !dynamic_cast<const Collider*>(b) && !dynamic_cast<const Rigidbody*>(b) &&
            !dynamic_cast<const RaycastVehicle*>(b))
            listens = true;
    }
    return listens;
}

bool ContactTracker::listens(ColliderProxy& p) {
    return p.listeners.of(p.collider->gameObject()) ||
           (p.body && p.body->listeners.of(p.body->rb->gameObject()));
}

// Called once per contact point or overlap, but only the first call for a pair in a step creates
// its record and event; later calls return the same record. The pointer is good only until the
// next call, because found_ may grow and move.
ContactTracker::Found* ContactTracker::note(WorldImpl& world, ColliderProxy* c0, ColliderProxy* c1,
                                            bool trigger) {
    if (trigger ? !(moving(*c0) || moving(*c1)) : !(dynamicBody(*c0) || dynamicBody(*c1))) return nullptr;
    if (!world.interact(*c0, *c1)) return nullptr;
    // Ordering by id gives a pair one key whichever way Bullet reports it: ids 7 and 3 become {3,
    // 7} both times.
    const bool swapped = c0->id > c1->id;
    ColliderProxy& a = swapped ? *c1 : *c0;
    ColliderProxy& b = swapped ? *c0 : *c1;
    const Key key{a.id, b.id};
    auto [slot, inserted] = foundIndex_.try_emplace(key, found_.size());
    if (inserted) {
        const auto known = index_.find(key);
        // A pair that switched between trigger and solid counts as new. Its old entry stays
        // unseen, so the old kind's exit is queued ahead of the new kind's enter.
        const size_t pair =
            known != index_.end() && pairs_[known->second].trigger == trigger ? known->second : kNew;
        int event = -1;
        // Stays go only where a behaviour may want them: resting crates would
        // otherwise cost a dispatch each every step.
        if (pair == kNew || listens(a) || listens(b)) {
            event = static_cast<int>(events_.size());
            const Kind kind = pair == kNew ? (trigger ? Kind::TriggerEnter : Kind::CollisionEnter)
                                           : (trigger ? Kind::TriggerStay : Kind::CollisionStay);
            // A stay reuses the sides stored at the enter, so it names the same collider and body
            // that the enter did.
            if (pair == kNew)
                events_.push_back({kind, key, sideOf(a), sideOf(b)});
            else
                events_.push_back({kind, key, pairs_[pair].a, pairs_[pair].b});
        }
        // Recorded even without an event: collect() must still mark the pair as seen, or an
        // unheard stay would turn into an exit.
        found_.push_back({key, &a, &b, trigger, pair, event});
    }
    return &found_[slot->second];
}

void ContactTracker::collect(WorldImpl& world) {
    for (Pair& p : pairs_) p.seen = false;
    found_.clear();
    foundIndex_.clear();
    events_.clear();
    // Trigger pairs the step tested for overlap alone.
    for (const TriggerPair& t : world.triggerOverlaps()) note(world, t.a, t.b, true);
    btDispatcher& dispatcher = *world.bt().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m.getNumContacts(); ++j) {
            const btManifoldPoint& pt = m.getContactPoint(j);
            // One manifold can mix contacts from several children of a compound shape, so the
            // colliders are looked up per point, not per manifold.
            ColliderProxy* c0 = WorldImpl::colliderAt(m.getBody0(), pt.m_index0);
            ColliderProxy* c1 = WorldImpl::colliderAt(m.getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Trigger pairs with shapes the overlap test does not take still come as manifolds.
            const bool trigger = c0->role == Role::Trigger || c1->role == Role::Trigger;
            // A gap of 0.005 m still counts as touching for solid colliders, but a trigger needs
            // real penetration.
            if (pt.getDistance() >= (trigger ? 0.f : kTouchSlop)) continue;
            const Found* f = note(world, c0, c1, trigger);
            if (!f || trigger || f->event < 0) continue;
            Event& e = events_[static_cast<size_t>(f->event)];
            // Bullet's normal points from body 1 to body 0; events keep it from b to a.
            const bool swapped = c0->id > c1->id;
            // With ids 9 and 4, body 1 is a, so Bullet's normal points from a to b and has to be
            // flipped.
            const Vec3 normal = toVec(pt.m_normalWorldOnB) * (swapped ? -1.f : 1.f);
            const Vec3 point = 0.5f * (toVec(pt.getPositionWorldOnA()) + toVec(pt.getPositionWorldOnB()));
            // Only the first counted contact sets the relative velocity, while impulses add up
            // over all the points.
            if (e.contacts.empty()) e.relativeVelocity = velocityAt(*f->b, point) - velocityAt(*f->a, point);
            e.impulse += normal * pt.getAppliedImpulse();
            e.contacts.push_back({point, normal, pt.getDistance()});
        }
    }

    // Ends first, in the order the pairs began; then this step's enters and stays.
    for (const Found& f : found_)
        if (f.pair != kNew) pairs_[f.pair].seen = true;
    bool changed = false;
    for (const Pair& p : pairs_) {
        if (p.seen) continue;
        queue_.push_back({p.trigger ? Kind::TriggerExit : Kind::CollisionExit, p.key, p.a, p.b});
        changed = true;
    }
    // Must come after the seen marks are set: erasing shifts positions, so the indices held in
    // found_ no longer fit pairs_ from here on.
    if (changed) std::erase_if(pairs_, [](const Pair& p) { return !p.seen; });
    for (const Found& f : found_)
        if (f.pair == kNew) {
            // The index is never -1 here, since note() gives every new pair an event whether or
            // not anyone listens.
            const Event& e = events_[static_cast<size_t>(f.event)];
            pairs_.push_back({f.key, e.a, e.b, f.trigger, true});
            changed = true;
        }
    if (changed) reindex();
    // Moves the events out, so it has to follow the loop above, which copies their sides into
    // pairs_.
    for (Event& e : events_) queue_.push_back(std::move(e));
}

void ContactTracker::reindex() {
    index_.clear();
    for (size_t i = 0; i < pairs_.size(); ++i) index_.emplace(pairs_[i].key, i);
}

void ContactTracker::colliderLeft(ColliderProxy& proxy) {
    const auto before = pairs_.size();
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.key.a != proxy.id && p.key.b != proxy.id) return false;
        // Exits carry no contacts, and their velocity and impulse stay zero.
        queue_.push_back({p.trigger ? Kind::TriggerExit : Kind::CollisionExit, p.key, p.a, p.b});
        const Side& other = p.key.a == proxy.id ? p.b : p.a;
        // Null when the other side had no body or the body has been destroyed.
        if (Rigidbody* rb = other.body.get()) rb->wakeUp();
        return true;
    });
    if (pairs_.size() != before) reindex();
}

void ContactTracker::wakePartners(const ColliderProxy& proxy) const {
    for (const Pair& p : pairs_) {
        if (p.key.a != proxy.id && p.key.b != proxy.id) continue;
        const Side& other = p.key.a == proxy.id ? p.b : p.a;
        if (Rigidbody* rb = other.body.get()) rb->wakeUp();
    }
}

void ContactTracker::dispatch() {
    std::vector<Event> events;
    // Taking the queue first lets callbacks add exits, for example by removing a collider, without
    // disturbing the loop.
    events.swap(queue_);
    for (const Event& e : events) {
        deliver(e, e.a, e.b, true);
        deliver(e, e.b, e.a, false);
    }
}

void ContactTracker::deliver(const Event& e, const Side& self, const Side& other, bool selfIsA) {
    Collider* me = self.collider.get();
    Collider* them = other.collider.get();
    if (!me || !them) return;  // destroyed since: nothing to name
    GameObject& object = me->gameObject();
    // A collider on a child of its body: the body's object hears too.
    auto bodyObject = [&]() -> GameObject* {
        Rigidbody* body = self.body.get();
        // Null when the body sits on the collider's own object, which would otherwise be called
        // twice.
        return body && &body->gameObject() != &object ? &body->gameObject() : nullptr;
    };
    if (e.kind == Kind::TriggerStay || e.kind == Kind::CollisionStay) {
        const bool trigger = e.kind == Kind::TriggerStay;
        GameObject* other = bodyObject();
        // note() queues a stay if either side listens, so each side is checked again here before
        // the collision data is built.
        if (!takesStay(object, trigger) && !(other && takesStay(*other, trigger))) return;
    }
    std::function<void(Behaviour&)> call;
    const char* phase = "";
    Collision collision;
    switch (e.kind) {
        case Kind::TriggerEnter:
            phase = "onTriggerEnter";
            call = [them](Behaviour& b) { b.onTriggerEnter(*them); };
            break;
        case Kind::TriggerStay:
            phase = "onTriggerStay";
            call = [them](Behaviour& b) { b.onTriggerStay(*them); };
            break;
        case Kind::TriggerExit:
            phase = "onTriggerExit";
            call = [them](Behaviour& b) { b.onTriggerExit(*them); };
            break;
        case Kind::CollisionEnter:
        case Kind::CollisionStay:
        case Kind::CollisionExit: {
            collision.collider = them;
            collision.rigidbody = other.body.get();
            collision.gameObject = &them->gameObject();
            collision.transform = &them->transform();
            // Events are stored from a's point of view, so b gets everything negated: an impulse
            // of (0, 5, 0) on a reaches b as (0, -5, 0).
            const float sign = selfIsA ? 1.f : -1.f;
            collision.relativeVelocity = sign * e.relativeVelocity;
            collision.impulse = sign * e.impulse;
            for (const Contact& c : e.contacts)
                collision.contacts.push_back({c.point, sign * c.normal, c.separation, me, them});
            if (e.kind == Kind::CollisionEnter) {
                phase = "onCollisionEnter";
                // Captured by reference, which works because the call is used only before this
                // function returns.
                call = [&collision](Behaviour& b) { b.onCollisionEnter(collision); };
            } else if (e.kind == Kind::CollisionStay) {
                phase = "onCollisionStay";
                call = [&collision](Behaviour& b) { b.onCollisionStay(collision); };
            } else {
                phase = "onCollisionExit";
                call = [&collision](Behaviour& b) { b.onCollisionExit(collision); };
            }
            break;
        }
    }
    Engine::forEachBehaviour(object, call, phase);
    // It is the body the pair had when the step found it, even if a callback has changed
    // that since (and none if a callback destroyed it).
    if (GameObject* other = bodyObject()) Engine::forEachBehaviour(*other, call, phase);
}

}  // namespace bm::detail
