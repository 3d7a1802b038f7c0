#pragma once
// The low-poly body every character of the city wears, made in code: a tapered torso with a
// chest and shoulders, a pelvis, limbs with elbows, knees, hands and feet, and a head with a
// jaw. One mesh per bone of the mannequin (HeroRig.h), in that bone's space, so a rigid skin
// follows the skeleton. Vertex colours shade the parts a material colours as one: the hero's
// gloves and boots are a darker tone of his suit, a passer-by's shoes darker than his
// trousers and his eyes dark on his face.
#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace content {

enum class BodyStyle {
    Person,  // bare hands, shoes, a face with eyes
    Hero,    // gloves and boots; the face is under the mask (HeroOutfit.h)
};

// The mesh of the named bone's flesh; null for a name that is not a bone of the mannequin.
std::shared_ptr<bm::Mesh> bodyPart(std::string_view bone, BodyStyle style);

// The hero's mask: a shell over the head, in the mask's colour, with white eye lenses.
// `shape` (0..4) picks the lenses' cut, so the shop's masks differ in more than colour.
std::shared_ptr<bm::Mesh> heroMask(bm::Vec4 colour, int shape);

}  // namespace content
