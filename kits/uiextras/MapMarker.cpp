/*
 * Sets the marker's world position and rotation afresh each late update from its parent; without a
 * parent it stays as it is.
 */
#include "kits/uiextras/MapMarker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace bm::uiextras {

void MapMarker::lateUpdate() {
    Transform* parent = transform().parent();
    if (!parent) return;
    const Vec3 at = parent->position();
    transform().setPosition(Vec3(at.x, height, at.z));
    transform().setRotation(Quaternion::euler(90.f, parent->eulerAngles().y, 0.f));
}

}  // namespace bm::uiextras
