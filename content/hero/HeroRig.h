#pragma once
// The hero's rig: a mannequin of child transforms whose names the hero's clips animate.
// The origin of the hero is between the feet; the hips sit 1 m above it and every limb hangs
// along its bone's local -y, so a rotation about x swings it (positive: backwards).
#include <array>
#include <string_view>

#include "content/hero/HeroBody.h"

namespace bm {
class GameObject;
class Transform;
}  // namespace bm

namespace content {

namespace HeroBones {
inline constexpr std::string_view Hips{"Hips"};
inline constexpr std::string_view Spine{"Spine"};
inline constexpr std::string_view Head{"Head"};
inline constexpr std::string_view LeftUpperArm{"LeftUpperArm"};
inline constexpr std::string_view LeftLowerArm{"LeftLowerArm"};
inline constexpr std::string_view RightUpperArm{"RightUpperArm"};
inline constexpr std::string_view RightLowerArm{"RightLowerArm"};
inline constexpr std::string_view LeftUpperLeg{"LeftUpperLeg"};
inline constexpr std::string_view LeftLowerLeg{"LeftLowerLeg"};
inline constexpr std::string_view RightUpperLeg{"RightUpperLeg"};
inline constexpr std::string_view RightLowerLeg{"RightLowerLeg"};
}  // namespace HeroBones

// Builds the mannequin under `hero` (the object that carries the animator) and points the
// animator's IK goals at its limbs, when the hero has an animator. Each bone's flesh is its
// child "<Bone>Mesh". A person's materials, in the order a skin (MannequinSkin.h) meets them:
// legs (pelvis and legs), top (torso and arms), head. The hero's: trim (trunks, head), suit.
void buildHeroMannequin(bm::GameObject& hero, BodyStyle style = BodyStyle::Person);

// The bone of that name anywhere under `character` (itself included), or null.
bm::Transform* findHeroBone(bm::GameObject& character, std::string_view name);

}  // namespace content
