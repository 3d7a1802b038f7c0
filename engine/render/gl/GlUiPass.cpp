#include "engine/render/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlShaderSources.h"

namespace bm {

GlUiPass::GlUiPass(const std::string& version, GlResources& resources) : resources_(resources) {
    program_.build("UI", version, "", shaders::uiVertex, shaders::uiFragment);
    if (program_.ok()) {
        glUseProgram(program_.id());
        glUniform1i(program_.uniform("uTex"), 0);
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

GlUiPass::~GlUiPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void GlUiPass::draw(const std::vector<const UiDrawList*>& lists, int width, int height, RenderStats& stats) {
    if (lists.empty() || !program_.ok() || width <= 0 || height <= 0) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glUniform2f(program_.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    for (const UiDrawList* list : lists) {
        if (list->vertices.empty() || list->indices.empty()) continue;
        const auto vertexCount = static_cast<uint32_t>(list->vertices.size());
        if (std::any_of(list->indices.begin(), list->indices.end(),
                        [&](uint32_t i) { return i >= vertexCount; })) {
            if (!badListLogged_) Log::error("a screen draw list names vertices it does not have; not drawn");
            badListLogged_ = true;
            continue;
        }
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->vertices.size() * sizeof(UiVertex)),
                     list->vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list->indices.size() * sizeof(uint32_t)), list->indices.data(),
                     GL_STREAM_DRAW);
        for (const UiBatch& b : list->batches) {
            // A batch that reaches past the list is a fault of its builder: skip, never read
            // beyond the buffer.
            if (b.indexCount == 0 || static_cast<size_t>(b.firstIndex) + b.indexCount > list->indices.size())
                continue;
            if (b.clip.z > 0.f) {
                const GLint x = static_cast<GLint>(std::floor(b.clip.x));
                const GLint w = static_cast<GLint>(std::ceil(b.clip.z));
                const GLint h = static_cast<GLint>(std::ceil(b.clip.w));
                const GLint y = height - static_cast<GLint>(std::floor(b.clip.y)) - h;
                glEnable(GL_SCISSOR_TEST);
                glScissor(x, y, std::max(w, 0), std::max(h, 0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, resources_.texture(b.texture));
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<size_t>(b.firstIndex) * sizeof(uint32_t)));
            ++stats.drawCalls;
            ++stats.uiDrawCalls;
            stats.triangles += b.indexCount / 3;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace bm
