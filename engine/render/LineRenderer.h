#pragma once
// A strip through a list of points (a rope, a beam, a guidance path), always turned to face
// the camera. Width and colour run from the start values at the first point to the end
// values at the last.
#include <vector>

#include "engine/render/Renderer.h"

namespace bm {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;  // false: points are in the object's local space
    float startWidth = 1.f;
    float endWidth = 1.f;
    Vec4 startColor{1.f};
    Vec4 endColor{1.f};
    bool loop = false;
    // Stretch: the texture spans the whole line once; Tile: it repeats every width.
    LineTextureMode textureMode = LineTextureMode::Stretch;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or the origin) and shrinks from the end.
    void setPositionCount(int count);
    void setPosition(int index, Vec3 position);  // an index out of range is ignored
    Vec3 getPosition(int index) const;
    void setPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    const std::vector<Vec3>& positions() const { return positions_; }
    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(Vec4 color) { startColor = endColor = color; }
    std::vector<Vec3> worldPositions() const;

    void collect(FrameCollector& out, const CameraView& view) override;

private:
    std::vector<Vec3> positions_;
};

}  // namespace bm
