/*
 * Chooses, builds and caches shader variants for mesh draws. featuresFor turns a material and the
 * frame's settings into a bit set, defines turns the bits into preprocessor lines, and get
 * compiles the matching program once and records its uniform locations. newFrame clears each
 * program's record of the view it was last set up for.
 */
#include "engine/render/gl/GlSurfacePrograms.h"

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlShaderSources.h"

namespace bm {

GlSurfacePrograms::GlSurfacePrograms(std::string version, int shadowUnit)
    : version_(std::move(version)), shadowUnit_(shadowUnit) {}

// Lines follow the table's order, not the caller's: kLit | kShadowed gives "#define LIT" and then
// "#define SHADOWED". Bits without a table entry are ignored.
std::string GlSurfacePrograms::defines(uint32_t features) {
    static constexpr std::pair<uint32_t, const char*> kNames[] = {
        {surface::kLit, "LIT"},           {surface::kSkinned, "SKINNED"},   {surface::kTextured, "TEXTURED"},
        {surface::kFacade, "FACADE"},     {surface::kDetail, "DETAIL"},     {surface::kNoise, "NOISE"},
        {surface::kEmission, "EMISSION"}, {surface::kShadowed, "SHADOWED"},
    };
    std::string out;
    for (const auto& [bit, name] : kNames)
        if (features & bit) out += std::string("#define ") + name + "\n";
    return out;
}

uint32_t GlSurfacePrograms::featuresFor(const RenderFrame& f, const DrawItem& item) {
    using namespace surface;
    const Material& m = *item.material;
    const bool lit = m.shader == ShaderKind::Standard;
    uint32_t features = 0;
    if (lit) features |= kLit;
    if (lit && f.shadow.enabled) features |= kShadowed;
    if (item.bones) features |= kSkinned;
    if (m.mainTexture()) features |= kTextured;
    if (m.getFloat("_FacadeTile", 0.f) > 0.f) features |= kFacade;
    // The two second-texture bits exclude each other: Standard materials can get only kDetail, and
    // only while the frame allows detail textures; others can get only kNoise.
    if (lit ? f.detailTextures && m.getTexture("_DetailAlbedoMap")
            : static_cast<bool>(m.getTexture("_Noise")))
        features |= lit ? kDetail : kNoise;
    // Converting to Vec3 drops alpha, so black with any alpha counts as no emission.
    if (Vec3(m.getColor("_EmissionColor", Vec4(0.f))) != Vec3(0.f)) features |= kEmission;
    return features;
}

// Each GlSurface lives on the heap, so returned pointers survive the map's growth. A failed build
// keeps its slot, which stops a recompile on every draw and still counts in built().
GlSurface* GlSurfacePrograms::get(uint32_t features) {
    auto& slot = programs_[features];
    if (slot) return slot->program.ok() ? slot.get() : nullptr;
    slot = std::make_unique<GlSurface>();
    GlSurface& s = *slot;
    s.features = features;
    GlProgram& p = s.program;
    // A program that does not build is logged by GlProgram once and stays empty in its slot.
    if (!p.build("Surface " + defines(features), version_, defines(features), shaders::surfaceVertex,
                 shaders::surfaceFragment))
        return nullptr;
    // Uniforms the variant does not have get location -1, which glUniform calls silently ignore.
    s.viewProj = p.uniform("uViewProj");
    s.bones = p.uniform("uBones");
    s.color = p.uniform("uColor");
    s.mainST = p.uniform("uMainST");
    s.secondST = p.uniform("uSecondST");
    s.emission = p.uniform("uEmission");
    s.sunDir = p.uniform("uSunDir");
    s.sunColor = p.uniform("uSunColor");
    s.ambient = p.uniform("uAmbient");
    s.cameraPos = p.uniform("uCameraPos");
    s.fogColor = p.uniform("uFogColor");
    s.fog = p.uniform("uFog");
    s.shadowViewProj = p.uniform("uShadowViewProj");
    s.shadow = p.uniform("uShadow");
    s.facade = p.uniform("uFacade");
    // Sampler units are program state, so setting them once here lasts. This leaves the new
    // program current, which matters to a caller tracking the bound one.
    glUseProgram(p.id());
    glUniform1i(p.uniform("uMainTex"), 0);
    glUniform1i(p.uniform("uSecondTex"), 1);
    glUniform1i(p.uniform("uEmissionTex"), 2);
    glUniform1i(p.uniform("uShadowMap"), shadowUnit_);
    return &s;
}

void GlSurfacePrograms::newFrame() {
    // A new frame's view may sit at an old one's address, so a pointer match alone would not prove
    // the uniforms current.
    for (auto& [features, s] : programs_) s->preparedFor = nullptr;
}

}  // namespace bm
