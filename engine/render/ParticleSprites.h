#pragma once
// The looks a particle can wear, painted in code into one small atlas: a soft puff (dust,
// glows), a lumpy smoke cloud, a spark streak (drawn stretched along its flight) and a fire
// ball with a hot core. Every cell is white (smoke a little shaded) so the particle's colour
// tints it, and clear at its rim, so no quad reads as a square.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace bm {

enum class ParticleSprite {
    Whole,  // the material's own texture, corner to corner (no atlas)
    SoftPuff,
    Smoke,
    Spark,  // long along u: the direction a stretched particle flies in
    FireBall,
};

// The atlas (one texture for every look, shared while anything holds it).
std::shared_ptr<Texture> particleAtlas();
// Where a look lies in the atlas: uv of its lower-left and upper-right corner.
struct SpriteCell {
    Vec2 min{0.f}, max{1.f};
};
SpriteCell particleSpriteCell(ParticleSprite sprite);
// An unlit material reading the atlas, blended as given (one shared per blend mode).
std::shared_ptr<Material> particleMaterial(BlendMode blend);

}  // namespace bm
