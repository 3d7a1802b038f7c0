#pragma once
// OffScreenIndicator: an arrow at the edge of the screen pointing at a target the camera does
// not show (the next destination, the vehicle left behind). The kit hands it the main camera
// whenever the view changes between the hero's camera and the vehicle camera. The arrow is a
// UI element anchored at the screen's centre; it hides while the target is in view.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace bm::vehicles {

class OffScreenIndicator : public Behaviour {
public:
    Ref<Camera> camera;
    Ref<Transform> target;
    Ref<RectTransform> arrow;
    float edgeMargin = 0.08f;  // of the screen, between the arrow and the edge

    // Where the arrow goes for a viewport point of the target (0..1 from the top-left, z in
    // front of the camera): nothing while it is in view, else a point on the margin's rim
    // (0..1) and the angle (degrees, 0 pointing up, positive clockwise).
    struct Placement {
        bool shown = false;
        Vec2 viewport{0.5f};
        float angle = 0.f;
    };
    static Placement place(Vec3 viewportPoint, float margin);

    void lateUpdate() override;
};

}  // namespace bm::vehicles
