#pragma once
// Makes a Bullet constraint match its CharacterJoint. Internal to engine/physics.
namespace bm::detail {

class WorldImpl;
struct JointProxy;

struct JointBuilder {
    // Before each step: builds the constraint once both bodies are in the world and built,
    // rebuilds it when either body was rebuilt (its centre of mass may have moved), drops it
    // when a body left, and lets it rest while both bodies are kinematic.
    static void refresh(WorldImpl& world, JointProxy& p);
    // Takes the constraint out of the world; the joint is built again by the next refresh.
    static void drop(WorldImpl& world, JointProxy& p);
};

}  // namespace bm::detail
