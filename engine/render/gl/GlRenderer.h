#pragma once
// The OpenGL ES 3 backend: sky, lit and unlit meshes with fog, instanced static batches,
// skinned meshes, lines, trails and particles, then the screen UI. Needs a current GL context
// on the calling thread for its whole life.
#include <functional>
#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlSurfacePrograms.h"

namespace bm {

class GlShadowMap;
class GlUiPass;

class GlRenderer final : public RenderBackend {
public:
    // `drawableSize` reports the surface's size in pixels each frame; `desktopGl` selects the
    // GLSL 3.30 core first line for a desktop context.
    GlRenderer(std::function<Vec2()> drawableSize, bool desktopGl);
    ~GlRenderer() override;

    Vec2 size() const override { return drawableSize_(); }
    void draw(const RenderFrame& frame, RenderStats& stats) override;
    FramePixels readPixels() override;

private:
    void drawView(const RenderFrame& frame, const CameraView& view, RenderStats& stats);
    void drawSky(const RenderFrame& frame, const CameraView& view, RenderStats& stats);
    void drawItem(const RenderFrame& frame, const CameraView& view, const DrawItem& item, RenderStats& stats);
    void prepare(GlSurface& s, const RenderFrame& frame, const CameraView& view);
    void bindMaterial(GlSurface& s, const Material& m);

    std::function<Vec2()> drawableSize_;
    std::string version_;
    GlResources resources_;
    GlSurfacePrograms surfaces_;
    GlProgram sky_;
    GLuint emptyVao_ = 0;
    std::unique_ptr<GlUiPass> ui_;
    std::unique_ptr<GlShadowMap> shadowMap_;
    int width_ = 0, height_ = 0;
    const Material* boundMaterial_ = nullptr;
    const GlSurface* boundSurface_ = nullptr;
};

}  // namespace bm
