/*
 * Keeps GPU copies of meshes, textures and instance matrices, made on first use and found again by
 * mesh id, texture address or batch id. A lookup stamps its entry with the current frame, and a
 * mesh or texture is uploaded again when its revision differs from the stored one. endFrame()
 * advances the frame count and from time to time frees what has gone unused, so a GL name should
 * be asked for again in each frame, not stored.
 */
#include "engine/render/gl/GlResources.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace bm {
namespace {

// Frames an entry may go unused before it is freed (about five seconds at 60 fps).
constexpr uint64_t kKeepFrames = 300;
// Interleaved vertex: position 3, normal 3, uv 2, colour 4, bone 1.
constexpr int kFloats = 13;

}  // namespace

GlResources::GlResources() {
    glGenTextures(1, &white_);
    // A texture made without data is filled with 255. This one is handed out for null textures, so
    // a sampler still has an image to read.
    Texture white(1, 1);
    upload(white, white_);
}

GlResources::~GlResources() {
    // An entry whose mesh was never valid still holds zero names; GL ignores those when deleting.
    for (auto& [id, e] : meshes_) {
        glDeleteVertexArrays(1, &e.vao);
        glDeleteBuffers(1, &e.vbo);
        glDeleteBuffers(1, &e.ibo);
    }
    for (auto& [p, e] : textures_) glDeleteTextures(1, &e.id);
    for (auto& [id, e] : instances_) glDeleteBuffers(1, &e.vbo);
    glDeleteTextures(1, &white_);
}

void GlResources::upload(const Mesh& m, MeshEntry& e) {
    // Stored before the validity test, so a bad mesh is logged once per revision and not in each
    // frame that draws it.
    e.revision = m.revision();
    e.invalid = !m.valid();
    if (e.invalid) {
        Log::error("mesh '" + m.name +
                   "' has arrays of different lengths or indices out of range; not drawn");
        return;
    }
    std::vector<float> v(m.positions.size() * kFloats);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        float* o = &v[i * kFloats];
        const Vec3 p = m.positions[i];
        // Missing arrays get defaults (normal up, uv 0, white, bone 0), so a single vertex layout
        // serves all meshes.
        const Vec3 n = m.normals.empty() ? Vec3(0.f, 1.f, 0.f) : m.normals[i];
        const Vec2 uv = m.uvs.empty() ? Vec2(0.f) : m.uvs[i];
        const Vec4 c = m.colors.empty() ? Vec4(1.f) : m.colors[i];
        const float bone = m.boneIndices.empty() ? 0.f : static_cast<float>(m.boneIndices[i]);
        const float all[kFloats] = {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.x, c.y, c.z, c.w, bone};
        std::copy(all, all + kFloats, o);
    }
    // Geometry rebuilt every frame (lines, particles) is uploaded as stream data.
    const GLenum usage = e.vao ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // The vertex array object remembers the attribute layout and the index buffer, so these are
    // set up only on the first upload.
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const GLsizei stride = kFloats * sizeof(float);
        // Gives byte offsets 0, 12, 24, 32 and 48 within a stride of 52.
        const int sizes[5] = {3, 3, 2, 4, 1};
        size_t offset = 0;
        for (GLuint a = 0; a < 5; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset));
            offset += sizes[a] * sizeof(float);
        }
    } else {
        // This brings back the index buffer, but GL_ARRAY_BUFFER is not part of a vertex array
        // object and has to be bound by hand.
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
                 m.indices.data(), usage);
}

GLuint GlResources::bindMesh(const Mesh& m) {
    MeshEntry& e = meshes_[m.id()];
    e.lastUsed = frame_;
    if (e.revision != m.revision()) upload(m, e);
    if (e.invalid || !e.vao) return 0;
    glBindVertexArray(e.vao);
    return e.vao;
}

// Changes the vertex array object that is bound at the time, so bindMesh() must have been called
// first.
void GlResources::bindInstances(const InstanceBatch& batch) {
    InstanceEntry& e = instances_[batch.id];
    e.lastUsed = frame_;
    if (!e.vbo) {
        // A batch's matrices never change: a rebuilt batch is a new batch with a new id.
        glGenBuffers(1, &e.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.models.size() * sizeof(Mat4)),
                     batch.models.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    // A matrix fills four attribute slots, one column each, at bytes 0, 16, 32 and 48. The divisor
    // of 1 moves to the next matrix once per instance, not per vertex.
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(5 + c);
        glVertexAttribPointer(5 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<const void*>(c * sizeof(Vec4)));
        glVertexAttribDivisor(5 + c, 1);
    }
}

// The arrays are switched on in the mesh's own vertex array object. Left on, a later plain draw of
// that mesh would read this batch's matrices instead of the constant values drawItem() sets.
void GlResources::unbindInstances() {
    for (GLuint c = 0; c < 4; ++c) {
        glVertexAttribDivisor(5 + c, 0);
        glDisableVertexAttribArray(5 + c);
    }
}

long long GlResources::drawInstanced(const InstanceBatch& batch, GLsizei count, const void* first) {
    bindInstances(batch);
    const auto instances = static_cast<GLsizei>(batch.models.size());
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, first, instances);
    unbindInstances();
    // 36 indices and 10 instances make 12 * 10 = 120 triangles.
    return static_cast<long long>(count / 3) * instances;
}

void GlResources::upload(const Texture& t, GLuint id) {
    glBindTexture(GL_TEXTURE_2D, id);
    // The pixel rows are tightly packed, with no padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.pixels().data());
    const bool linear = t.filter == Texture::Filter::Linear;
    // Nearest filtering and textures one pixel wide or high get no mipmaps. The minifying filter
    // below has to agree: a mipmap filter on a texture without its levels makes it incomplete, and
    // it does not sample properly.
    const bool mips = linear && t.width() > 1 && t.height() > 1;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mips ? GL_LINEAR_MIPMAP_LINEAR : (linear ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = t.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (mips && t.anisotropy > 1.f)
        if (const float most = maxAnisotropy(); most > 1.f)
            glTexParameterf(GL_TEXTURE_2D, kTextureMaxAnisotropy, std::min(t.anisotropy, most));
}

float GlResources::maxAnisotropy() {
    // A negative value means the driver has not been asked yet; 0 means it lacks the extension, so
    // the list is walked only once.
    if (maxAnisotropy_ >= 0.f) return maxAnisotropy_;
    maxAnisotropy_ = 0.f;
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && (std::string(name) == "GL_EXT_texture_filter_anisotropic" ||
                     std::string(name) == "GL_ARB_texture_filter_anisotropic")) {
            glGetFloatv(kMaxTextureMaxAnisotropy, &maxAnisotropy_);
            break;
        }
    }
    return maxAnisotropy_;
}

GLuint GlResources::texture(const std::shared_ptr<const Texture>& t) {
    if (!t) return white_;
    // The key is a bare address, which can be reused after a texture dies. Setting the revision to
    // 0 below forces an upload into the same GL name, since a Texture starts counting at 1.
    TextureEntry& e = textures_[t.get()];
    // An expired owner means this address now belongs to a different texture.
    if (e.id && (e.owner.expired() || e.owner.lock() != t)) e.revision = 0;
    e.owner = t;
    e.lastUsed = frame_;
    if (!e.id) glGenTextures(1, &e.id);
    // Filter, wrap and anisotropy are applied in upload() as well, so changing them on a texture
    // already drawn shows only after its revision moves, for example through touch().
    if (e.revision != t->revision()) {
        upload(*t, e.id);
        e.revision = t->revision();
    }
    return e.id;
}

void GlResources::endFrame() {
    ++frame_;
    // Sweeps once in 60 frames. An entry last used at frame 10 survives the sweep at 300 (290
    // frames) and is freed at 360 (350 frames).
    if (frame_ % 60 != 0) return;
    auto stale = [this](uint64_t lastUsed) { return frame_ - lastUsed > kKeepFrames; };
    std::erase_if(meshes_, [&](auto& kv) {
        if (!stale(kv.second.lastUsed)) return false;
        glDeleteVertexArrays(1, &kv.second.vao);
        glDeleteBuffers(1, &kv.second.vbo);
        glDeleteBuffers(1, &kv.second.ibo);
        return true;
    });
    std::erase_if(textures_, [&](auto& kv) {
        // A texture whose owner is gone is freed at the next sweep, however lately it was drawn.
        if (!stale(kv.second.lastUsed) && !kv.second.owner.expired()) return false;
        glDeleteTextures(1, &kv.second.id);
        return true;
    });
    std::erase_if(instances_, [&](auto& kv) {
        if (!stale(kv.second.lastUsed)) return false;
        glDeleteBuffers(1, &kv.second.vbo);
        return true;
    });
}

}  // namespace bm
