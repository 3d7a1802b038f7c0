#pragma once
// Shows a map camera in the rectangle of a UI object: the camera draws only while the object
// is shown, and its part of the screen follows the object's rectangle (whatever the screen's
// size). The UI draws after every camera, so nothing of the object's own should cover it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace bm {
class Camera;
}

namespace bm::uiextras {

class MapViewport : public Behaviour {
public:
    Ref<Camera> camera;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
};

}  // namespace bm::uiextras
