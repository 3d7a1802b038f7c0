#pragma once
// A plain Bullet world holding copies of the solid objects of one of ours (statics, bodies and
// character capsules, with their shapes, poses, masses and broadphase filters; no trigger, no
// callback of ours): what stepping the same solid scene costs in Bullet alone.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace bm {

class PhysicsWorld;

class BareBulletWorld {
public:
    explicit BareBulletWorld(PhysicsWorld& source);
    ~BareBulletWorld();

    void step(float dt) { world_->stepSimulation(dt, 0, dt); }
    int objectCount() const { return world_->getNumCollisionObjects(); }
    btDiscreteDynamicsWorld& world() { return *world_; }
    // The copy of one of the source world's objects; null for a trigger (not copied).
    btRigidBody* copyOf(const btCollisionObject* source) const;

private:
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<const btCollisionObject*> sources_;  // by index in bodies_
};

}  // namespace bm
