#pragma once
// The engine's time. Frame time comes from outside (the window's real clock or the headless
// fixed --dt); this class turns it into scaled time and fixed physics steps. It has no
// hidden state: the same sequence of frame times gives the same steps.
#include <cstdint>

namespace bm {

class Clock {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr int kMaxStepsPerFrame = 8;

    // Starts a frame of `dt` unscaled seconds; returns the number of fixed steps to run.
    int beginFrame(double dt);
    // Fixed-step bookkeeping around each step.
    void beginFixedStep();
    void endFixedStep();
    // Frame k runs at time k * dt: the clocks move on when the frame is over.
    void endFrame() {
        time_ += deltaTime_;
        realtime_ += unscaledDeltaTime_;
        ++frameCount_;
    }

    double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double frameTime() const { return time_; }  // scaled time of the frame, also inside a fixed step
    double fixedTime() const { return fixedTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    long long frameCount() const { return frameCount_; }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale);
    bool inFixedStep() const { return inFixedStep_; }

private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double fixedTime_ = 0;
    double realtime_ = 0;
    double accumulator_ = 0;
    double timeScale_ = 1;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;
};

// Read-only view of the running engine's clock, for components.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(Clock::kFixedDeltaTime); }
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static long long frameCount();
    static float timeScale();
    static void setTimeScale(float scale);
    static bool inFixedStep();
};

}  // namespace bm
