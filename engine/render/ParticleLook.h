#pragma once
// A particle system's settings as one value, so an effect is written as what it looks like
// (designated initialisers) and every effect sets its system up the same way.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleSprites.h"

namespace bm {

class GameObject;
class ParticleSystem;

struct ParticleLook {
    int burst = 0;     // particles thrown at once when it plays
    float rate = 0.f;  // particles a second while it plays
    bool looping = false;
    bool playOnAwake = true;
    float duration = 0.1f;                        // s of one cycle
    float speed = 5.f, life = 0.8f, size = 0.5f;  // m/s, s, m of each particle
    Vec4 color{1.f};
    float gravity = 0.f;  // times the world's
    float cone = 180.f;   // degrees from forward; 180 throws every way
    float radius = 0.f;   // m of the sphere they leave from
    ParticleSprite sprite = ParticleSprite::SoftPuff;
    BlendMode blend = BlendMode::Additive;
    std::vector<Vec4> colorOverLife;  // times color; empty: color, fading out over the life
    std::vector<float> sizeOverLife;  // times the start size; empty: the same all life
    float drag = 0.f;                 // 1/s
    float speedSpread = 0.f, sizeSpread = 0.f;
    float stretch = 0.f;  // s of flight a streak is long (sparks, speed lines)
    bool turned = false;  // each particle at an angle of its own (fire, smoke, dust)
    bool worldSpace = true;
    int maxParticles = 0;  // 0: the system's own limit
};

// Sets `p` up to look as `look` says.
void applyLook(ParticleSystem& p, const ParticleLook& look);
// A new particle system on `o` looking as `look` says.
ParticleSystem& addParticles(GameObject& o, const ParticleLook& look);

}  // namespace bm
