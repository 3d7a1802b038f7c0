/*
 * Each late update puts the real camera at the live virtual camera's pose, either directly or part
 * of the way through a timed blend. A change of live camera stores the present pose as the blend's
 * start; the end is read anew each frame, so the blend follows a live camera that is itself
 * moving.
 */
#include "kits/uiextras/CameraBrain.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "kits/uiextras/VirtualCamera.h"

namespace bm::uiextras {

void CameraBrain::onEnable() {
    // The first live camera after switching on is blended to from wherever the camera is.
    started_ = false;
    live_ = nullptr;
}

// Starts from the camera's present pose, so a change in the middle of a blend carries on without a
// jump.
void CameraBrain::startBlend() {
    fromPosition_ = transform().position();
    fromRotation_ = transform().rotation();
    if (auto* cam = getComponent<Camera>()) fromFov_ = cam->fieldOfView;
    blendLeft_ = std::max(blendSeconds, 0.f);
}

void CameraBrain::lateUpdate() {
    VirtualCamera* live = VirtualCamera::live();
    if (!live) return;
    if (!started_ || live != live_) {
        started_ = true;
        live_ = live;
        startBlend();
    }
    const Transform& to = live->transform();
    auto* cam = getComponent<Camera>();
    const float targetFov = live->fieldOfView > 0.f ? live->fieldOfView : (cam ? cam->fieldOfView : 0.f);
    if (blendLeft_ <= 0.f) {
        transform().setPosition(to.position());
        transform().setRotation(to.rotation());
        if (cam && live->fieldOfView > 0.f) cam->fieldOfView = targetFov;
        return;
    }
    blendLeft_ = std::max(0.f, blendLeft_ - Time::unscaledDeltaTime());
    const float t = blendSeconds > 0.f ? 1.f - blendLeft_ / blendSeconds : 1.f;
    // Smoothstep: a quarter of the way through, k is 0.0625 * 2.5, about 0.16.
    const float k = t * t * (3.f - 2.f * t);
    transform().setPosition(glm::mix(fromPosition_, to.position(), k));
    transform().setRotation(glm::slerp(fromRotation_, to.rotation(), k));
    if (cam && live->fieldOfView > 0.f) cam->fieldOfView = fromFov_ + (targetFov - fromFov_) * k;
}

}  // namespace bm::uiextras
