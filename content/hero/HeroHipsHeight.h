#pragma once
// Lowers the hero's hips onto the surface he crawls on. His origin rests on the surface and
// his up is its normal, so the crawl pose, which lays the body forward along the surface,
// would hover a hip's height (1 m) off it; the clips only turn bones, so this moves the hips
// bone itself, easing in and out as the animator enters and leaves the crawl.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bm {
class Animator;
class Transform;
}  // namespace bm

namespace content {

class HeroHipsHeight : public bm::Behaviour {
public:
    // The hips bone's place standing and crawling (hero space, metres).
    static constexpr bm::Vec3 kStanding{0.f, 1.f, 0.f};
    static constexpr bm::Vec3 kCrawling{0.f, 0.17f, -0.15f};
    // Fraction of the way covered per second (an exponential ease).
    float rate = 10.f;
    std::string crawlState = "Crawl";

    void awake() override;
    // After the animator has posed the bones this frame.
    void lateUpdate() override;

private:
    bm::Ref<bm::Animator> animator_;
    bm::Ref<bm::Transform> hips_;
};

}  // namespace content
