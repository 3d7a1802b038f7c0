#include "engine/physics/internal/ContinuousCollision.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Proxies.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/physics/internal/WorldQueries.h"

namespace bm::detail {
namespace {

// Motion per step below which a body cannot sink deeper than Bullet's own contacts handle.
constexpr float kMinMotion = 0.05f;
// Penetration left to the solver: deeper ones are undone here.
constexpr float kAllowedPenetration = 0.03f;
// How deep a pulled-back body is left: a little inside, so the next step's solver sees a real
// contact (with its bounce and its collision events), not a near miss.
constexpr float kLeftInside = 0.015f;

}  // namespace

void ContinuousCollision::before(WorldImpl& world, float dt) {
    starts_.clear();
    for (auto& b : world.bodies()) {
        if (!b->body->isInWorld() || b->rb->isKinematic() || b->compound->getNumChildShapes() == 0) continue;
        // Gravity adds little within one step; the velocity now tells how far it will go.
        if (b->body->getLinearVelocity().length() * dt < kMinMotion) continue;
        starts_.push_back({b.get(), b->body->getWorldTransform()});
    }
}

void ContinuousCollision::after(WorldImpl& world) {
    for (const Start& s : starts_) {
        btRigidBody& body = *s.body->body;
        btTransform now = body.getWorldTransform();
        const btVector3 d = now.getOrigin() - s.pose.getOrigin();
        const float len = d.length();
        if (len < kMinMotion) continue;
        const Vec3 dir = toVec(d / len);
        float best = 1.f;
        Vec3 normal(0.f);
        const btCompoundShape& compound = *s.body->compound;
        for (int i = 0; i < compound.getNumChildShapes() && i < static_cast<int>(s.body->solids.size());
             ++i) {
            const btCollisionShape* shape = compound.getChildShape(i);
            if (!shape->isConvex()) continue;
            const btTransform& local = compound.getChildTransform(i);
            QueryFilter filter;
            filter.triggers = false;
            filter.skipBody = s.body;
            filter.layer = s.body->solids[i]->collider->gameObject().layer();
            filter.skipDynamicBodies = true;
            const SweepResult r =
                WorldQueries::sweep(world, *static_cast<const btConvexShape*>(shape),
                                    Pose::of(s.pose * local), toVec((now * local).getOrigin()), filter);
            if (r.hit && r.fraction < best && glm::dot(r.normal, dir) < 0.f) {
                best = r.fraction;
                normal = r.normal;
            }
        }
        if (best >= 1.f) continue;
        // How far the step carried the body past the contact, measured along the surface normal.
        const float depth = (1.f - best) * len * -glm::dot(normal, dir);
        if (depth <= kAllowedPenetration) continue;
        const float keep = std::min(1.f, best + kLeftInside / (-glm::dot(normal, dir) * len));
        now.setOrigin(s.pose.getOrigin() + d * keep);
        body.setWorldTransform(now);
        body.setInterpolationWorldTransform(now);
        // The velocity stays: the solver's contact in the next step stops the body (and bounces it).
    }
}

}  // namespace bm::detail
