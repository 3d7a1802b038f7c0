#pragma once
// GPU copies of meshes, textures and instance lists, uploaded on first use and again when the
// source's revision changes. Entries nobody drew for a while are freed, so meshes and
// textures the game dropped do not hold GPU memory.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace bm {

class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    // The mesh's vertex array, bound; 0 when the mesh is empty or not valid (logged once).
    GLuint bindMesh(const Mesh& mesh);
    // Binds the batch's matrices to attributes 5-8 of the bound vertex array.
    void bindInstances(const InstanceBatch& batch);
    void unbindInstances();
    // Draws `count` indices from byte offset `first` once per matrix of the batch (bound and
    // unbound around the draw); returns the triangles drawn.
    long long drawInstanced(const InstanceBatch& batch, GLsizei count, const void* first);
    // The texture's GL name; a null texture is white.
    GLuint texture(const std::shared_ptr<const Texture>& texture);

    // Called once a frame: frees what has not been used for a while.
    void endFrame();

private:
    // The driver's largest anisotropic filtering (0 without the extension); asked once.
    float maxAnisotropy();
    float maxAnisotropy_ = -1.f;
    // The extension's enums (the same values in its EXT and ARB forms).
    static constexpr GLenum kTextureMaxAnisotropy = 0x84FE, kMaxTextureMaxAnisotropy = 0x84FF;

    struct MeshEntry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint64_t revision = 0;
        uint64_t lastUsed = 0;
        bool invalid = false;
    };
    struct TextureEntry {
        std::weak_ptr<const Texture> owner;
        GLuint id = 0;
        uint64_t revision = 0;
        uint64_t lastUsed = 0;
    };
    struct InstanceEntry {
        GLuint vbo = 0;
        uint64_t lastUsed = 0;
    };
    void upload(const Mesh& mesh, MeshEntry& e);
    void upload(const Texture& t, GLuint id);

    std::unordered_map<uint64_t, MeshEntry> meshes_;
    std::unordered_map<const Texture*, TextureEntry> textures_;
    std::unordered_map<uint64_t, InstanceEntry> instances_;
    GLuint white_ = 0;
    uint64_t frame_ = 1;
};

}  // namespace bm
