#pragma once
// Turns its object to face the way the main camera looks, after everything has moved this
// frame: a bar above a head reads the same from every side.
#include "engine/core/Behaviour.h"

namespace content {

class FaceCamera : public bm::Behaviour {
public:
    void lateUpdate() override;
};

}  // namespace content
