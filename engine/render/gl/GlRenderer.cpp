/*
 * Draws a whole frame with OpenGL: the shadow map first, then the camera views, then the screen
 * UI. Within a view comes the clear or the sky, then the opaque items, then the blended ones. For
 * each item drawItem() picks a shader variant and binds mesh, program, view uniforms and material
 * in that order, skipping what is already set. boundSurface_, boundMaterial_ and each surface's
 * preparedFor record what GL holds, so code that changes programs or uniforms has to keep them in
 * step.
 */
#include "engine/render/gl/GlRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlUiPass.h"

namespace bm {
namespace {

// Texture units: 0 main, 1 detail or noise, 2 emission, 3 the sun's shadow map (bound once a
// frame; a depth-compare texture must never share a unit with a colour sampler).
constexpr int kShadowUnit = 3;

// A texture slot's scale and offset as the shaders' vec4 (scale xy, offset zw).
Vec4 textureST(const Material& m, const char* property) {
    const Vec2 s = m.getTextureScale(property), o = m.getTextureOffset(property);
    return {s.x, s.y, o.x, o.y};
}

}  // namespace

// Members are initialised in the order the class declares them, so version_ must stay declared
// before surfaces_, which is built from it.
GlRenderer::GlRenderer(std::function<Vec2()> drawableSize, bool desktopGl)
    : drawableSize_(std::move(drawableSize)),
      version_(desktopGl ? "#version 330 core" : "#version 300 es"),
      surfaces_(version_, kShadowUnit) {
    // The two programs nearly everything starts with; the rest are built when first drawn.
    surfaces_.get(surface::kLit | surface::kTextured);
    surfaces_.get(surface::kTextured);
    sky_.build("Sky", version_, "", shaders::skyVertex, shaders::skyFragment);
    glGenVertexArrays(1, &emptyVao_);
    ui_ = std::make_unique<GlUiPass>(version_, resources_);
    shadowMap_ = std::make_unique<GlShadowMap>(version_, resources_);
}

GlRenderer::~GlRenderer() {
    // The two passes were built with resources_, so they go first, while it still exists.
    ui_.reset();
    shadowMap_.reset();
    glDeleteVertexArrays(1, &emptyVao_);
}

void GlRenderer::draw(const RenderFrame& frame, RenderStats& stats) {
    // Asked afresh each frame, so a resized window is picked up without any notice.
    const Vec2 size = drawableSize_();
    width_ = static_cast<int>(size.x);
    height_ = static_cast<int>(size.y);
    // glClear obeys the scissor rectangle and the depth mask, so both are reset before the full
    // clear; a leftover scissor would leave part of the surface uncleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The engine's frame is left-handed and its projection keeps it so: fronts run clockwise.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    surfaces_.newFrame();
    // Comes before the views, because shadowed surfaces sample the finished map.
    shadowMap_->draw(frame.shadow, stats);
    // The map stays bound on its own unit for the whole frame.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->texture());
    glActiveTexture(GL_TEXTURE0);
    for (const CameraView& v : frame.views) drawView(frame, v, stats);
    // The last view left its own scissor rectangle on, which would cut off the UI.
    glDisable(GL_SCISSOR_TEST);
    ui_->draw(frame.ui, width_, height_, stats);
    glBindVertexArray(0);
    // Last, because it may free GL objects that have gone unused.
    resources_.endFrame();
}

void GlRenderer::drawView(const RenderFrame& frame, const CameraView& v, RenderStats& stats) {
    // Pixel rects are top-left based; GL's viewport starts at the bottom.
    const GLint x = static_cast<GLint>(v.pixelRect.x), w = static_cast<GLint>(v.pixelRect.z);
    const GLint h = static_cast<GLint>(v.pixelRect.w);
    // On a surface 720 high, a rect with y = 0 and height 360 gives 720 - 0 - 360 = 360, the upper
    // half in GL's terms.
    const GLint y = height_ - static_cast<GLint>(v.pixelRect.y) - h;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // glClear ignores the viewport, so the scissor is what keeps one camera's clear out of another
    // camera's area.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (v.clear) {
        case CameraClear::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);
            drawSky(frame, v, stats);
            break;
        case CameraClear::SolidColor:
            glClearColor(v.background.x, v.background.y, v.background.z, v.background.w);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }
    // The sky or an earlier pass may have switched programs, so the first item has to bind
    // everything again.
    boundMaterial_ = nullptr;
    boundSurface_ = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    for (const DrawItem& item : v.opaque) drawItem(frame, v, item, stats);
    // Blended items are still tested against the opaque depth but write none, so they do not hide
    // one another; the order of the list decides how they layer.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const DrawItem& item : v.transparent) drawItem(frame, v, item, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::drawSky(const RenderFrame& frame, const CameraView& v, RenderStats& stats) {
    // Without a sky program or material the view is filled with the fog colour. The caller has
    // already cleared the depth.
    if (!sky_.ok() || !frame.sky) {
        const Vec3 c = frame.fogColor;
        glClearColor(c.x, c.y, c.z, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const Material& m = *frame.sky;
    glUseProgram(sky_.id());
    boundSurface_ = nullptr;
    const Mat4 inverse = glm::inverse(v.projection * v.view);
    glUniformMatrix4fv(sky_.uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform4fv(sky_.uniform("uTop"), 1, glm::value_ptr(m.getColor("_TopColor")));
    glUniform4fv(sky_.uniform("uHorizon"), 1, glm::value_ptr(m.getColor("_HorizonColor")));
    glUniform4fv(sky_.uniform("uBottom"), 1, glm::value_ptr(m.getColor("_BottomColor")));
    glUniform1f(sky_.uniform("uExposure"), m.getFloat("_Exposure", 1.f));
    glUniform1f(sky_.uniform("uSharpness"), m.getFloat("_HorizonSharpness", 3.f));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The three vertices read no attributes, but a core context still needs a vertex array object
    // bound to draw.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Only the depth mask is put back here: drawView() turns the depth test on again, and
    // drawItem() sets culling for each item.
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
    stats.triangles += 1;
}

void GlRenderer::prepare(GlSurface& s, const RenderFrame& f, const CameraView& v) {
    // Uniform values stay in their program, so one upload per view serves all the items that share
    // this surface. The program must already be in use, since glUniform calls write to the current
    // one.
    if (s.preparedFor == &v) return;
    s.preparedFor = &v;
    const Mat4 viewProj = v.projection * v.view;
    glUniformMatrix4fv(s.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(s.sunDir, 1, glm::value_ptr(f.sun.direction));
    glUniform3fv(s.sunColor, 1, glm::value_ptr(f.sun.color));
    glUniform3fv(s.ambient, 1, glm::value_ptr(f.ambient));
    glUniform3fv(s.cameraPos, 1, glm::value_ptr(v.position));
    glUniform3fv(s.fogColor, 1, glm::value_ptr(f.fogColor));
    // The camera's far plane (shortened by the quality level) is a fog end of its own.
    const bool fog = f.fog && v.fog;
    // With fogStart 50, fogEnd 300 and a far plane of 200, the fog runs from 50 to 200. A fogStart
    // of 250 would be pulled back to 200, so the start never passes the end. Without fog both
    // values are the far plane and the flag is 0.
    const float end = fog ? std::min(f.fogEnd, v.farPlane) : v.farPlane;
    glUniform3f(s.fog, fog ? std::min(f.fogStart, end) : end, end, fog ? 1.f : 0.f);
    if (s.features & surface::kShadowed) {
        const ShadowPass& shadow = f.shadow;
        const Mat4 shadowViewProj = shadow.projection * shadow.view;
        glUniformMatrix4fv(s.shadowViewProj, 1, GL_FALSE, glm::value_ptr(shadowViewProj));
        // The width of one shadow map texel in texture coordinates, 1/1024 for a map of 1024; a
        // size of 0 gives 0 instead of a division by zero.
        const float texel = shadow.size > 0 ? 1.f / static_cast<float>(shadow.size) : 0.f;
        glUniform2f(s.shadow, texel, 0.0005f);
    }
}

void GlRenderer::bindMaterial(GlSurface& s, const Material& m) {
    using namespace surface;
    glUniform4fv(s.color, 1, glm::value_ptr(m.color()));
    // The emission map is read on the main texture's mapping.
    if (s.features & (kTextured | kEmission))
        glUniform4fv(s.mainST, 1, glm::value_ptr(textureST(m, "_MainTex")));
    if (s.features & kTextured) {
        // The unit is selected before resources_.texture() runs, because an upload in there binds
        // to whichever unit is active. With the shadow unit active it would push out the shadow
        // map.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, resources_.texture(m.mainTexture()));
    }
    if (s.features & kFacade)
        glUniform2f(s.facade, m.getFloat("_FacadeTile", 0.f), m.getFloat("_FacadeBase", 0.f));
    // The second slot: a detail map on lit surfaces, a scrolling noise on unlit ones.
    if (s.features & (kDetail | kNoise)) {
        // Both kinds share unit 1 and the secondST uniform, so a surface can have only one of
        // them; the detail map wins if both flags are set.
        const char* second = s.features & kDetail ? "_DetailAlbedoMap" : "_Noise";
        glUniform4fv(s.secondST, 1, glm::value_ptr(textureST(m, second)));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, resources_.texture(m.getTexture(second)));
    }
    // Emission: "_EmissionColor" times "_EmissionMap" (white without one), on the main mapping.
    if (s.features & kEmission) {
        const Vec4 emission = m.getColor("_EmissionColor", Vec4(0.f));
        glUniform3f(s.emission, emission.x, emission.y, emission.z);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, resources_.texture(m.getTexture("_EmissionMap")));
    }
    // Back to unit 0, so that later texture binds do not land on the emission unit.
    glActiveTexture(GL_TEXTURE0);
    switch (m.blend) {
        case BlendMode::Opaque:
            break;
        case BlendMode::Transparent:
            // Mixes by alpha: at 0.25 the result is a quarter of the new colour and three quarters
            // of the old.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            // Adds the colour scaled by alpha and keeps all of the old one, so it can only
            // brighten.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
    }
}

void GlRenderer::drawItem(const RenderFrame& f, const CameraView& v, const DrawItem& item,
                          RenderStats& stats) {
    if (item.range.indexCount == 0) return;
    GlSurface* s = surfaces_.get(GlSurfacePrograms::featuresFor(f, item));
    if (!s) return;
    // A result of 0 means the mesh is invalid or has nothing uploaded, so the item is skipped.
    if (!resources_.bindMesh(*item.mesh)) return;
    // Material uniforms belong to a program, so after a switch even the same material has to be
    // bound again.
    if (boundSurface_ != s) {
        glUseProgram(s->program.id());
        boundSurface_ = s;
        boundMaterial_ = nullptr;
    }
    prepare(*s, f, v);
    if (boundMaterial_ != item.material) {
        bindMaterial(*s, *item.material);
        boundMaterial_ = item.material;
    }
    if (item.colourInVertices) {
        // The vertices carry each part's colour; the next item binds its material afresh.
        glUniform4f(s->color, 1.f, 1.f, 1.f, 1.f);
        boundMaterial_ = nullptr;
    }
    if (item.twoSided || item.material->doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // With a buffer bound, GL takes this pointer as a byte offset into the index buffer:
    // firstIndex 300 becomes 1200.
    const void* first =
        reinterpret_cast<const void*>(static_cast<size_t>(item.range.firstIndex) * sizeof(uint32_t));
    const auto count = static_cast<GLsizei>(item.range.indexCount);
    ++stats.drawCalls;
    // The model matrices come from the batch's own buffer, so the bones and the constant matrix
    // below are passed over.
    if (item.batch) {
        stats.triangles += resources_.drawInstanced(*item.batch, count, first);
        return;
    }
    // Skinned items send their matrices as a uniform array and leave attributes 5-8 alone. The
    // list must not be empty, since front() is read.
    if (item.bones) {
        glUniformMatrix4fv(s->bones, static_cast<GLsizei>(item.bones->size()), GL_FALSE,
                           glm::value_ptr(item.bones->front()));
    } else {
        // Not instanced: the model matrix is the constant value of attributes 5-8.
        for (GLuint c = 0; c < 4; ++c) glVertexAttrib4fv(5 + c, glm::value_ptr(item.model[c]));
    }
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, first);
    stats.triangles += count / 3;
}

FramePixels GlRenderer::readPixels() {
    FramePixels img;
    const Vec2 size = drawableSize_();
    img.width = static_cast<int>(size.x);
    img.height = static_cast<int>(size.y);
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    // Asks for rows without padding, as the buffer size above assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // GL's rows start at the bottom; images start at the top.
    const size_t row = static_cast<size_t>(img.width) * 4;
    std::vector<uint8_t> line(row);
    // Swaps rows from the outside in: with height 5, rows 0 and 4, then 1 and 3, while row 2
    // stays.
    for (int y = 0; y < img.height / 2; ++y) {
        uint8_t* a = &img.rgba[y * row];
        uint8_t* b = &img.rgba[(img.height - 1 - y) * row];
        std::copy(a, a + row, line.data());
        std::copy(b, b + row, a);
        std::copy(line.data(), line.data() + row, b);
    }
    // The window's alpha is meaningless in a picture.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

}  // namespace bm
