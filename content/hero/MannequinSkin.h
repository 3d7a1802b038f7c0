#pragma once
// Turns the mannequin's separate limb meshes (HeroRig.h) into one skinned mesh on the
// character: every vertex follows its bone, one sub-mesh per material. A street enemy or a
// dummy is then one renderer whose materials a corpse can swap as a whole.
#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {

// Replaces the "<Bone>Mesh" renderers under `character` by one SkinnedMeshRenderer on it:
// one sub-mesh and material slot per material of the parts, in the order the bones meet
// them, except that `first` (when one of them) takes slot 0.
bm::SkinnedMeshRenderer& skinMannequin(bm::GameObject& character, const bm::Material* first = nullptr);

}  // namespace content
