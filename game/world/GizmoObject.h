#pragma once
// The shape an editor draws at a marker object (a cube or a sphere of `gizmoSize`, filled or
// as a wire frame, with an optional ray of `rayLength` along its forward). The game draws
// nothing for it: it only describes the marker.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

enum class GizmoShape { Cube = 0, Sphere = 1 };

class GizmoObject : public bm::Behaviour {
public:
    GizmoShape gizmoShape = GizmoShape::Cube;
    bm::Vec4 gizmoColor{1.f, 1.f, 1.f, 1.f};
    float gizmoSize = 1.f;
    bool wireMode = false;
    bool drawRay = false;
    float rayLength = 2.f;
};
