#include "engine/render/TextureScroll.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace bm {

void TextureScroll::update() {
    auto* renderer = getComponent<Renderer>();
    const auto material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    // Kept within one repeat so that hours of play lose no precision.
    offset_ += speed * Time::deltaTime();
    offset_ = offset_ - glm::floor(offset_);
    material->setTextureOffset(property, offset_);
}

}  // namespace bm
