#pragma once
// The flashing light bar of a police car: its red and its blue lamp take turns, bright and dim,
// `flashesPerSecond` times a second each. Each car makes its own lamp materials at start (the
// template's are shared by every copy) and starts at its own point of the cycle, so a wave of
// cars does not flash in step.
#include <memory>

#include "engine/core/GameObject.h"

namespace bm {
class Material;
class MeshRenderer;
}  // namespace bm

class PoliceLightBar : public bm::Behaviour {
public:
    bm::Ref<bm::MeshRenderer> red, blue;
    float flashesPerSecond = 2.5f;
    float dim = 0.2f;  // brightness of the lamp that is off

    void start() override;
    void update() override;
    // Whether the red lamp is the bright one now.
    bool redLit() const;

private:
    std::shared_ptr<bm::Material> own(bm::MeshRenderer& lamp, bm::Vec4& colour);

    std::shared_ptr<bm::Material> red_, blue_;
    bm::Vec4 redColour_{1.f}, blueColour_{1.f};
    float phase_ = 0.f;
};
