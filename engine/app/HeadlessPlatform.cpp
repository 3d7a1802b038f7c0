#include "engine/app/HeadlessPlatform.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace bm {

bool HeadlessPlatform::pumpEvents(Engine& engine) {
    if (offscreen_) engine.input().setScreenSize(offscreen_->drawableSize());
    return true;
}

double HeadlessPlatform::seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool HeadlessPlatform::openURL(const std::string& address) {
    Log::info("open " + address);
    Trace::write({{"type", "openURL"}, {"address", address}});
    return true;
}

}  // namespace bm
