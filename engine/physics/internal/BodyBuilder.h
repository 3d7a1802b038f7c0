#pragma once
// Makes a Bullet rigid body match its Rigidbody and colliders. Internal to engine/physics.
namespace bm::detail {

class WorldImpl;
struct BodyProxy;

struct BodyBuilder {
    // Mass, inertia, kinematic flag, constraints, drag and gravity; re-adds the body to the
    // world when it changes between kinematic and dynamic.
    static void applySettings(WorldImpl& world, BodyProxy& b);
    // Rebuilds the compound shape and centre of mass from the body's colliders, keeping the
    // object where the simulation has it.
    static void rebuild(WorldImpl& world, BodyProxy& b);

private:
    static void place(WorldImpl& world, BodyProxy& b);
};

}  // namespace bm::detail
