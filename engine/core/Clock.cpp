/*
 * Turns frame times into scaled time and a count of fixed steps, and lets pause holders force the
 * scale to 0. beginFrame() adds scaled time to an accumulator, and each beginFixedStep() takes one
 * step out of it, so the caller must run as many steps as were returned. The Time functions read
 * the current engine's clock and narrow its doubles to float.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace bm {

int Clock::beginFrame(double dt) {
    // Negated so that NaN, which fails every comparison, also becomes 0.
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    // The remainder carries over: 0.05 s at scale 1 gives 2 steps and leaves 0.01 s for the next
    // frame.
    accumulator_ += deltaTime_;
    // Steps are counted with a small tolerance so that 0.02 s frames give exactly one step
    // despite binary rounding.
    int steps = static_cast<int>(std::floor(accumulator_ / kFixedDeltaTime + 1e-9));
    if (steps > kMaxStepsPerFrame) {
        // A long hitch: run the cap and drop the rest instead of spiralling.
        steps = kMaxStepsPerFrame;
        // A 1 s frame asks for 50 steps; 8 run, and the 0.16 s kept here is what they use up.
        accumulator_ = steps * kFixedDeltaTime;
    }
    return std::max(steps, 0);
}

void Clock::beginFixedStep() {
    inFixedStep_ = true;
    fixedTime_.add(kFixedDeltaTime);
    // The tolerance can grant a step slightly early, so the remainder is clamped at 0.
    accumulator_ = std::max(0.0, accumulator_ - kFixedDeltaTime);
}

void Clock::endFixedStep() {
    inFixedStep_ = false;
}

void Clock::setTimeScale(double scale) {
    if (pauseHeld()) return;
    if (!std::isfinite(scale) || scale < 0) scale = 0;
    timeScale_ = std::min(scale, 100.0);
}

void Clock::holdPause(const void* holder) {
    if (std::find(pauseHolders_.begin(), pauseHolders_.end(), holder) == pauseHolders_.end())
        pauseHolders_.push_back(holder);
    // The current frame keeps the deltaTime_ computed in beginFrame(); the zero applies from the
    // next one.
    timeScale_ = 0;
}

void Clock::releasePause(const void* holder) {
    // A release by someone who holds nothing erases nothing and leaves the time scale alone.
    if (std::erase(pauseHolders_, holder) > 0 && pauseHolders_.empty()) timeScale_ = 1;
}

namespace {
const Clock& clock() {
    return Engine::current().clock();
}
}  // namespace

float Time::deltaTime() {
    return static_cast<float>(clock().deltaTime());
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(clock().unscaledDeltaTime());
}
float Time::time() {
    return static_cast<float>(clock().time());
}
float Time::unscaledTime() {
    return static_cast<float>(clock().realtimeSinceStartup());
}
float Time::fixedTime() {
    return static_cast<float>(clock().fixedTime());
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(clock().realtimeSinceStartup());
}
long long Time::frameCount() {
    return clock().frameCount();
}
float Time::timeScale() {
    return static_cast<float>(clock().timeScale());
}
void Time::setTimeScale(float scale) {
    Engine::current().clock().setTimeScale(scale);
}
bool Time::pauseHeld() {
    return clock().pauseHeld();
}
bool Time::inFixedStep() {
    return clock().inFixedStep();
}

}  // namespace bm
