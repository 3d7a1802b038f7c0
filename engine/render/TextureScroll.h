#pragma once
// Slides a texture across the renderer's material at a steady speed (texture units a second,
// scaled time): flowing water, a beam's crackling noise.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace bm {

class TextureScroll : public Behaviour {
public:
    std::string property = "_MainTex";
    Vec2 speed{-2.f, 0.f};

    void update() override;

private:
    Vec2 offset_{0.f};
};

}  // namespace bm
