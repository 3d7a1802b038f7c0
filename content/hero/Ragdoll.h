#pragma once
// The ragdoll of a mannequin (HeroRig.h): one rigid body and one collider per bone, joined to
// the parent bone by a joint (cone joints at the neck, the waist, the shoulders and the hips;
// hinges at the elbows and knees). While the character lives the bodies are kinematic (they
// follow the animated bones) and the colliders are off, so the ragdoll neither collides nor
// costs a contact; its health component switches it on when the character dies (every body
// simulated, every collider on), and the body falls as one jointed piece.
//
// The bones keep their names, so a restyled mesh on the same skeleton keeps its ragdoll.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace content {

// Adds the ragdoll to the mannequin under `character`; returns the bodies, hips first.
std::vector<bm::Rigidbody*> addMannequinRagdoll(bm::GameObject& character);

// Total mass of the ragdoll, kilograms.
inline constexpr float kRagdollMass = 56.f;

}  // namespace content
