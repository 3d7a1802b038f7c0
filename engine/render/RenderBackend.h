#pragma once
// What draws a built frame. The GL backend is the only one; with none (headless) the render
// system still keeps every component's data but draws nothing.
#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace bm {

struct FramePixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Drawable size in pixels.
    virtual Vec2 size() const = 0;
    virtual void draw(const RenderFrame& frame, RenderStats& stats) = 0;
    // The picture just drawn (before it is shown).
    virtual FramePixels readPixels() = 0;
};

}  // namespace bm
