#pragma once
// The sun: one directional light shining along its object's forward. The first enabled light
// lights the scene; without one only the ambient light of the render settings shows.
#include "engine/core/GameObject.h"

namespace bm {

class Light : public Behaviour {
public:
    Vec4 color{1.f, 0.956f, 0.839f, 1.f};
    float intensity = 1.f;

    Vec3 direction() const { return transform().forward(); }

    void onEnable() override;
    void onDisable() override;
};

}  // namespace bm
