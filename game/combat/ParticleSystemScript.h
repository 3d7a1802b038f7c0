#pragma once
// A one-shot effect put where something happened: PlayParticleAtPosition moves the effect
// there, plays it, and fades its material from fully opaque to clear over the effect's
// particle lifetime, slowly at first and quickly at the end.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bm {
class Material;
class ParticleSystem;
}  // namespace bm

class ParticleSystemScript : public bm::Behaviour {
public:
    void start() override;
    void PlayParticleAtPosition(bm::Vec3 position);

private:
    bm::Ref<bm::ParticleSystem> particle_;
    std::shared_ptr<bm::Material> material_;
};
