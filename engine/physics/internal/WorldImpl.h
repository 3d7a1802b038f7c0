#pragma once
// The Bullet world behind PhysicsWorld and the registry of the components in it. Internal to
// engine/physics: components reach it through their proxies, never game code.
//
// Registration is immediate (a component joins in onEnable, leaves in onDisable); working
// out which body each collider belongs to and building shapes is deferred to resolve(),
// which every step and every query runs first, so a scene going live builds each body once.
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/internal/CollisionFilter.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/ContinuousCollision.h"
#include "engine/physics/internal/Proxies.h"
#include "engine/physics/internal/StaticTree.h"
#include "engine/physics/internal/TriggerOverlap.h"

namespace bm {
class CharacterController;
class Transform;
}  // namespace bm

namespace bm::detail {

class WorldImpl final : public TransformWatcher {
public:
    WorldImpl();
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // --- components (called from their onEnable/onDisable and setters) ---
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderShapeChanged(Collider& c);
    // Trigger flag or place in the hierarchy changed: the collider may belong elsewhere now.
    void colliderRoleChanged(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void bodyHierarchyChanged(Rigidbody& rb);
    // Kinematic flag, mass, drag, gravity or constraints changed; or the centre of mass.
    void bodySettingsChanged(Rigidbody& rb, bool centreMoved = false);
    void addVehicle(RaycastVehicle& v);
    void removeVehicle(RaycastVehicle& v);
    void addJoint(CharacterJoint& j);
    void removeJoint(CharacterJoint& j);

    // --- the step ---
    void resolve();
    void step(float dt);
    void dispatchEvents() { contacts_.dispatch(); }
    // Reads Transforms moved by code into the world.
    void readTransforms();

    // --- filtering, shared by Bullet callbacks, contacts and queries ---
    bool interact(const ColliderProxy& a, const ColliderProxy& b) const;
    bool layersCollide(int a, int b) const {
        return a < 0 || a > 31 || b < 0 || b > 31 || ((layerMatrix_[a] >> b) & 1u);
    }
    void setLayersCollide(int a, int b, bool collide);
    void setIgnored(Collider& a, Collider& b, bool ignore);
    bool ignored(uint64_t a, uint64_t b) const;
    void forgetIgnored(uint64_t colliderId);
    // The collider of a collision object (childIndex picks a compound child).
    static ColliderProxy* colliderAt(const btCollisionObject* object, int childIndex);
    static ColliderProxy* colliderOf(const btCollisionObjectWrapper* wrapper);
    static BodyProxy* bodyOf(const btCollisionObject* object);
    static ColliderProxy* proxyOf(const Collider& c);
    static BodyProxy* proxyOf(const Rigidbody& rb);
    // Would a query with this mask and trigger choice report the collider?
    static bool passesQuery(const ColliderProxy& p, LayerMask mask, bool triggers);

    // --- settings ---
    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);
    bool queriesHitTriggers = true;
    uint64_t raysCast = 0;  // every ray through the broadphase (PhysicsWorld::raysCast)

    // --- pieces for the helpers (sync, queries, contacts, vehicles, character mover) ---
    btDiscreteDynamicsWorld& bt() { return *world_; }
    const btDiscreteDynamicsWorld& bt() const { return *world_; }
    const std::vector<std::unique_ptr<ColliderProxy>>& colliders() const { return colliders_; }
    const std::vector<std::unique_ptr<BodyProxy>>& bodies() const { return bodies_; }
    const std::vector<std::unique_ptr<JointProxy>>& joints() const { return joints_; }
    ContactTracker& contacts() { return contacts_; }
    // Transforms of free colliders changed since the last read (TransformSync empties it).
    std::vector<Transform*>& changedTransforms() { return changedTransforms_; }
    void transformChanged(Transform& t) override { changedTransforms_.push_back(&t); }
    void transformGone(Transform& t) override { std::erase(changedTransforms_, &t); }
    // Trigger pairs found overlapping in this step's collision detection (TriggerOverlap).
    std::vector<TriggerPair>& triggerOverlaps() { return triggerOverlaps_; }
    // Goes up whenever a collider leaves the world: what a cast remembered may be gone.
    uint64_t colliderRemovals() const { return colliderRemovals_; }
    // Bodies parents first.
    const std::vector<BodyProxy*>& bodiesInOrder();

    // World frame of a free (not compound) collider's shape for its object's pose.
    static Pose shapeFrame(const ColliderProxy& p, const Pose& object);
    static Pose poseOf(const Transform& t);
    // The collider's shape at its last read scale (bad sizes logged once per collider).
    static BuiltShape shapeFor(ColliderProxy& p);
    // Moves a free collider's Bullet object to its Transform.
    void placeFree(ColliderProxy& p, const Pose& object);
    void markRebuild(BodyProxy& b);
    void markShape(ColliderProxy& p);
    // Drops cached collision algorithms of an object so changed filters apply at once.
    void refilter(btCollisionObject& object);

    // Logged once per world.
    void logOnce(bool& flag, const std::string& text);
    bool badPoseLogged = false;
    bool badQueryLogged = false;

private:
    void resolveCollider(ColliderProxy& p);
    void detach(ColliderProxy& p);
    void attach(ColliderProxy& p);
    void rebuildFreeShape(ColliderProxy& p);
    BodyProxy* ownerOf(const Collider& c) const;
    void markSubtree(Rigidbody& rb);
    void createVehicle(VehicleProxy& v);
    void destroyVehicle(VehicleProxy& v);
    template <class P>
    static void removeFrom(std::vector<std::unique_ptr<P>>& list, P& p);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    CollisionFilter filter_;
    ContactTracker contacts_;
    std::vector<TriggerPair> triggerOverlaps_;
    std::vector<Transform*> changedTransforms_;

    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    ContinuousCollision continuous_;
    StaticTree staticTree_;
    std::vector<std::unique_ptr<VehicleProxy>> vehicles_;
    std::vector<std::unique_ptr<JointProxy>> joints_;
    std::vector<ColliderProxy*> pendingColliders_;
    std::vector<ColliderProxy*> pendingShapes_;
    std::vector<BodyProxy*> pendingBodies_;
    std::vector<BodyProxy*> bodyOrder_;
    bool orderDirty_ = true;
    bool vehiclesPending_ = false;
    uint64_t colliderRemovals_ = 0;

    Vec3 gravity_{0.f, -9.81f, 0.f};
    uint32_t layerMatrix_[32];
    struct PairHash {
        size_t operator()(const std::pair<uint64_t, uint64_t>& p) const {
            return std::hash<uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
        }
    };
    std::unordered_set<std::pair<uint64_t, uint64_t>, PairHash> ignoredPairs_;
};

}  // namespace bm::detail
