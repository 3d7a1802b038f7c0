#pragma once
// Turns the mannequin's separate limb meshes (HeroRig.h) into one skinned mesh on the
// character: every vertex follows its bone, one sub-mesh per material. A street enemy or a
// dummy is then one renderer whose materials a corpse can swap as a whole.
#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {

// Replaces the "<Bone>Mesh" renderers under `character` by one SkinnedMeshRenderer on it.
bm::SkinnedMeshRenderer& skinMannequin(bm::GameObject& character);

}  // namespace content
