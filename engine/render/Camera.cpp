/*
 * Turns a camera's settings and transform into matrices, screen points and rays. The clamped pixel
 * rectangle gives the aspect, which shapes the projection; world points pass through the view and
 * projection matrices to reach the viewport, then the screen. The way back inverts no matrix:
 * cameraPoint rebuilds the point from the field of view or orthographic size, so both directions
 * must keep the same conventions. Enabling and disabling keep the renderer's camera list current.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace bm {

Camera* Camera::main() {
    const std::vector<Camera*> all = allCameras();
    for (Camera* c : all)
        if (c->compareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

std::vector<Camera*> Camera::allCameras() {
    if (RenderSystem* r = RenderSystem::find()) return r->cameras();
    // An engine without a renderer (small tests): look the cameras up.
    std::vector<Camera*> out;
    // With no current engine the list stays empty, which makes main() return null.
    if (!Engine::tryCurrent()) return out;
    for (Camera* c : findObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Camera::onEnable() {
    if (RenderSystem* r = RenderSystem::find()) r->addCamera(*this);
}

void Camera::onDisable() {
    if (RenderSystem* r = RenderSystem::find()) r->removeCamera(*this);
}

Vec2 Camera::screenSize() const {
    if (RenderSystem* r = RenderSystem::find()) return r->screenSize();
    if (Engine* e = Engine::tryCurrent()) return e->input().screenSize();
    return {1280.f, 720.f};
}

Vec4 Camera::pixelRect() const {
    const Vec2 s = screenSize();
    // The edges are clamped, not the size, so a rect hanging off the screen is cut rather than
    // shifted: x = -0.25 with width 0.5 leaves 0 to 0.25, or 250 pixels of 1000.
    const float x0 = Mathf::clamp01(rect.x), y0 = Mathf::clamp01(rect.y);
    const float x1 = Mathf::clamp01(rect.x + rect.z), y1 = Mathf::clamp01(rect.y + rect.w);
    return {x0 * s.x, y0 * s.y, std::max(x1 - x0, 0.f) * s.x, std::max(y1 - y0, 0.f) * s.y};
}

float Camera::aspect() const {
    const Vec4 r = pixelRect();
    // A rect without height would divide by zero.
    return r.w > 0.f ? r.z / r.w : 1.f;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    return glm::inverse(glm::translate(Mat4(1.f), t.position()) * glm::mat4_cast(t.rotation()));
}

float Camera::drawnFieldOfView() const {
    // The limit is itself held to 0.01..179 first, so the tangent of the half angle stays finite.
    // 60 plus an offset of 45 under a limit of 90 draws 90.
    return Mathf::clamp(fieldOfView + fieldOfViewOffset, 0.01f,
                        Mathf::clamp(maxDrawnFieldOfView, 0.01f, 179.f));
}

Mat4 Camera::projectionMatrix() const {
    return projectionMatrix(aspect());
}

Mat4 Camera::projectionMatrix(float a, float farPlane) const {
    const float n = std::max(nearClipPlane, 1e-4f);
    // Keeps the depth range open when the planes are equal or swapped: near 0.3 and far 0.1 give a
    // far plane of 0.301.
    const float f = std::max(farPlane, n + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize;
        return glm::orthoLH_NO(-h * a, h * a, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(drawnFieldOfView() * kDeg2Rad, a, n, f);
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec4 view = worldToCameraMatrix() * Vec4(world, 1.f);
    const Vec4 clip = projectionMatrix() * view;
    // In perspective, w is zero for a point in the camera's own plane. A point behind keeps its
    // negative w and comes out mirrored, so check that z is positive before using x and y.
    const float w = std::fabs(clip.w) > 1e-9f ? clip.w : 1e-9f;
    const Vec2 ndc = Vec2(clip) / w;
    return {ndc.x * 0.5f + 0.5f, 0.5f - ndc.y * 0.5f, view.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 v = worldToViewportPoint(world);
    const Vec4 r = pixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

// A point of the camera's frame at viewport (u, v) and distance z.
static Vec3 cameraPoint(const Camera& c, Vec2 viewport, float z) {
    // Undoes the viewport mapping, y flip included: (1, 0), the top right, becomes (1, 1).
    const float nx = viewport.x * 2.f - 1.f, ny = 1.f - viewport.y * 2.f;
    if (c.orthographic) return {nx * c.orthographicSize * c.aspect(), ny * c.orthographicSize, z};
    // Half the view's height at distance 1; at 90 degrees it is 1, so at z = 2 the view reaches 2
    // metres up.
    const float ty = std::tan(c.drawnFieldOfView() * 0.5f * kDeg2Rad);
    return {nx * ty * c.aspect() * z, ny * ty * z, z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec4 r = pixelRect();
    const Vec2 viewport((screen.x - r.x) / std::max(r.z, 1.f), (screen.y - r.y) / std::max(r.w, 1.f));
    return transform().position() + transform().rotation() * cameraPoint(*this, viewport, screen.z);
}

Ray Camera::viewportPointToRay(Vec2 viewport) const {
    const Vec3 nearPoint = cameraPoint(*this, viewport, nearClipPlane);
    // The perspective eye is the frame's origin, so the near point is also the direction, not of
    // unit length here. Orthographic rays all run parallel.
    const Vec3 dir = orthographic ? Vec3(0.f, 0.f, 1.f) : nearPoint;
    const Quat q = transform().rotation();
    return Ray(transform().position() + q * nearPoint, q * dir);
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    const Vec4 r = pixelRect();
    return viewportPointToRay({(screen.x - r.x) / std::max(r.z, 1.f), (screen.y - r.y) / std::max(r.w, 1.f)});
}

}  // namespace bm
