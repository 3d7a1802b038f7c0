#pragma once
// Physics: the queries and global settings game code uses, on the running engine's world.
// Without a physics world every query misses (logged once).
#include <limits>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"

namespace bm {

struct Physics {
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // (0, -9.81, 0) in a new world.
    static Vec3 gravity();
    static void setGravity(Vec3 g);
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (default true).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool on);

    static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                        LayerMask mask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Nearest first.
    static std::vector<RaycastHit> raycastAll(
        Vec3 origin, Vec3 direction, float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps a sphere; what it overlaps at the start is not reported.
    static bool sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> overlapSphere(
        Vec3 position, float radius, LayerMask mask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The layer collision matrix: colliders on the two layers pass through each other.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
    // One pair of colliders that pass through each other (and do not trigger each other),
    // until undone or either is destroyed.
    static void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool getIgnoreCollision(const Collider& a, const Collider& b);

    // Applies Transforms moved by code since the last step to the world's colliders now.
    static void syncTransforms();
};

}  // namespace bm
