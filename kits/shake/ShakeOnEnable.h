#pragma once
// Shakes the cameras whenever its object becomes active, weaker the farther the object is from
// the main camera: an explosion effect taken from a pool shakes the view each time it goes off.
#include <string>

#include "engine/core/Behaviour.h"

namespace bm::shake {

class ShakeOnEnable : public Behaviour {
public:
    std::string preset = "Explosion";
    float falloff = 40.f;  // m from the object where the shake has faded to nothing

    void onEnable() override;
};

}  // namespace bm::shake
