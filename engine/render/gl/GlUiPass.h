#pragma once
// Draws the screen UI's lists after the 3D scene: pixels with the origin at the top-left, in
// list order, blended, without depth test or face culling (the y flip reverses the winding),
// each batch clipped to its scissor rectangle. Batches are gathered into runs (UiDrawRuns):
// one draw call per run of up to eight textures under one scissor rectangle.
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/UiDrawRuns.h"
#include "engine/render/gl/GlProgram.h"

namespace bm {

class GlResources;

class GlUiPass {
public:
    GlUiPass(const std::string& version, GlResources& resources);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    void draw(const std::vector<const UiDrawList*>& lists, int width, int height, RenderStats& stats);

private:
    GlResources& resources_;
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    UiDrawRuns runs_;  // kept so its buffers are reused frame to frame
    int units_ = 1;
    bool badListLogged_ = false;  // once per renderer
};

}  // namespace bm
