/*
 * Keeps the input's screen size equal to the offscreen surface and finishes each frame's drawing;
 * without a surface both steps do nothing.
 */
#include "engine/app/HeadlessPlatform.h"

#include <chrono>

#include "engine/core/Engine.h"

namespace bm {

bool HeadlessPlatform::pumpEvents(Engine& engine) {
    if (offscreen_) engine.input().setScreenSize(offscreen_->drawableSize());
    return true;
}

void HeadlessPlatform::present() {
    if (offscreen_) offscreen_->finishFrame();
}

// Monotonic, with an arbitrary zero: only differences mean anything.
double HeadlessPlatform::seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool HeadlessPlatform::openURL(const std::string&) {
    return true;
}  // recorded by the application

}  // namespace bm
