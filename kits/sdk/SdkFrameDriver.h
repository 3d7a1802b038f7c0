#pragma once
// Moves the offline SDKs' clock on by each frame's unscaled time at the start of the frame
// (after input), so SDK delays run in real time in a window, in fixed steps headless, stop
// while the game is not running frames, and never depend on the time scale.
#include <memory>

#include "engine/core/Engine.h"
#include "kits/sdk/SdkClock.h"

namespace bm::sdk {

class SdkFrameDriver final : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::SdkClock;
    SdkFrameDriver(Engine& engine, std::shared_ptr<SdkClock> clock)
        : engine_(engine), clock_(std::move(clock)) {}
    void beginFrame() override { clock_->advance(engine_.clock().unscaledDeltaTime()); }

private:
    Engine& engine_;
    std::shared_ptr<SdkClock> clock_;
};

}  // namespace bm::sdk
