/*
 * Turns the frame's UI lists into one vertex buffer, one index buffer and a sequence of runs, then
 * draws the runs in order. The constructor fixes the vertex layout and sampler units once; draw
 * rebuilds the geometry through runs_ and uploads it whole each time. Textures are looked up
 * through GlResources, which must outlive the pass. The order of runs must be kept, because
 * blending without a depth test makes later quads cover earlier ones.
 */
#include "engine/render/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlShaderSources.h"

namespace bm {

GlUiPass::GlUiPass(const std::string& version, GlResources& resources) : resources_(resources) {
    program_.build("UI", version, "", shaders::uiVertex, shaders::uiFragment);
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    // Caps how many textures a run may use at what both the driver and the shader's sampler array
    // can take.
    units_ = std::clamp(static_cast<int>(units), 1, UiDrawRuns::kTextureUnits);
    if (program_.ok()) {
        glUseProgram(program_.id());
        // Samplers default to unit 0, so each array element needs its own unit assigned; the
        // program keeps them.
        for (int u = 0; u < UiDrawRuns::kTextureUnits; ++u)
            glUniform1i(program_.uniform(("uTex[" + std::to_string(u) + "]").c_str()), u);
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers the index buffer binding, so draw need not bind it again. It does
    // not remember GL_ARRAY_BUFFER, only the buffer each attribute pointer was set with.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    using Vertex = UiDrawRuns::Vertex;
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    // The texture slot is sent as a float and rounded back in the vertex shader.
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, unit)));
    glBindVertexArray(0);
}

GlUiPass::~GlUiPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void GlUiPass::draw(const std::vector<const UiDrawList*>& lists, int width, int height, RenderStats& stats) {
    if (lists.empty() || !program_.ok() || width <= 0 || height <= 0) return;
    runs_.build(lists, units_);
    // Only the message is limited to once; runs built from the remaining lists are still drawn.
    if (runs_.badLists > 0 && !badListLogged_) {
        Log::error("a screen draw list names vertices it does not have; not drawn");
        badListLogged_ = true;
    }
    if (runs_.runs.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glUniform2f(program_.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Replacing the whole store lets the driver hand out fresh memory instead of waiting for draws
    // still reading the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(runs_.vertices.size() * sizeof(UiDrawRuns::Vertex)),
                 runs_.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(runs_.indices.size() * sizeof(uint32_t)),
                 runs_.indices.data(), GL_STREAM_DRAW);
    for (const UiDrawRuns::Run& run : runs_.runs) {
        // A clip width of zero or less means no clipping, so the scissor must be turned off in
        // case the previous run enabled it.
        if (run.clip.z > 0.f) {
            const GLint x = static_cast<GLint>(std::floor(run.clip.x));
            const GLint w = static_cast<GLint>(std::ceil(run.clip.z));
            const GLint h = static_cast<GLint>(std::ceil(run.clip.w));
            // GL measures the scissor from the bottom: at height 600, a clip starting at y 20 and
            // 50 tall gets y = 600 - 20 - 50 = 530.
            const GLint y = height - static_cast<GLint>(std::floor(run.clip.y)) - h;
            glEnable(GL_SCISSOR_TEST);
            // A negative size is a GL error that would leave the previous rectangle in force; zero
            // height draws nothing.
            glScissor(x, y, std::max(w, 0), std::max(h, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Units past the run's textures keep whatever they held: no vertex of the run names them.
        for (int u = 0; u < run.textureCount; ++u) {
            glActiveTexture(GL_TEXTURE0 + u);
            glBindTexture(GL_TEXTURE_2D, resources_.texture(run.textures[static_cast<size_t>(u)]));
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(run.firstIndex) * sizeof(uint32_t)));
        ++stats.drawCalls;
        ++stats.uiDrawCalls;
        stats.triangles += run.indexCount / 3;
    }
    // Unit 0 is made active again and depth writes come back on, since a later depth clear obeys
    // the mask. Depth testing and culling stay off for the next pass to set.
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace bm
