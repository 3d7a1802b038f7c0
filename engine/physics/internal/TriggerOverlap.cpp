/*
 * Tells whether a trigger and another collision object share volume, without working out contact
 * points. collectTriggerOverlaps() splits both objects into placed parts, drops the pairs that
 * interact() refuses and hands the rest to shapesOverlap(). That uses closed formulas for a sphere
 * against a sphere, box or capsule and for two capsules, and a GJK distance for other convex
 * pairs. One tested pair with a shape that is not convex fails the whole call, and the caller then
 * has to handle the two objects another way.
 */
#include "engine/physics/internal/TriggerOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/internal/WorldImpl.h"

namespace bm::detail {
namespace {

struct Capsule {
    btVector3 a, b;  // the segment's ends
    btScalar radius;
};

// Bullet's half height leaves out the round caps: with radius 0.5 and half height 1 the segment is
// 2 long and the whole capsule 3. The ends are set up in the shape's own frame and then placed by
// `t`.
Capsule capsuleOf(const btCapsuleShape& c, const btTransform& t) {
    btVector3 axis(0, 0, 0);
    axis[c.getUpAxis()] = c.getHalfHeight();
    return {t * -axis, t * axis, c.getRadius()};
}

// Projects `p` onto the line and clamps the parameter to 0..1. For a segment from (0,0,0) to
// (4,0,0) and p = (6,1,0) it is 24/16 = 1.5, clamped to 1, which gives the end (4,0,0). A segment
// of almost no length returns `a` instead of dividing by nearly zero.
btVector3 closestOnSegment(const btVector3& a, const btVector3& b, const btVector3& p) {
    const btVector3 ab = b - a;
    const btScalar len2 = ab.length2();
    if (len2 <= SIMD_EPSILON) return a;
    return a + ab * btClamped((p - a).dot(ab) / len2, btScalar(0), btScalar(1));
}

// Squared distance between two segments (the standard clamped closest-points solution).
btScalar segmentDistance2(const btVector3& p1, const btVector3& q1, const btVector3& p2,
                          const btVector3& q2) {
    const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    // `a` and `e` are squared lengths, so a tiny value means that segment is really a point.
    // Sorting out these cases first keeps the divisions by them below away from zero.
    if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length2();
    if (a <= SIMD_EPSILON) {
        t = btClamped(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= SIMD_EPSILON) {
            s = btClamped(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            // For parallel segments the denominator is about zero and many pairs of points are
            // equally close, so s starts at 0 and t follows from it.
            s = denom > SIMD_EPSILON ? btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
            t = (b * s + f) / e;
            // A t outside 0..1 is pinned to the nearer end of the second segment. The s found
            // before belonged to the unpinned t, so it is solved again for that end.
            if (t < 0) {
                t = 0;
                s = btClamped(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = btClamped((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).length2();
}

bool sphereBox(const btVector3& centre, btScalar radius, const btBoxShape& box, const btTransform& t) {
    const btVector3 local = t.invXform(centre);
    const btVector3 h = box.getHalfExtentsWithMargin();
    btVector3 closest = local;
    closest.setMax(-h);
    closest.setMin(h);
    return (local - closest).length2() < radius * radius;
}

// A sphere against a shape: its centre and radius, or false when `shape` is not a sphere.
bool asSphere(const btCollisionShape& shape, const btTransform& t, btVector3& centre, btScalar& radius) {
    if (shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE) return false;
    centre = t.getOrigin();
    radius = static_cast<const btSphereShape&>(shape).getRadius();
    return true;
}

Overlap exact(bool overlaps) {
    return overlaps ? Overlap::Yes : Overlap::No;
}

Overlap sphereAgainst(const btVector3& centre, btScalar radius, const btCollisionShape& other,
                      const btTransform& t) {
    switch (other.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar r = radius + static_cast<const btSphereShape&>(other).getRadius();
            return exact((t.getOrigin() - centre).length2() < r * r);
        }
        case BOX_SHAPE_PROXYTYPE:
            return exact(sphereBox(centre, radius, static_cast<const btBoxShape&>(other), t));
        case CAPSULE_SHAPE_PROXYTYPE: {
            const Capsule c = capsuleOf(static_cast<const btCapsuleShape&>(other), t);
            const btScalar r = radius + c.radius;
            return exact((closestOnSegment(c.a, c.b, centre) - centre).length2() < r * r);
        }
        default:
            return Overlap::Unsupported;
    }
}

}  // namespace

Overlap shapesOverlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                      const btTransform& tb) {
    btVector3 centre;
    btScalar radius;
    // Unsupported from sphereAgainst() only means there is no closed formula for that shape, so
    // the pair goes on to the tests below. Overlap is symmetric, which lets the sphere be either
    // argument.
    if (asSphere(a, ta, centre, radius)) {
        if (const Overlap o = sphereAgainst(centre, radius, b, tb); o != Overlap::Unsupported) return o;
    } else if (asSphere(b, tb, centre, radius)) {
        if (const Overlap o = sphereAgainst(centre, radius, a, ta); o != Overlap::Unsupported) return o;
    }
    if (a.getShapeType() == CAPSULE_SHAPE_PROXYTYPE && b.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const Capsule ca = capsuleOf(static_cast<const btCapsuleShape&>(a), ta);
        const Capsule cb = capsuleOf(static_cast<const btCapsuleShape&>(b), tb);
        const btScalar r = ca.radius + cb.radius;
        return exact(segmentDistance2(ca.a, ca.b, cb.a, cb.b) < r * r);
    }
    if (!a.isConvex() || !b.isConvex()) return Overlap::Unsupported;
    // GJK on the shapes' cores (without their margins): separated cores are still overlapping
    // shapes while their distance is within the two margins.
    const auto& ca = static_cast<const btConvexShape&>(a);
    const auto& cb = static_cast<const btConvexShape&>(b);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&ca, ta, &cb, tb, tb.getOrigin() - ta.getOrigin(), result))
        return Overlap::Yes;
    // With margins of 0.04 each, cores 0.05 apart overlap and cores 0.1 apart do not.
    return exact(result.distance < ca.getMargin() + cb.getMargin());
}

namespace {

// One collider's shape in the world.
struct Part {
    ColliderProxy* proxy;
    const btCollisionShape* shape;
    btTransform frame;
};

// The parts of a collision object: itself, or its compound's children.
bool partsOf(const btCollisionObject& o, std::vector<Part>& parts) {
    parts.clear();
    if (o.getUserIndex() == kColliderObject) {
        parts.push_back(
            {static_cast<ColliderProxy*>(o.getUserPointer()), o.getCollisionShape(), o.getWorldTransform()});
        return true;
    }
    if (o.getUserIndex() != kBodyObject) return false;
    const auto* body = static_cast<const BodyProxy*>(o.getUserPointer());
    const btCompoundShape& compound = *body->compound;
    // Child i of the compound is taken to be the shape of solids[i], the same pairing colliderAt()
    // relies on. The smaller of the two counts keeps both lookups in range.
    const int n = std::min(compound.getNumChildShapes(), static_cast<int>(body->solids.size()));
    for (int i = 0; i < n; ++i)
        parts.push_back({body->solids[static_cast<size_t>(i)], compound.getChildShape(i),
                         o.getWorldTransform() * compound.getChildTransform(i)});
    return true;
}

}  // namespace

bool collectTriggerOverlaps(const btCollisionObject& o0, const btCollisionObject& o1,
                            std::vector<TriggerPair>& out) {
    // Kept between calls: this runs for every trigger pair of every step.
    static thread_local std::vector<Part> first, second;
    if (!partsOf(o0, first) || !partsOf(o1, second)) return false;
    // Marks where this call's pairs begin, so a failure halfway removes those and leaves what
    // earlier calls put into `out`.
    const size_t before = out.size();
    for (const Part& a : first)
        for (const Part& b : second) {
            // Filtering comes before the shape test, so a pair that may not interact cannot make
            // the call fail over its shape. It also keeps a trigger on a body from pairing with
            // that body's own solids.
            if (!a.proxy->world->interact(*a.proxy, *b.proxy)) continue;
            const Overlap o = shapesOverlap(*a.shape, a.frame, *b.shape, b.frame);
            if (o == Overlap::Unsupported) {
                out.resize(before);
                return false;
            }
            if (o == Overlap::Yes) out.push_back({a.proxy, b.proxy});
        }
    return true;
}

}  // namespace bm::detail
