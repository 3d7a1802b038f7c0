#include "engine/physics/internal/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/WorldImpl.h"
#include "engine/physics/internal/WorldQueries.h"

namespace bm::detail {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kTiny = 1e-5f;

// Probes for the face under a contact start this far above it and reach this far down.
constexpr float kProbeLift = 0.05f;
constexpr float kProbeDepth = 0.15f;

struct Step {
    float travelled = 0.f;
    bool hit = false;
    Vec3 normal{0.f};
    Vec3 point{0.f};
};

// The capsule's centre moving through the world, collecting what it touches.
class Mover {
public:
    Mover(WorldImpl& world, ColliderProxy& proxy, const CharacterController& cc, Vec3 start)
        : centre(start),
          world_(world),
          proxy_(proxy),
          shape_(*static_cast<const btConvexShape*>(proxy.shape.shape.get())),
          filter_{~0, false, &proxy},
          skin_(std::max(cc.skinWidth, 0.001f)),
          walkable_(std::cos(std::clamp(cc.slopeLimit, 0.f, 90.f) * kDeg2Rad)) {
        btVector3 lo, hi;
        shape_.getAabb(btTransform::getIdentity(), lo, hi);
        halfHeight_ = hi.y();
    }

    Vec3 centre;
    uint32_t flags = CollisionNone;

    // Pushes the capsule out of static and kinematic geometry it was left overlapping
    // (moved by code into a wall). Dynamic bodies are the solver's business: a crate resting
    // against the capsule must not shove it along.
    void depenetrate() {
        QueryFilter solid = filter_;
        solid.skipDynamicBodies = true;
        for (int i = 0; i < kDepenetrationIterations; ++i) {
            place();
            Vec3 push(0.f);
            for (const auto& p : WorldQueries::penetrations(world_, *proxy_.object, solid))
                push += p.direction * std::max(0.f, p.depth - glm::dot(push, p.direction));
            if (glm::dot(push, push) < kTiny * kTiny) break;
            centre += push;
        }
    }

    // A straight move that stops skin metres short of the first thing in the way.
    Step along(Vec3 dir, float distance) {
        const float reach = distance + skin_;
        const SweepResult r = WorldQueries::sweep(world_, shape_, {centre, Quat(1.f, 0.f, 0.f, 0.f)},
                                                  centre + dir * reach, filter_);
        Step s;
        s.hit = r.hit;
        s.normal = r.normal;
        s.point = r.point;
        s.travelled = r.hit ? std::clamp(r.fraction * reach - skin_, 0.f, distance) : distance;
        centre += dir * s.travelled;
        return s;
    }

    // Slides across. Only a true slope face is walked up here; the edge of a ledge looks like
    // a slope to the capsule's rounded bottom but is a wall, left to the step up.
    void slide(Vec3 motion) {
        Vec3 remaining = motion;
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTiny; ++i) {
            const float distance = glm::length(remaining);
            const Vec3 dir = remaining / distance;
            const Step s = along(dir, distance);
            if (!s.hit) return;
            const Vec3 rest = dir * (distance - s.travelled);
            const Vec3 n = s.normal;
            if (n.y >= walkable_ && isSlopeFace(s)) {
                flags |= CollisionBelow;
                remaining = Vector3::projectOnPlane(rest, n);
            } else if (n.y < -walkable_) {
                flags |= CollisionAbove;
                remaining = Vector3::projectOnPlane(rest, n);
            } else {
                flags |= CollisionSides;
                Vec3 wall = Vector3::normalized(Vec3(n.x, 0.f, n.z));
                if (wall == Vec3(0.f)) wall = n;
                remaining = Vector3::projectOnPlane(rest, wall);
                remaining.y = std::min(remaining.y, 0.f);
            }
        }
    }

    // Downward part of a move: whether it stood on something, and whether that is ground it
    // may walk on. Resting on a ledge's edge counts as standing on the ledge's top.
    bool down(float distance, bool& walkable) {
        const Step s = along(Vector3::down, distance);
        if (!s.hit) return false;
        flags |= CollisionBelow;
        walkable = s.normal.y >= walkable_ || faceBelowIsWalkable(s.point, 0.02f);
        landedAt = s.point;
        return true;
    }

    // Height of the capsule's lowest point.
    float bottom() const { return centre.y - halfHeight_; }
    Vec3 landedAt{0.f};

    void place() { proxy_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre))); }

private:
    // Horizontal direction from the capsule's axis to a point.
    Vec3 outwards(Vec3 point) const {
        return Vector3::normalized(Vec3(point.x - centre.x, 0.f, point.z - centre.z));
    }

    // The surface just under a point, `beyond` metres further from the axis.
    bool faceBelow(Vec3 point, float beyond, RaycastHit& hit) {
        const Vec3 from = point + outwards(point) * beyond + Vector3::up * kProbeLift;
        return WorldQueries::raycast(world_, from, from + Vector3::down * kProbeDepth, filter_, &hit);
    }
    bool faceBelowIsWalkable(Vec3 point, float beyond) {
        RaycastHit hit;
        return faceBelow(point, beyond, hit) && hit.normal.y >= walkable_;
    }
    // A slope face continues under the contact with the same normal; an edge drops away.
    bool isSlopeFace(const Step& s) {
        RaycastHit hit;
        return faceBelow(s.point, -0.01f, hit) && glm::dot(hit.normal, s.normal) > 0.99f;
    }

    WorldImpl& world_;
    ColliderProxy& proxy_;
    const btConvexShape& shape_;
    QueryFilter filter_;
    float skin_;
    float walkable_;  // cosine of the slope limit
    float halfHeight_ = 0.f;
};

}  // namespace

uint32_t CharacterMover::move(WorldImpl& world, ColliderProxy& proxy, const CharacterController& cc,
                              Vec3 motion, Vec3& moved) {
    moved = Vec3(0.f);
    world.resolve();
    if (!proxy.object) return CollisionNone;
    Transform& t = cc.transform();
    if (const Pose now = WorldImpl::poseOf(t);
        now.position != proxy.lastPose.position || now.rotation != proxy.lastPose.rotation)
        world.placeFree(proxy, now);  // teleported by code since

    const Vec3 start = toVec(proxy.object->getWorldTransform().getOrigin());
    Mover m(world, proxy, cc, start);
    m.depenetrate();
    const Vec3 unstuck = m.centre;
    const float feet = m.bottom();

    const float vertical = motion.y;
    const Vec3 across(motion.x, 0.f, motion.z);
    // Step up, across, and back down. A step that ends higher, on ground too steep to walk or
    // on an edge above the step offset, is undone: the rounded bottom rolling over edges a
    // little each frame must not carry the capsule up a slope or a ledge it may not climb.
    float climbed = 0.f;
    if (glm::length(across) > kTiny && cc.stepOffset > 0.f)
        climbed = m.along(Vector3::up, cc.stepOffset).travelled;
    m.slide(across);
    bool walkable = true;
    const float drop = climbed + std::max(0.f, -vertical);
    const bool stood = drop > 0.f && m.down(drop, walkable);
    const bool tooHigh = stood && m.landedAt.y > feet + cc.stepOffset + 0.01f;
    if (climbed > 0.f && stood && (!walkable || tooHigh) && m.centre.y > unstuck.y + kTiny) {
        m.centre = unstuck;
        m.flags = CollisionNone;
        m.slide(across);
        if (vertical < 0.f) m.down(-vertical, walkable);
    }
    if (vertical > 0.f && m.along(Vector3::up, vertical).hit) m.flags |= CollisionAbove;

    moved = m.centre - start;
    t.setPosition(t.position() + moved);
    world.placeFree(proxy, WorldImpl::poseOf(t));
    return m.flags;
}

}  // namespace bm::detail
