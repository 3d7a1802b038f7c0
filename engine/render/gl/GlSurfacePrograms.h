#pragma once
// The surface shaders (lit and unlit meshes), one program for each set of features a draw
// uses. What a material does not use is left out when the program is compiled rather than
// skipped by a branch at run time: a software rasteriser (and many phone GPUs) runs both sides
// of a branch, so a texture read behind an `if` is paid for by every pixel.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/gl/GlProgram.h"

namespace bm {

struct CameraView;
struct DrawItem;
struct RenderFrame;

namespace surface {
enum Feature : uint32_t {
    kLit = 1u << 0,       // the sun and the ambient light
    kSkinned = 1u << 1,   // one bone matrix per vertex
    kTextured = 1u << 2,  // a main texture (without one the colour alone)
    kFacade = 1u << 3,    // the main texture repeated by world size on walls
    kDetail = 1u << 4,    // a detail map, doubled (lit)
    kNoise = 1u << 5,     // a second texture multiplied in (unlit)
    kEmission = 1u << 6,  // light of its own
    kShadowed = 1u << 7,  // lit and reading the sun's shadow map
};
inline constexpr uint32_t kAllFeatures = (1u << 8) - 1;
}  // namespace surface

struct GlSurface {
    GlProgram program;
    uint32_t features = 0;
    GLint viewProj, bones, color, mainST, secondST, emission, sunDir, sunColor, ambient, cameraPos, fogColor,
        fog, shadowViewProj, shadow, facade;
    const CameraView* preparedFor = nullptr;
};

class GlSurfacePrograms {
public:
    // Texture units the programs read: 0 main, 1 detail or noise, 2 emission, then the shadow map.
    GlSurfacePrograms(std::string version, int shadowUnit);

    // The program for these features, compiled the first time they are asked for; null (logged
    // once) when it does not build.
    GlSurface* get(uint32_t features);
    // A new frame: every program sets its per-view uniforms again.
    void newFrame();
    size_t built() const { return programs_.size(); }
    // The features this item's material and the frame call for.
    static uint32_t featuresFor(const RenderFrame& frame, const DrawItem& item);
    // The "#define" lines of a feature set.
    static std::string defines(uint32_t features);

private:
    std::string version_;
    int shadowUnit_;
    std::unordered_map<uint32_t, std::unique_ptr<GlSurface>> programs_;
};

}  // namespace bm
