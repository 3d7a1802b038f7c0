/*
 * Eases the hips bone each frame towards its standing or crawling place, using references looked
 * up once in awake.
 */
#include "content/hero/HeroHipsHeight.h"

#include <cmath>

#include "content/hero/HeroRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

namespace content {

using namespace bm;

void HeroHipsHeight::awake() {
    animator_ = getComponent<Animator>();
    hips_ = findHeroBone(gameObject(), HeroBones::Hips);
}

void HeroHipsHeight::lateUpdate() {
    Transform* hips = hips_.get();
    Animator* animator = animator_.get();
    if (!hips || !animator) return;
    const Vec3 target = animator->isName(crawlState) ? kCrawling : kStanding;
    const Vec3 now = hips->localPosition();
    if (now == target) return;
    const float k = 1.f - std::exp(-rate * Time::deltaTime());
    // Within 1 mm it snaps to the target, so the equality test above can end the work.
    const Vec3 next = glm::distance(now, target) < 1e-3f ? target : glm::mix(now, target, k);
    hips->setLocalPosition(next);
}

}  // namespace content
