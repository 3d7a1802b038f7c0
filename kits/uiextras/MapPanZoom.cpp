/*
 * Turns touches, the wheel and two optional input functions into camera moves. Panning goes
 * through pan(), and zooming through zoomBy(), which multiplies the half height, so several
 * sources can add up in one frame. lastPinch_ carries the finger spread between frames, with 0
 * meaning no pinch under way.
 */
#include "kits/uiextras/MapPanZoom.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace bm::uiextras {

Vec2 MapPanZoom::dragToMetres(Vec2 pixels, float orthographicSize, float screenHeight) {
    if (screenHeight <= 0.f) return Vec2(0.f);
    // A half height of 50 on a screen 1000 pixels high gives 0.1 metres per pixel.
    const float metresPerPixel = 2.f * orthographicSize / screenHeight;
    // Screen y grows downwards; the map follows the finger, so the camera moves against it.
    return Vec2(-pixels.x, pixels.y) * metresPerPixel;
}

void MapPanZoom::onEnable() {
    lastPinch_ = 0.f;
}

void MapPanZoom::update() {
    Camera* cam = camera.get();
    Engine* engine = Engine::tryCurrent();
    if (!cam || !engine) return;
    const RawInput& input = engine->input();
    const float dt = Time::unscaledDeltaTime();

    // Touches (the mouse's left button arrives as one too): one drags, two pinch.
    std::vector<const Touch*> fingers;
    for (const Touch& t : input.touches())
        if (t.phase != Touch::Phase::Ended) fingers.push_back(&t);
    if (fingers.size() >= 2) {
        const float spread = glm::length(fingers[0]->position - fingers[1]->position);
        // The first frame of a pinch only records the spread. Fingers parting from 100 to 200
        // pixels then give 0.5, which halves the visible height.
        if (lastPinch_ > 0.f && spread > 0.f) zoomBy(lastPinch_ / spread);
        lastPinch_ = spread;
    } else {
        lastPinch_ = 0.f;
        if (fingers.size() == 1 && fingers[0]->phase == Touch::Phase::Moved)
            pan(dragToMetres(fingers[0]->delta, cam->orthographicSize, cam->pixelRect().w));
    }
    if (const float wheel = input.mouseWheelDelta(); wheel != 0.f) zoomBy(std::pow(zoomPerWheelStep, wheel));

    if (panInput) {
        const Vec2 stick = panInput();
        pan(stick * (2.f * cam->orthographicSize * screensPerSecond * dt));
    }
    // Equals 2 to the power -z * zoomPerSecond * dt, so two short frames zoom as much as one long
    // one.
    if (zoomInput)
        if (const float z = zoomInput(); z != 0.f) zoomBy(std::exp(-z * zoomPerSecond * dt * std::log(2.f)));
}

void MapPanZoom::pan(Vec2 metres) {
    if (metres == Vec2(0.f)) return;
    Transform& t = camera->transform();
    // Along the ground: the camera's right and up, flattened.
    Vec3 right = t.right(), up = t.up();
    right.y = 0.f;
    up.y = 0.f;
    // A vector that was almost vertical has no length left once flattened; normalizing it would
    // divide by zero.
    if (glm::length(right) > 1e-4f) right = glm::normalize(right);
    if (glm::length(up) > 1e-4f) up = glm::normalize(up);
    t.setPosition(t.position() + right * metres.x + up * metres.y);
}

void MapPanZoom::zoomBy(float factor) {
    if (!std::isfinite(factor) || factor <= 0.f) return;
    camera->orthographicSize *= factor;
}

}  // namespace bm::uiextras
