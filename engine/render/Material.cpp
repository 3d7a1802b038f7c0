#include "engine/render/Material.h"

namespace bm {

Material::Material(ShaderKind s, Vec4 c) : shader(s) {
    setColor("_Color", c);
}

std::shared_ptr<Material> Material::make(ShaderKind s, Vec4 c) {
    return std::make_shared<Material>(s, c);
}

std::shared_ptr<Material> Material::copy() const {
    auto m = std::make_shared<Material>(*this);
    m->name = name + " (Instance)";
    return m;
}

float Material::getFloat(const std::string& p, float fallback) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? fallback : it->second;
}

Vec4 Material::getColor(const std::string& p, Vec4 fallback) const {
    auto it = colors_.find(p);
    return it == colors_.end() ? fallback : it->second;
}

void Material::setTexture(const std::string& p, std::shared_ptr<Texture> texture) {
    if (texture)
        textures_[p] = std::move(texture);
    else
        textures_.erase(p);
}

std::shared_ptr<Texture> Material::getTexture(const std::string& p) const {
    auto it = textures_.find(p);
    return it == textures_.end() ? nullptr : it->second;
}

Vec2 Material::getTextureScale(const std::string& p) const {
    auto it = transforms_.find(p);
    return it == transforms_.end() ? Vec2(1.f) : it->second.scale;
}

Vec2 Material::getTextureOffset(const std::string& p) const {
    auto it = transforms_.find(p);
    return it == transforms_.end() ? Vec2(0.f) : it->second.offset;
}

}  // namespace bm
