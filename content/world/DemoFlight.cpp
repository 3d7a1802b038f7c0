#include "content/world/DemoFlight.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

namespace content {

using namespace bm;

void DemoFlight::start() {
    place(0.f);
}

void DemoFlight::update() {
    elapsed_ += Time::deltaTime();
    place(Mathf::clamp01(elapsed_ / duration));
}

void DemoFlight::place(float t) {
    // Half a turn round the city while sinking and closing in on the target; eased at the end.
    const float ease = t * t * (3.f - 2.f * t);
    const float angle = kPi * (0.25f + t);
    const float r = radius * (1.f - 0.8f * ease);
    const Vec3 orbit = glm::mix(centre, target, ease) + Vec3(std::sin(angle) * r, 0.f, std::cos(angle) * r);
    transform().setPosition(Vec3(orbit.x, glm::mix(height, 12.f, ease), orbit.z));
    transform().lookAt(glm::mix(centre, target, ease));
}

}  // namespace content
