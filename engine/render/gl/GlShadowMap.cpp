/*
 * Renders depth from the sun's view into a texture that lit surfaces later compare against.
 * Construction builds a rigid and a skinned program and gives the texture its first storage; each
 * draw then resizes if the pass asks for another size, clears, and walks the casters. Meshes and
 * instance buffers come from the shared GlResources, which must outlive this object. A GL context
 * must be current throughout, destruction included, and the map has to be drawn before the
 * surfaces that sample it.
 */
#include "engine/render/gl/GlShadowMap.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/GlShaderSources.h"

namespace bm {

GlShadowMap::GlShadowMap(const std::string& version, GlResources& resources) : resources_(resources) {
    depth_.build("Shadow depth", version, "", shaders::surfaceVertex, shaders::depthFragment);
    depthSkinned_.build("Shadow depth skinned", version, "#define SKINNED\n", shaders::surfaceVertex,
                        shaders::depthFragment);
    depthViewProj_ = depth_.uniform("uViewProj");
    skinnedViewProj_ = depthSkinned_.uniform("uViewProj");
    skinnedBones_ = depthSkinned_.uniform("uBones");
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &texture_);
    // Must come after both names are generated, since resize allocates the texture and attaches it
    // to the framebuffer.
    resize(1);
}

GlShadowMap::~GlShadowMap() {
    glDeleteTextures(1, &texture_);
    glDeleteFramebuffers(1, &framebuffer_);
}

// Gives the same texture name new storage, so a name obtained from texture() stays valid. It
// leaves the texture bound on the active unit.
void GlShadowMap::resize(int size) {
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes sampler2DShadow return a comparison result, lit where the reference is at most the
    // stored depth. In ES 3.0, linear filtering of a depth texture is only complete with
    // comparison on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // The caller may be rendering into a framebuffer other than 0, so its binding is put back
    // afterwards.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so colour writes and reads are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void GlShadowMap::draw(const ShadowPass& pass, RenderStats& stats) {
    if (!pass.enabled || !depth_.ok() || pass.size <= 0) return;
    if (pass.size != size_) resize(pass.size);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Scissor and depth mask both limit glClear, so they are set before it; a leftover scissor
    // would leave stale depth in part of the map.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both faces, pushed back by their slope: thin walls and the ground do not shadow themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The offset is 2 times the slope plus 4 of the smallest depth steps, so a face square to the
    // sun still moves by the constant part.
    glPolygonOffset(2.f, 4.f);
    const Mat4 viewProj = pass.projection * pass.view;
    // The matrix is uploaded only when the program changes, so runs of casters of one kind share
    // it.
    const GlProgram* bound = nullptr;
    for (const DrawItem& item : pass.casters) {
        // bindMesh also leaves the vertex array bound for the draws below.
        if (item.range.indexCount == 0 || !resources_.bindMesh(*item.mesh)) continue;
        const GlProgram& program = item.bones ? depthSkinned_ : depth_;
        if (!program.ok()) continue;
        if (bound != &program) {
            glUseProgram(program.id());
            glUniformMatrix4fv(item.bones ? skinnedViewProj_ : depthViewProj_, 1, GL_FALSE,
                               glm::value_ptr(viewProj));
            bound = &program;
        }
        // GL wants a byte offset: first index 300 becomes byte 1200.
        const void* first =
            reinterpret_cast<const void*>(static_cast<size_t>(item.range.firstIndex) * sizeof(uint32_t));
        const auto count = static_cast<GLsizei>(item.range.indexCount);
        ++stats.drawCalls;
        ++stats.shadowDrawCalls;
        if (item.batch) {
            stats.triangles += resources_.drawInstanced(*item.batch, count, first);
            continue;
        }
        if (item.bones) {
            // The palette must not be empty, because front() supplies the pointer to its matrices.
            glUniformMatrix4fv(skinnedBones_, static_cast<GLsizei>(item.bones->size()), GL_FALSE,
                               glm::value_ptr(item.bones->front()));
        } else {
            // With no arrays enabled on 5-8, these constants serve as the model matrix columns for
            // every vertex.
            for (GLuint c = 0; c < 4; ++c) glVertexAttrib4fv(5 + c, glm::value_ptr(item.model[c]));
        }
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, first);
        stats.triangles += count / 3;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

}  // namespace bm
