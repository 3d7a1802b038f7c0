#include "content/world/DemoFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace content {

using namespace bm;

namespace {
constexpr int kSamples = 140;
// The roofs within this many metres of the path count: the camera's own width, and the
// corner of a tower it would otherwise clip.
constexpr float kRoofSearchRadius = 12.f;
constexpr float kProbeTop = 1000.f;
// How many samples ahead and behind a roof lifts the path, so it climbs before a tower and
// comes down after it (a sample is about 5 m of the path near its end).
constexpr int kLiftAhead = 6;

float ease(float t) {
    return t * t * (3.f - 2.f * t);
}
}  // namespace

void DemoFlight::start() {
    measureRoofs();
    place(0.f);
}

void DemoFlight::update() {
    elapsed_ += Time::deltaTime();
    place(Mathf::clamp01(elapsed_ / duration));
}

Vec3 DemoFlight::orbitAt(float t) const {
    // Half a turn round the city while sinking and closing in on the target; eased at the end.
    const float e = ease(t);
    const float angle = kPi * (0.25f + t);
    const float r = radius * (1.f - 0.8f * e);
    const Vec3 orbit = glm::mix(centre, target, e) + Vec3(std::sin(angle) * r, 0.f, std::cos(angle) * r);
    return {orbit.x, glm::mix(height, 12.f, e), orbit.z};
}

void DemoFlight::measureRoofs() {
    std::vector<float> roof(kSamples + 1, 0.f);
    for (int i = 0; i <= kSamples; ++i) {
        const Vec3 p = orbitAt(static_cast<float>(i) / kSamples);
        RaycastHit hit;
        if (Physics::sphereCast(Vec3(p.x, kProbeTop, p.z), kRoofSearchRadius, Vector3::down, hit, kProbeTop,
                                roofs, QueryTriggerInteraction::Ignore))
            roof[i] = hit.point.y;
    }
    // Each point keeps above the roofs a few samples either side, then the steps are
    // smoothed so the climb is a curve, not a stair.
    std::vector<float> lifted(kSamples + 1, 0.f);
    for (int i = 0; i <= kSamples; ++i) {
        const int from = std::max(0, i - kLiftAhead), to = std::min(kSamples, i + kLiftAhead);
        lifted[i] = *std::max_element(roof.begin() + from, roof.begin() + to + 1) + clearance;
    }
    lowest_.assign(kSamples + 1, 0.f);
    for (int i = 0; i <= kSamples; ++i) {
        float sum = 0.f, weight = 0.f;
        for (int k = -kLiftAhead; k <= kLiftAhead; ++k) {
            const int j = std::clamp(i + k, 0, kSamples);
            const float w = static_cast<float>(kLiftAhead + 1 - std::abs(k));
            sum += lifted[j] * w;
            weight += w;
        }
        // Smoothing may only raise a point: never below what its own roofs ask for.
        lowest_[i] = std::max(sum / weight, roof[i] + clearance);
    }
}

float DemoFlight::lowestHeight(float t) const {
    if (lowest_.empty()) return 0.f;
    const float x = Mathf::clamp01(t) * kSamples;
    const int i = std::min(static_cast<int>(x), kSamples - 1);
    return glm::mix(lowest_[i], lowest_[i + 1], x - static_cast<float>(i));
}

void DemoFlight::place(float t) {
    Vec3 p = orbitAt(t);
    p.y = std::max(p.y, lowestHeight(t));
    transform().setPosition(p);
    transform().lookAt(glm::mix(centre, target, ease(t)));
}

}  // namespace content
