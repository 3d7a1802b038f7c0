#pragma once
// Pans and zooms a top-down orthographic map camera: a finger or the mouse (left button)
// dragged across the screen moves the map with it, two fingers pinch to zoom, the mouse wheel
// zooms, and the pan and zoom inputs (a stick, keys) move it at a speed that follows the zoom.
// Zooming changes the camera's half height; whoever owns the camera keeps it in range.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bm {
class Camera;
}

namespace bm::uiextras {

class MapPanZoom : public Behaviour {
public:
    Ref<Camera> camera;
    // This frame's pan (x right, y up, -1..1) and zoom (positive zooms in) from sticks or
    // keys; unset: none.
    std::function<Vec2()> panInput;
    std::function<float()> zoomInput;
    float screensPerSecond = 0.8f;  // pan at a full input, in map heights
    float zoomPerSecond = 1.5f;     // half height halves in about this many seconds' worth
    float zoomPerWheelStep = 0.85f;

    void onEnable() override;
    void update() override;

    // The camera's move for a drag of `pixels` on a screen `screenHeight` pixels high (the map
    // follows the finger), in the camera's own x (right) and y (up) metres.
    static Vec2 dragToMetres(Vec2 pixels, float orthographicSize, float screenHeight);

private:
    void pan(Vec2 metres);
    void zoomBy(float factor);
    float lastPinch_ = 0.f;
};

}  // namespace bm::uiextras
