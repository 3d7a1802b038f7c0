/*
 * Samples keyframed curves: a bone's rotation, the root's pose within one cycle, and the root's
 * displacement over a stretch of clip time. Both samplers hold the end keys outside the curve and
 * blend the two neighbouring keys inside it, which relies on sorted keys. curveDelta builds on
 * sampleRoot, cutting a looping stretch at cycle boundaries and chaining the pieces.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace bm {
namespace {

Quat yawRotation(float degrees) {
    return Quaternion::angleAxis(degrees, Vector3::up);
}

// Relative motions compose like poses: the second is expressed in the frame the first ends in.
RootDelta then(const RootDelta& first, const RootDelta& second) {
    // Two steps of 1 m forward with a 90° right turn each end at x 1, z 1 with yaw 180: the second
    // step runs along the turned heading.
    return {first.position + yawRotation(first.yaw) * second.position, first.yaw + second.yaw};
}

}  // namespace

Quat BoneCurve::sample(float t) const {
    if (keys.empty()) return Quaternion::identity;
    if (t <= keys.front().time) return keys.front().rotation;
    if (t >= keys.back().time) return keys.back().rotation;
    // Finds the first key later than t. The early returns above rule out both ends, so the key
    // before it exists.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const BoneKey& k) { return v < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float u = span > 0.f ? (t - prev->time) / span : 1.f;
    return Quaternion::lerp(prev->rotation, next->rotation, u);
}

RootKey AnimationClip::sampleRoot(float t) const {
    if (rootCurve.empty()) return {};
    t = Mathf::clamp01(t);
    if (t <= rootCurve.front().time) return rootCurve.front();
    if (t >= rootCurve.back().time) return rootCurve.back();
    auto next = std::upper_bound(rootCurve.begin(), rootCurve.end(), t,
                                 [](float v, const RootKey& k) { return v < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float u = span > 0.f ? (t - prev->time) / span : 1.f;
    return {t, Vector3::lerpUnclamped(prev->position, next->position, u),
            Mathf::lerpUnclamped(prev->yaw, next->yaw, u)};
}

RootDelta AnimationClip::curveDelta(float from, float to) const {
    if (rootCurve.size() < 2 || to <= from) return {};
    auto segment = [this](float a, float b) {
        const RootKey ka = sampleRoot(a), kb = sampleRoot(b);
        // Turning the offset back by the start yaw puts it in the root's own frame at a, as then()
        // expects.
        return RootDelta{yawRotation(-ka.yaw) * (kb.position - ka.position), kb.yaw - ka.yaw};
    };
    if (!loop) return segment(std::min(from, 1.f), std::min(to, 1.f));

    // From 0.75 to 2.25 this adds 0.75 to 1, one whole cycle, then 0 to 0.25.
    const float firstCycle = std::floor(from), lastCycle = std::floor(to);
    if (firstCycle == lastCycle) return segment(from - firstCycle, to - firstCycle);
    RootDelta total = segment(from - firstCycle, 1.f);
    const RootDelta whole = segment(0.f, 1.f);
    for (float c = firstCycle + 1.f; c < lastCycle; c += 1.f) total = then(total, whole);
    return then(total, segment(0.f, to - lastCycle));
}

float AnimationClip::cycleTime(float normalisedTime) const {
    if (!loop) return Mathf::clamp01(normalisedTime);
    const float f = normalisedTime - std::floor(normalisedTime);
    // The end of a cycle shows the last pose rather than snapping to the first.
    return (f == 0.f && normalisedTime > 0.f) ? 1.f : f;
}

}  // namespace bm
