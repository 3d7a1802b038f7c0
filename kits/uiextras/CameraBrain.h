#pragma once
// The brain on a real camera: while enabled it puts the camera where the live virtual camera
// is (VirtualCamera::live). When the live one changes, and when the brain is switched on, the
// camera blends from where it stood to the new pose over `blendSeconds` (eased at both ends),
// in real time, so a paused game still blends. Disabled, it leaves the camera alone.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace bm::uiextras {

class VirtualCamera;

class CameraBrain : public Behaviour {
public:
    float blendSeconds = 1.f;

    CameraBrain() = default;
    CameraBrain(const CameraBrain& other) : Behaviour(other), blendSeconds(other.blendSeconds) {}

    bool blending() const { return blendLeft_ > 0.f; }
    const VirtualCamera* liveCamera() const { return live_; }

    void onEnable() override;
    void lateUpdate() override;

private:
    void startBlend();
    const VirtualCamera* live_ = nullptr;
    bool started_ = false;
    float blendLeft_ = 0.f;
    Vec3 fromPosition_{0.f};
    Quat fromRotation_{1.f, 0.f, 0.f, 0.f};
    float fromFov_ = 0.f;
};

}  // namespace bm::uiextras
