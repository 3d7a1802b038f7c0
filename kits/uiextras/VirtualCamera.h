#pragma once
// A virtual camera: a pose (its object's transform) and a lens that a CameraBrain may take
// for the real camera. While several are active, the one with the highest priority is live;
// among equals, the one activated last.
#include "engine/core/Behaviour.h"

namespace bm::uiextras {

class VirtualCamera : public Behaviour {
public:
    int priority = 10;
    float fieldOfView = 0.f;  // degrees; 0 keeps the camera's own

    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other)
        : Behaviour(other), priority(other.priority), fieldOfView(other.fieldOfView) {}

    // When it last became active (a counter, not time): the tie-break between equals.
    long long activatedAt() const { return activatedAt_; }
    void onEnable() override;

    // The live one among the active virtual cameras of the scene; null when none is active.
    static VirtualCamera* live();

private:
    long long activatedAt_ = 0;
};

}  // namespace bm::uiextras
