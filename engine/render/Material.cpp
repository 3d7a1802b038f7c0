/*
 * Stores properties by name and condenses them into a 64-bit key by which materials that look
 * alike are grouped. The property setters raise the revision, and lookKey hashes the properties
 * again only when it has changed. The fields shader, blend and doubleSided can be written without
 * raising it, so they are hashed on each call.
 */
#include "engine/render/Material.h"

namespace bm {

Material::Material(ShaderKind s, Vec4 c) : shader(s) {
    setColor("_Color", c);
}

std::shared_ptr<Material> Material::make(ShaderKind s, Vec4 c) {
    return std::make_shared<Material>(s, c);
}

std::shared_ptr<Material> Material::copy() const {
    // Textures are shared with the copy, not duplicated. The cached key comes along with its
    // revision and so remains valid.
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
    ++revision_;
    // Null removes the entry, so a texture set and later cleared leaves the same look key as one
    // never set.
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

namespace {

// FNV-1a over bytes: stable, and spread well enough for a key compared for equality.
struct KeyHash {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* data, size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <typename T>
    void value(const T& v) {
        // Hashes the raw bytes, so T must have no padding, whose content is not defined.
        bytes(&v, sizeof(T));
    }
    void text(const std::string& s) {
        bytes(s.data(), s.size());
        // The length separates neighbouring strings: without it "ab" then "c" would hash like "a"
        // then "bc".
        value(s.size());
    }
};

}  // namespace

uint64_t Material::lookKey() const {
    // revision_ starts at 1 and keyRevision_ at 0, so the first call computes the key. This const
    // method writes the cache, so threads must not call it on one material at the same time.
    if (keyRevision_ != revision_) {
        KeyHash k;
        for (const auto& [name, v] : floats_) k.text(name), k.value(v);
        for (const auto& [name, v] : colors_)
            if (name != "_Color") k.text(name), k.value(v);
        // Textures count by address: two with equal pixels still give different keys.
        for (const auto& [name, t] : textures_) k.text(name), k.value(t.get());
        for (const auto& [name, t] : transforms_) k.text(name), k.value(t.scale), k.value(t.offset);
        key_ = k.h;
        keyRevision_ = revision_;
    }
    KeyHash k;
    k.value(key_);
    k.value(shader);
    k.value(blend);
    k.value(doubleSided);
    return k.h;
}

}  // namespace bm
