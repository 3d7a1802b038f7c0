#pragma once
// How a surface looks: a shader and named properties ("_Color", "_MainTex", "_DetailAlbedoMap",
// "_Noise", or any name code sets). Materials are shared by pointer like assets: changing a
// shared material changes every object that uses it; copy() makes a per-object instance.
//
// Shaders: Standard (lit by the sun and the ambient light, fogged), Unlit (colour and
// textures only, fogged). Both read "_Color" x "_MainTex" x vertex colour; Standard adds
// "_DetailAlbedoMap" (x2, so mid-grey leaves the colour as it is) at higher quality levels;
// Unlit multiplies "_Noise" (beams and ropes scroll it). Both add "_EmissionColor" x
// "_EmissionMap" (white without a map, on the main texture's uvs) after the lighting: light of
// the surface's own, such as lit windows at night. A texture's scale and offset apply to that
// texture's uvs.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace bm {

enum class ShaderKind { Standard, Unlit };
enum class BlendMode { Opaque, Transparent, Additive };

class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Standard, Vec4 color = Vec4(1.f));
    static std::shared_ptr<Material> make(ShaderKind shader = ShaderKind::Standard, Vec4 color = Vec4(1.f));
    // A per-object instance: same properties, changed independently from now on.
    std::shared_ptr<Material> copy() const;

    std::string name;
    ShaderKind shader = ShaderKind::Standard;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;

    // --- properties; reading an absent one gives the fallback ---
    void setFloat(const std::string& property, float value) {
        floats_[property] = value;
        ++revision_;
    }
    float getFloat(const std::string& property, float fallback = 0.f) const;
    bool hasFloat(const std::string& property) const { return floats_.count(property) > 0; }
    void setColor(const std::string& property, Vec4 value) {
        colors_[property] = value;
        ++revision_;
    }
    Vec4 getColor(const std::string& property, Vec4 fallback = Vec4(1.f)) const;
    bool hasColor(const std::string& property) const { return colors_.count(property) > 0; }
    void setTexture(const std::string& property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> getTexture(const std::string& property) const;
    void setTextureScale(const std::string& property, Vec2 scale) {
        transforms_[property].scale = scale;
        ++revision_;
    }
    Vec2 getTextureScale(const std::string& property) const;
    void setTextureOffset(const std::string& property, Vec2 offset) {
        transforms_[property].offset = offset;
        ++revision_;
    }
    Vec2 getTextureOffset(const std::string& property) const;

    // "_Color" and "_MainTex".
    Vec4 color() const { return getColor("_Color"); }
    void setColor(Vec4 value) { setColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> texture) { setTexture("_MainTex", std::move(texture)); }

    bool transparent() const { return blend != BlendMode::Opaque; }

    // Equal for materials that draw alike but for "_Color": the shader, blend, sides and every
    // other property. Moving meshes whose materials share it are merged into one draw, their
    // colours carried by the vertices. Kept until a property changes.
    uint64_t lookKey() const;

private:
    struct TextureTransform {
        Vec2 scale{1.f};
        Vec2 offset{0.f};
    };
    std::map<std::string, float> floats_;
    std::map<std::string, Vec4> colors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, TextureTransform> transforms_;
    uint64_t revision_ = 1;  // counts property changes
    mutable uint64_t keyRevision_ = 0;
    mutable uint64_t key_ = 0;
};

}  // namespace bm
