/*
 * Gives each lamp its own copy of its first material at start, then on every update sets the copy
 * to its stored colour at full or `dim` brightness. One wave drives both lamps, so blue is lit
 * exactly when red is not.
 */
#include "game/chase/PoliceLightBar.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace bm;

std::shared_ptr<Material> PoliceLightBar::own(MeshRenderer& lamp, Vec4& colour) {
    if (lamp.materials.empty() || !lamp.materials.front()) return nullptr;
    auto copy = std::make_shared<Material>(*lamp.materials.front());
    colour = copy->color();
    lamp.materials.front() = copy;
    return copy;
}

void PoliceLightBar::start() {
    if (red) red_ = own(*red, redColour_);
    if (blue) blue_ = own(*blue, blueColour_);
    phase_ = Random::range(0.f, 1.f);
}

bool PoliceLightBar::redLit() const {
    // With 2.5 flashes a second and a phase of 0, 0.5 s gives a cycle of 1.25; its fraction 0.25
    // lies in the red half.
    const float cycle = Time::time() * flashesPerSecond + phase_;
    return cycle - std::floor(cycle) < 0.5f;
}

void PoliceLightBar::update() {
    const bool redOn = redLit();
    const auto shade = [this](Vec4 c, bool lit) {
        const float k = lit ? 1.f : dim;
        return Vec4(c.x * k, c.y * k, c.z * k, c.w);
    };
    if (red_) red_->setColor(shade(redColour_, redOn));
    if (blue_) blue_->setColor(shade(blueColour_, !redOn));
}
