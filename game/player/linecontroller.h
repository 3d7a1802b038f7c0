#pragma once
// Animates the rope: its line's texture steps through `textures` at `fps` frames a second,
// in scaled time, so the rope slows with the slow motion of a jump.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"

class linecontroller : public bm::Behaviour {
public:
    bm::Ref<bm::LineRenderer> LineRenderer;  // own, when created
    std::vector<std::shared_ptr<bm::Texture>> textures;
    int animationstep = 0;
    float fps = 30.f;
    float fpscounter = 0.f;

    void awake() override;
    void update() override;
};
