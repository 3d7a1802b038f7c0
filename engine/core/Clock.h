#pragma once
// The engine's time. Frame time comes from outside (the window's real clock or the headless
// fixed --dt); this class turns it into scaled time and fixed physics steps. It has no
// hidden state: the same sequence of frame times gives the same steps.
#include <cstdint>
#include <vector>

namespace bm {

// A running sum of frame times that stays exact over runs of equal steps: 90 frames of 1/60 s
// read 1.5, not 1.4999999999999996, so traces of fixed-step runs show round times.
struct StepSum {
    double base = 0;
    double step = 0;
    long long count = 0;
    void add(double v) {
        if (v != step) {
            base = value();
            step = v;
            count = 0;
        }
        ++count;
    }
    double value() const { return base + step * static_cast<double>(count); }
};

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
        time_.add(deltaTime_);
        realtime_.add(unscaledDeltaTime_);
        ++frameCount_;
    }

    double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return inFixedStep_ ? fixedTime_.value() : time_.value(); }
    double frameTime() const { return time_.value(); }  // scaled time of the frame, also inside a fixed step
    double fixedTime() const { return fixedTime_.value(); }
    double realtimeSinceStartup() const { return realtime_.value(); }
    long long frameCount() const { return frameCount_; }
    double timeScale() const { return timeScale_; }
    // Ignored while a pause is held: slow motion and its resets never lift a pause.
    void setTimeScale(double scale);
    bool inFixedStep() const { return inFixedStep_; }

    // Pause held by panels (PauseHold.h): from the first hold the time scale is 0 and
    // setTimeScale() leaves it there; when the last holder lets go the game runs at 1 again.
    // A holder holds once however often it asks.
    void holdPause(const void* holder);
    void releasePause(const void* holder);
    bool pauseHeld() const { return !pauseHolders_.empty(); }

private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    StepSum time_;
    StepSum fixedTime_;
    StepSum realtime_;
    double accumulator_ = 0;
    double timeScale_ = 1;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;
    std::vector<const void*> pauseHolders_;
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
    // A panel holds the game paused (Clock::holdPause).
    static bool pauseHeld();
    static bool inFixedStep();
};

}  // namespace bm
