#pragma once
#include "engine/app/Platform.h"

namespace bm {

// No window, no GPU, no audio device: time comes only from the fixed frame time. Links are
// not opened but logged and traced ({"type":"openURL"}) so runs can be checked.
class HeadlessPlatform final : public Platform {
public:
    const char* name() const override { return "headless"; }
    bool hasWindow() const override { return false; }
    bool pumpEvents(Engine&) override { return true; }
    double seconds() const override;
    bool openURL(const std::string& address) override;
};

}  // namespace bm
