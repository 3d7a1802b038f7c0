#pragma once
// The sun's shadow map: a depth texture drawn from the sun over the frame's shadow casters
// (RenderFrame's ShadowPass), then sampled by the lit shaders with hardware comparison and
// four filtered taps, so shadow edges are soft rather than stair-stepped. The texture always
// exists (1 x 1 while shadows are off) so the lit shaders' sampler is always complete.
#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"

namespace bm {

class GlShadowMap {
public:
    GlShadowMap(const std::string& version, GlResources& resources);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Draws the casters into the map (nothing when the pass is off). Leaves the framebuffer,
    // viewport and depth state for the caller to set again.
    void draw(const ShadowPass& pass, RenderStats& stats);
    GLuint texture() const { return texture_; }

private:
    void resize(int size);

    GlResources& resources_;
    GlProgram depth_, depthSkinned_;
    GLint depthViewProj_ = -1, skinnedViewProj_ = -1, skinnedBones_ = -1;
    GLuint framebuffer_ = 0, texture_ = 0;
    int size_ = 0;
};

}  // namespace bm
