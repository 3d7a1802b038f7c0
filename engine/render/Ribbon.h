#pragma once
// A strip of quads through a list of points, turned to face the camera: the geometry of line
// and trail renderers.
#include <vector>

#include "engine/render/Mesh.h"

namespace bm {

class FrameCollector;
class Renderer;

struct RibbonPoint {
    Vec3 position;
    float width;
    Vec4 color;
    float u;  // texture coordinate along the strip
};

// Appends the strip to `out` (two corners a point, two triangles a segment).
void buildRibbon(const std::vector<RibbonPoint>& points, Vec3 cameraPosition, Mesh& out);
// Adds the renderer's strip to the collector's view unless it is out of sight.
void collectRibbon(FrameCollector& out, const Renderer& renderer, const std::vector<RibbonPoint>& points);

}  // namespace bm
