/*
 * Keeps a Bullet world in line with the engine's colliders, rigid bodies, vehicles and joints,
 * each mirrored by a heap-allocated proxy that its component points to. Most changes only mark a
 * proxy and queue it; resolve() later works through the queues. step() takes in moved Transforms,
 * runs one Bullet step, writes the poses back and collects contacts. Solid colliders under a rigid
 * body go into its compound, while statics, triggers and characters have a Bullet object of their
 * own. Queues and lists hold raw proxy pointers, so removal must clear them before the proxy is
 * freed.
 */
#include "engine/physics/internal/WorldImpl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyBuilder.h"
#include "engine/physics/internal/JointBuilder.h"
#include "engine/physics/internal/TransformSync.h"
#include "engine/physics/internal/VehicleDriver.h"

namespace bm::detail {

// The groups that a group meets in the broadphase. Statics, kinematic bodies, characters and
// static triggers skip pairs that need no answer, such as static against static. The table is
// symmetric: kinematic bodies list static triggers and static triggers list kinematic bodies, so a
// change to one case needs its counterpart in the other.
int maskOf(int group) {
    switch (group) {
        case kStaticGroup:
            return kDynamicGroup | kBodyTriggerGroup;
        case kKinematicGroup:
        case kCharacterGroup:
            return kDynamicGroup | kStaticTriggerGroup | kBodyTriggerGroup;
        case kStaticTriggerGroup:
            return kDynamicGroup | kKinematicGroup | kCharacterGroup | kBodyTriggerGroup;
        default:
            return kAllGroups;  // dynamic bodies and triggers on bodies meet everything
    }
}

namespace {

// Number of ancestors: 0 for a root, 2 for a grandchild. bodiesInOrder() sorts by it.
int depthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

// The Bullet world keeps plain pointers to the dispatcher, broadphase, solver and configuration,
// so they are made before it and must outlive it.
WorldImpl::WorldImpl()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    CollisionFilter::install(*dispatcher_);
    // Static colliders only move when code moves them; their boxes are refreshed then.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(toBt(gravity_));
    // All bits set: each layer collides with each other layer, and with itself, until
    // setLayersCollide() clears a bit.
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), ~0u);
}

// Joints and vehicles go first because their Bullet objects refer to the bodies, and
// destroyVehicle() still reads the chassis proxy. Solids in a compound have no object of their
// own, hence the check in the collider loop.
WorldImpl::~WorldImpl() {
    // Components outlive their world only at engine teardown; none may point into it.
    for (auto& j : joints_) {
        JointBuilder::drop(*this, *j);
        j->joint->proxy_ = nullptr;
    }
    for (auto& v : vehicles_) {
        destroyVehicle(*v);
        v->vehicle->proxy_ = nullptr;
    }
    for (auto& c : colliders_) {
        if (c->object) world_->removeCollisionObject(c->object.get());
        if (c->watched) c->collider->transform().unwatch();
        c->collider->proxy_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->body->isInWorld()) world_->removeRigidBody(b->body.get());
        b->rb->proxy_ = nullptr;
    }
}

template <class P>
void WorldImpl::removeFrom(std::vector<std::unique_ptr<P>>& list, P& p) {
    // Removes in constant time by moving the last entry into the gap, so the list's order is not
    // kept. Removing A from [A, B, C] leaves [C, B] with C's index set to 0. The proxy is
    // destroyed here, so `p` must not be used afterwards.
    const size_t i = p.index;
    std::swap(list[i], list.back());
    list[i]->index = i;
    list.pop_back();
}

void WorldImpl::logOnce(bool& flag, const std::string& text) {
    if (flag) return;
    flag = true;
    Log::warning(text);
}

// --- colliders ---

void WorldImpl::addCollider(Collider& c) {
    if (c.proxy_) return;
    // The proxy lives on the heap, so the pointers in the component and the queue stay good when
    // colliders_ grows. No Bullet object is made yet; resolve() picks the role first.
    auto p = std::make_unique<ColliderProxy>();
    p->collider = &c;
    p->world = this;
    p->id = c.instanceId();
    p->index = colliders_.size();
    c.proxy_ = p.get();
    pendingColliders_.push_back(p.get());
    colliders_.push_back(std::move(p));
}

void WorldImpl::removeCollider(Collider& c) {
    ColliderProxy* p = c.proxy_;
    if (!p) return;
    // VehicleDriver compares this count with the one from its last wheel casts. A parked car then
    // casts again instead of keeping a ground collider that is gone.
    ++colliderRemovals_;
    // The contacts are told while the proxy is still whole. detach() then takes it out of Bullet,
    // and both queues drop their pointers before removeFrom() frees it.
    contacts_.colliderLeft(*p);
    detach(*p);
    std::erase(pendingColliders_, p);
    std::erase(pendingShapes_, p);
    c.proxy_ = nullptr;
    removeFrom(colliders_, *p);
}

void WorldImpl::colliderShapeChanged(Collider& c) {
    if (c.proxy_) markShape(*c.proxy_);
}

void WorldImpl::colliderRoleChanged(Collider& c) {
    ColliderProxy* p = c.proxy_;
    // needsResolve doubles as the sign that the collider is queued, so repeated changes before the
    // next resolve() add it once.
    if (!p || p->needsResolve) return;
    p->needsResolve = true;
    pendingColliders_.push_back(p);
}

void WorldImpl::markShape(ColliderProxy& p) {
    p.needsShape = true;
    // A solid in a compound has no object to give a new shape to, so its whole body is rebuilt.
    // Other colliders wait in pendingShapes_, at most once each.
    if (p.role == Role::BodyChild)
        markRebuild(*p.body);
    else if (std::find(pendingShapes_.begin(), pendingShapes_.end(), &p) == pendingShapes_.end())
        pendingShapes_.push_back(&p);
}

void WorldImpl::markRebuild(BodyProxy& b) {
    // The flag alone does not prove that the body is queued, so the queue is searched as well. A
    // body that is flagged but not queued still gets in.
    if (b.needsRebuild && std::find(pendingBodies_.begin(), pendingBodies_.end(), &b) != pendingBodies_.end())
        return;
    b.needsRebuild = true;
    pendingBodies_.push_back(&b);
}

BodyProxy* WorldImpl::ownerOf(const Collider& c) const {
    // Starts at the collider's own object and takes the nearest Rigidbody upwards. One that has no
    // proxy in this world is passed over and the search goes on to its parents.
    for (Transform* t = &c.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().getComponent<Rigidbody>();
            rb && rb->proxy_ && rb->proxy_->world == this)
            return rb->proxy_;
    return nullptr;
}

void WorldImpl::resolveCollider(ColliderProxy& p) {
    p.needsResolve = false;
    Collider& c = *p.collider;
    BodyProxy* owner = nullptr;
    Role role;
    // A character never belongs to a body, even with a Rigidbody above it. A trigger keeps its
    // owner so that it can ride along, and a solid becomes part of its owner or, without one,
    // static.
    if (dynamic_cast<CharacterController*>(&c)) {
        role = Role::Character;
    } else {
        owner = ownerOf(c);
        if (c.isTrigger()) {
            role = Role::Trigger;
        } else if (owner && c.shape().type == ColliderShape::Type::Mesh) {
            logOnce(c.badShapeLogged_, "mesh collider of " + c.gameObject().name() +
                                           " is under a rigid body; meshes are static only, it is left out");
            role = Role::None;
            owner = nullptr;
        } else {
            role = owner ? Role::BodyChild : Role::Static;
        }
    }
    // Nothing to do while role and owner stay the same, which keeps the Bullet object and its
    // contacts. Otherwise detach() must run before the new values are stored, because it undoes
    // the attachment that p.role and p.body describe.
    if (role == p.role && owner == p.body && p.role != Role::None) return;
    detach(p);
    p.role = role;
    p.body = owner;
    attach(p);
}

void WorldImpl::detach(ColliderProxy& p) {
    switch (p.role) {
        case Role::BodyChild:
            // The compound must not keep pointing at a shape this proxy may free.
            p.body->compound->removeChildShape(p.shape.shape.get());
            std::erase(p.body->solids, &p);
            // Bullet fills the gap with the last child while std::erase moves the later solids
            // down. Removing A from A, B, C, D leaves the children D, B, C but the solids B, C, D,
            // so the indexes no longer match and the body needs its rebuild.
            markRebuild(*p.body);
            break;
        case Role::Trigger:
            if (p.body) std::erase(p.body->triggers, &p);
            [[fallthrough]];
        case Role::Static:
        case Role::Character:
            if (p.object) {
                world_->removeCollisionObject(p.object.get());
                p.object.reset();
            }
            if (p.watched) {
                p.collider->transform().unwatch();
                p.watched = false;
            }
            break;
        case Role::None:
            break;
    }
    p.role = Role::None;
    p.body = nullptr;
}

void WorldImpl::attach(ColliderProxy& p) {
    const Transform& t = p.collider->transform();
    const Pose object = poseOf(t);
    if (p.role == Role::BodyChild) {
        // Only listed here: the compound is dealt with when resolve() reaches the queued body, so
        // adding ten colliders to one body costs one rebuild.
        p.body->solids.push_back(&p);
        markRebuild(*p.body);
        return;
    }
    if (p.role == Role::None) return;
    // Pose and scale are recorded before shapeFor(), which builds from p.lastScale. A shape kept
    // from an earlier role is used again unless it was marked as outdated.
    p.lastPose = object;
    p.lastScale = t.lossyScale();
    if (p.needsShape || !p.shape.shape) {
        p.shape = shapeFor(p);
        p.needsShape = false;
    }
    if (!p.shape.shape) {
        p.role = Role::None;
        return;
    }
    // Lets colliderOf() get from a shape straight to its collider.
    p.shape.shape->setUserPointer(&p);
    // Bullet calls its contact-added callback only for pairs in which at least one object carries
    // this flag.
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (p.role == Role::Static) {
        // Mass 0 makes Bullet treat the body as static, and addRigidBody() below needs a
        // btRigidBody rather than a plain collision object.
        btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, p.shape.shape.get());
        p.object = std::make_unique<btRigidBody>(info);
        p.group = kStaticGroup;
    } else {
        p.object = std::make_unique<btCollisionObject>();
        p.object->setCollisionShape(p.shape.shape.get());
        if (p.role == Role::Trigger) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            p.group = p.body ? kBodyTriggerGroup : kStaticTriggerGroup;
            if (p.body) p.body->triggers.push_back(&p);
        } else {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            p.group = kCharacterGroup;
        }
    }
    // Added to the flags already there: replacing them would lose the static flag that Bullet set
    // from the zero mass.
    p.object->setCollisionFlags(p.object->getCollisionFlags() | flags);
    p.object->setUserPointer(&p);
    // The index says which proxy type the user pointer holds. colliderAt(), bodyOf() and partsOf()
    // choose their cast by it.
    p.object->setUserIndex(kColliderObject);
    // Placed before it joins the world, since Bullet computes the broadphase box from this
    // transform on insertion.
    p.object->setWorldTransform(shapeFrame(p, object).toBt());
    // From here on the world reads this collider's pose only when its Transform changes.
    p.collider->transform().watch(*this);
    p.watched = true;
    if (p.role == Role::Static) {
        world_->addRigidBody(static_cast<btRigidBody*>(p.object.get()), p.group, maskOf(p.group));
    } else {
        world_->addCollisionObject(p.object.get(), p.group, maskOf(p.group));
        // Triggers and characters are moved by code, never by the solver: keep them awake
        // so sleeping bodies inside them are still seen.
        p.object->forceActivationState(DISABLE_DEACTIVATION);
    }
}

void WorldImpl::rebuildFreeShape(ColliderProxy& p) {
    p.needsShape = false;
    // Must come before shapeFor(), which reads the scale from the proxy.
    p.lastScale = p.collider->transform().lossyScale();
    BuiltShape fresh = shapeFor(p);
    if (!fresh.shape) {
        // Nothing usable left (a mesh emptied): take it out until it changes again.
        contacts_.colliderLeft(p);
        // The Bullet object still points at the old shape, so it has to go before the assignment
        // below frees that shape.
        detach(p);
        p.shape = std::move(fresh);
        return;
    }
    fresh.shape->setUserPointer(&p);
    p.object->setCollisionShape(fresh.shape.get());
    // Bullet caches a collision algorithm per overlapping pair, chosen for the shape types.
    // Clearing them keeps one made for the old shape from running on the new one.
    refilter(*p.object);
    std::swap(p.shape, fresh);  // the old shape goes when `fresh` does, after Bullet let go of it
    // The new shape may have another offset and size, so the object is placed again and its
    // broadphase box refreshed even if the Transform has not moved.
    placeFree(p, poseOf(p.collider->transform()));
}

void WorldImpl::placeFree(ColliderProxy& p, const Pose& object) {
    // Remembered as the pose that TransformSync compares with to find out whether the collider has
    // moved since.
    p.lastPose = object;
    if (!p.object) return;
    p.object->setWorldTransform(shapeFrame(p, object).toBt());
    p.object->setInterpolationWorldTransform(p.object->getWorldTransform());
    // The world does not refresh all boxes each step (see the constructor), so without this the
    // broadphase would go on finding the collider at its old place.
    world_->updateSingleAabb(p.object.get());
}

Pose WorldImpl::shapeFrame(const ColliderProxy& p, const Pose& object) {
    // Only the offset turns with the object. At (10,0,0) with offset (0,1,0) the centre is
    // (10,1,0); with the object rolled by 180 degrees about z it is (10,-1,0), and the capsule's
    // own axis still points up.
    if (p.role == Role::Character)  // the capsule stays upright whatever the object's rotation
        return {object.position + object.rotation * p.shape.offset, Quat(1.f, 0.f, 0.f, 0.f)};
    return object * Pose{p.shape.offset, Quat(1.f, 0.f, 0.f, 0.f)};
}

BuiltShape WorldImpl::shapeFor(ColliderProxy& p) {
    // Uses the stored scale, not the Transform's current one, so callers update p.lastScale first.
    return buildShape(*p.collider, p.lastScale, p.collider->badShapeLogged_);
}

Pose WorldImpl::poseOf(const Transform& t) {
    return {t.position(), t.rotation()};
}

// Frees the algorithms and contact points cached for the object's pairs, so nothing decided under
// the old shape or filter rules lives on. An object outside the world has no broadphase handle and
// nothing to clear.
void WorldImpl::refilter(btCollisionObject& object) {
    if (object.getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                                    dispatcher_.get());
}

// --- bodies ---

void WorldImpl::addBody(Rigidbody& rb) {
    if (rb.proxy_) return;
    auto owned = std::make_unique<BodyProxy>();
    BodyProxy& b = *owned;
    b.rb = &rb;
    b.world = this;
    b.index = bodies_.size();
    b.depth = depthOf(rb.transform());
    b.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyObject);
    b.lastPose = poseOf(rb.transform());
    b.lastScale = rb.transform().lossyScale();
    // Sets the pose only. The body is not added to the Bullet world here, so code that takes it
    // out checks isInWorld() first.
    b.body->setCenterOfMassTransform(b.bodyTransform(b.lastPose));
    rb.proxy_ = &b;
    bodies_.push_back(std::move(owned));
    orderDirty_ = true;
    BodyBuilder::applySettings(*this, b);
    // The factors are read after applySettings() and scale each axis: a velocity of (2,3,4) with a
    // linear factor of (1,0,1) starts as (2,0,4).
    b.body->setLinearVelocity(toBt(rb.velocity_) * b.body->getLinearFactor());
    b.body->setAngularVelocity(toBt(rb.angularVelocity_) * b.body->getAngularFactor());
    markRebuild(b);
    // Colliders at and below this object may have been static or part of a body further up, so
    // they look for their owner again. A vehicle that was waiting for this chassis gets another
    // try as well.
    markSubtree(rb);
    vehiclesPending_ = true;
}

void WorldImpl::removeBody(Rigidbody& rb) {
    BodyProxy* b = rb.proxy_;
    if (!b) return;
    // Saved in the component, from where addBody() takes the velocities if the body comes back.
    rb.velocity_ = toVec(b->body->getLinearVelocity());
    rb.angularVelocity_ = toVec(b->body->getAngularVelocity());
    for (auto& v : vehicles_)
        if (v->body == b) {
            destroyVehicle(*v);
            vehiclesPending_ = true;
        }
    // A Bullet constraint refers to its bodies and must go before either of them. The joint's
    // proxy stays, and step() refreshes it each time.
    for (auto& j : joints_)
        if (j->a == b || j->b == b) JointBuilder::drop(*this, *j);
    // Its colliders stay in the world and find their new owner (or become static).
    const std::vector<ColliderProxy*> members = [&] {
        auto m = b->solids;
        m.insert(m.end(), b->triggers.begin(), b->triggers.end());
        return m;
    }();
    for (ColliderProxy* p : members) {
        detach(*p);
        p->needsResolve = true;
        // A collider that was queued already is now in the list twice. That does no harm, as
        // resolve() skips it the second time with needsResolve cleared.
        pendingColliders_.push_back(p);
    }
    if (b->body->isInWorld()) world_->removeRigidBody(b->body.get());
    // Has to follow the loop above, since detaching a solid queues the body for a rebuild again.
    // bodyOrder_ stays sorted without the entry and needs no new sort.
    std::erase(pendingBodies_, b);
    std::erase(bodyOrder_, b);
    rb.proxy_ = nullptr;
    removeFrom(bodies_, *b);
}

void WorldImpl::markSubtree(Rigidbody& rb) {
    for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>(true)) colliderRoleChanged(*c);
}

void WorldImpl::bodyHierarchyChanged(Rigidbody& rb) {
    if (!rb.proxy_) return;
    rb.proxy_->depth = depthOf(rb.transform());
    orderDirty_ = true;
}

void WorldImpl::bodySettingsChanged(Rigidbody& rb, bool centreMoved) {
    if (!rb.proxy_) return;
    BodyBuilder::applySettings(*this, *rb.proxy_);
    // The colliders sit in the compound relative to the centre of mass, so moving the centre
    // shifts them all.
    if (centreMoved) markRebuild(*rb.proxy_);
}

// Parents come before their children. TransformSync::write() depends on it: setting a parent's
// Transform moves its children too, so a child body's own pose must be written later to hold. The
// list is sorted again only after a body was added or changed its place in the hierarchy.
const std::vector<BodyProxy*>& WorldImpl::bodiesInOrder() {
    if (orderDirty_) {
        orderDirty_ = false;
        bodyOrder_.clear();
        for (auto& b : bodies_) bodyOrder_.push_back(b.get());
        std::stable_sort(bodyOrder_.begin(), bodyOrder_.end(),
                         [](const BodyProxy* a, const BodyProxy* b) { return a->depth < b->depth; });
    }
    return bodyOrder_;
}

// --- vehicles ---

void WorldImpl::addVehicle(RaycastVehicle& v) {
    if (v.proxy_) return;
    auto p = std::make_unique<VehicleProxy>();
    p->vehicle = &v;
    p->world = this;
    p->index = vehicles_.size();
    v.proxy_ = p.get();
    vehicles_.push_back(std::move(p));
    vehiclesPending_ = true;
}

void WorldImpl::removeVehicle(RaycastVehicle& v) {
    VehicleProxy* p = v.proxy_;
    if (!p) return;
    destroyVehicle(*p);
    v.proxy_ = nullptr;
    removeFrom(vehicles_, *p);
}

void WorldImpl::createVehicle(VehicleProxy& v) {
    auto* rb = v.vehicle->getComponent<Rigidbody>();
    // The vehicle stays without a Bullet part. Adding a body or vehicle sets vehiclesPending_, and
    // resolve() then tries again.
    if (!rb || !rb->proxy_) return;  // waits for its chassis
    v.body = rb->proxy_;
    // Marked as chassis before applySettings(), so the settings are applied with the flag in
    // place. The driver comes last because it needs v.body.
    v.body->isChassis = true;
    BodyBuilder::applySettings(*this, *v.body);
    VehicleDriver::build(*this, v);
}

void WorldImpl::destroyVehicle(VehicleProxy& v) {
    // The Bullet vehicle refers to the chassis body, so it goes while that body still exists.
    // After removeBody() the vehicle's own proxy stays and can be built on a new chassis.
    VehicleDriver::destroy(v);
    if (v.body) {
        v.body->isChassis = false;
        // The forced form is needed to get a body out of DISABLE_DEACTIVATION, which
        // setActivationState() leaves as it is. As ACTIVE_TAG the body can fall asleep again.
        if (!v.body->rb->isKinematic_) v.body->body->forceActivationState(ACTIVE_TAG);
        v.body = nullptr;
    }
}

// --- joints ---

void WorldImpl::addJoint(CharacterJoint& j) {
    if (j.proxy_) return;
    auto p = std::make_unique<JointProxy>();
    p->joint = &j;
    p->world = this;
    p->index = joints_.size();
    j.proxy_ = p.get();
    joints_.push_back(std::move(p));
}

void WorldImpl::removeJoint(CharacterJoint& j) {
    JointProxy* p = j.proxy_;
    if (!p) return;
    JointBuilder::drop(*this, *p);
    j.proxy_ = nullptr;
    removeFrom(joints_, *p);
}

// --- resolving and stepping ---

void WorldImpl::resolve() {
    if (pendingColliders_.empty() && pendingShapes_.empty() && pendingBodies_.empty() && !vehiclesPending_)
        return;
    // The order matters: giving colliders their roles queues bodies, and vehicles need finished
    // chassis. Each queue is swapped out before its loop, so entries added meanwhile do not
    // disturb it; bodies queued by the collider loop are still handled in this call.
    std::vector<ColliderProxy*> colliders;
    colliders.swap(pendingColliders_);
    for (ColliderProxy* p : colliders)
        if (p->needsResolve) resolveCollider(*p);
    std::vector<ColliderProxy*> shapes;
    shapes.swap(pendingShapes_);
    // A shape that attach() has built in the meantime is no longer marked, and a collider without
    // an object has nothing to update.
    for (ColliderProxy* p : shapes)
        if (p->needsShape && p->object) rebuildFreeShape(*p);
    std::vector<BodyProxy*> bodies;
    bodies.swap(pendingBodies_);
    for (BodyProxy* b : bodies)
        if (b->needsRebuild) BodyBuilder::rebuild(*this, *b);
    if (vehiclesPending_) {
        vehiclesPending_ = false;
        for (auto& v : vehicles_)
            if (!v->bt) createVehicle(*v);
    }
}

void WorldImpl::readTransforms() {
    // The first pass gives new colliders and bodies their Bullet side before poses are read.
    // Reading may find changed scales or moved child colliders and queue work, which the second
    // pass finishes before the step or query.
    resolve();
    TransformSync::read(*this);
    resolve();
}

void WorldImpl::step(float dt) {
    readTransforms();
    for (auto& j : joints_) JointBuilder::refresh(*this, *j);
    for (auto& v : vehicles_) VehicleDriver::beforeStep(*v, dt);
    // Taken after the vehicles have applied their wheel impulses and before the solver runs, so
    // the stored velocities include the suspension but not this step's collisions.
    for (auto& b : bodies_) {
        b->linearBeforeStep = toVec(b->body->getLinearVelocity());
        b->angularBeforeStep = toVec(b->body->getAngularVelocity());
    }
    continuous_.before(*this, dt);
    triggerOverlaps_.clear();
    world_->stepSimulation(dt, 0, dt);  // no sub-steps: exactly one step of dt
    staticTree_.afterStep(*broadphase_);
    continuous_.after(*this);
    // Before the vehicles' afterStep(), so that a body that has left the finite world is put back
    // and stopped before wheel poses are worked out from it.
    TransformSync::write(*this);
    for (auto& v : vehicles_) VehicleDriver::afterStep(*v, dt);
    contacts_.collect(*this);
}

// --- filtering ---

bool WorldImpl::interact(const ColliderProxy& a, const ColliderProxy& b) const {
    // Free colliders without an owner all have a null body, which must not count as sharing one;
    // hence the test of a.body first.
    if (&a == &b || (a.body && a.body == b.body)) return false;
    if (!layersCollide(a.collider->gameObject().layer(), b.collider->gameObject().layer())) return false;
    return ignoredPairs_.empty() || !ignored(a.id, b.id);
}

void WorldImpl::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::warning("layer collision between " + std::to_string(a) + " and " + std::to_string(b) +
                     ": layers are 0..31");
        return;
    }
    if (collide) {
        // Both rows are changed so that the order of the two layers does not matter. For layers 2
        // and 5, bit 5 is set in row 2 and bit 2 in row 5. The range check above also keeps the
        // shift within 32 bits.
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    } else {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    }
    // Cached contacts were made under the old matrix, and any object may be on one of the two
    // layers, so all of them are cleared.
    for (auto& c : colliders_)
        if (c->object) refilter(*c->object);
    for (auto& b : bodies_) refilter(*b->body);
}

bool WorldImpl::ignored(uint64_t a, uint64_t b) const {
    // Pairs are stored with the smaller id first, so (7,3) and (3,7) both look up {3,7}.
    // setIgnored() has to build its keys the same way.
    return ignoredPairs_.count({std::min(a, b), std::max(a, b)}) > 0;
}

void WorldImpl::setIgnored(Collider& a, Collider& b, bool ignore) {
    const uint64_t x = a.instanceId(), y = b.instanceId();
    if (ignore)
        ignoredPairs_.insert({std::min(x, y), std::max(x, y)});
    else
        ignoredPairs_.erase({std::min(x, y), std::max(x, y)});
    // The rule is kept by instance id and so holds for colliders without a proxy too. Only those
    // in the world have cached pairs to clear: a solid through its body, a trigger on a body
    // through its own object and that body.
    for (Collider* c : {&a, &b}) {
        ColliderProxy* p = c->proxy_;
        if (!p) continue;
        if (p->object) refilter(*p->object);
        if (p->body) refilter(*p->body->body);
    }
}

void WorldImpl::forgetIgnored(uint64_t id) {
    std::erase_if(ignoredPairs_, [id](const auto& pair) { return pair.first == id || pair.second == id; });
}

ColliderProxy* WorldImpl::colliderAt(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject)
        return static_cast<ColliderProxy*>(object->getUserPointer());
    if (object->getUserIndex() == kBodyObject) {
        auto* b = static_cast<BodyProxy*>(object->getUserPointer());
        // A body needs a child index to tell its colliders apart. The -1 that colliderOf() passes,
        // or an index past the end, gives null.
        if (childIndex >= 0 && childIndex < static_cast<int>(b->solids.size()))
            return b->solids[static_cast<size_t>(childIndex)];
    }
    return nullptr;
}

ColliderProxy* WorldImpl::colliderOf(const btCollisionObjectWrapper* w) {
    // For a compound the wrapper holds the child's shape, so the shape's pointer names the exact
    // collider. The object is asked only when the shape carries none.
    if (auto* p = static_cast<ColliderProxy*>(w->getCollisionShape()->getUserPointer())) return p;
    return colliderAt(w->getCollisionObject(), -1);
}

BodyProxy* WorldImpl::bodyOf(const btCollisionObject* object) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kBodyObject) return static_cast<BodyProxy*>(object->getUserPointer());
    // A trigger riding on a body gives that body; a static collider gives null.
    if (object->getUserIndex() == kColliderObject)
        return static_cast<ColliderProxy*>(object->getUserPointer())->body;
    return nullptr;
}

ColliderProxy* WorldImpl::proxyOf(const Collider& c) {
    return c.proxy_;
}

BodyProxy* WorldImpl::proxyOf(const Rigidbody& rb) {
    return rb.proxy_;
}

bool WorldImpl::passesQuery(const ColliderProxy& p, LayerMask mask, bool triggers) {
    if (p.role == Role::None || (p.role == Role::Trigger && !triggers)) return false;
    return mask.contains(p.collider->gameObject().layer());
}

void WorldImpl::setGravity(Vec3 g) {
    // One NaN here would spread into the velocity of each falling body, so the old gravity stays
    // in force.
    if (!isFinite(g)) {
        Log::warning("gravity must be finite; kept");
        return;
    }
    gravity_ = g;
    world_->setGravity(toBt(g));
    // Bullet only updates awake bodies; sleeping ones must fall too once woken.
    for (auto& b : bodies_) BodyBuilder::applySettings(*this, *b);
}

}  // namespace bm::detail
