/*
 * Copies the main camera's rotation instead of aiming at its position; without a camera the old
 * rotation stays.
 */
#include "content/world/FaceCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace content {

void FaceCamera::lateUpdate() {
    if (const bm::Camera* camera = bm::Camera::main())
        transform().setRotation(camera->transform().rotation());
}

}  // namespace content
