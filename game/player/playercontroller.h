#pragma once
// The guidance line to the current objective. It sits on the guidance arrow; every frame,
// after all other per-frame work, it asks the navigation mesh for the way from the arrow to
// `target` and draws it twice: thin just above the ground, and thick far below the world,
// shifted, for the map view. A path that does not reach the target leaves both lines as
// they were.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/render/LineRenderer.h"

class playercontroller : public bm::Behaviour {
public:
    bm::Ref<bm::LineRenderer> linerend;  // the world line: this object's own line renderer
    bm::Ref<bm::LineRenderer> mapline;   // the map-view line (scene reference)
    bm::Ref<bm::Transform> target;       // the destination, set by the scene or other components
    bm::NavMeshPath path;                // the last computed path

    void onEnable() override;
    void lateUpdate() override;

private:
    void draw();
};
