#pragma once
// A camera draws what it sees into its rectangle of the screen. Cameras draw in order of
// `depth` (lowest first); a minimap is a second camera with a small rect and a higher depth.
//
// Screen points are pixels with the origin at the top-left (like touches and the UI), and z
// is the distance in metres in front of the camera. `rect` is a fraction of the screen in
// the same orientation: (x, y, width, height), (0, 0, 1, 1) is the whole screen.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"

namespace bm {

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Behaviour {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    // Added to fieldOfView when drawing: a player's own preference on top of what play sets.
    float fieldOfViewOffset = 0.f;
    // The widest view drawn, whatever play and the offset add up to: past about 90 degrees the
    // edges of the picture stretch so far that straight streets seem to bend.
    float maxDrawnFieldOfView = 179.f;
    float drawnFieldOfView() const;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f;  // half the view's height in metres
    Vec4 rect{0.f, 0.f, 1.f, 1.f};
    float depth = 0.f;
    CameraClear clearFlags = CameraClear::Skybox;
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    uint32_t cullingMask = 0xffffffffu;  // layers this camera draws
    // False: the scene's fog is left out of this camera's view (a map seen from above).
    bool fog = true;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main();
    // Every enabled camera, in the order they became enabled.
    static std::vector<Camera*> allCameras();

    // The part of the screen this camera draws to, in pixels (x, y from the top-left, w, h).
    Vec4 pixelRect() const;
    Vec2 screenSize() const;
    float aspect() const;

    // World -> the camera's own frame (x right, y up, z forward), without scale.
    Mat4 worldToCameraMatrix() const;
    // Camera frame -> GL clip space. The one place the engine's left-handed frame meets GL:
    // z forward maps to GL's depth, so meshes keep their clockwise front faces.
    Mat4 projectionMatrix() const;
    Mat4 projectionMatrix(float aspect) const { return projectionMatrix(aspect, farClipPlane); }
    Mat4 projectionMatrix(float aspect, float farPlane) const;

    Vec3 worldToScreenPoint(Vec3 world) const;
    // 0..1 across the camera's rect (origin top-left), z in metres.
    Vec3 worldToViewportPoint(Vec3 world) const;
    // Screen point (pixels, z = metres in front) -> world point.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // From the near plane through the pixel.
    Ray screenPointToRay(Vec2 screen) const;
    Ray viewportPointToRay(Vec2 viewport) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace bm
