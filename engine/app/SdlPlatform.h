#pragma once
// The window platform: an SDL window with a GL ES 3 context, device events into the raw input
// and the engine's notifications, F11 / Alt+Enter for fullscreen, links through the desktop.
#include <memory>
#include <string>

#include "engine/app/GlWindow.h"
#include "engine/app/Platform.h"
#include "engine/app/SdlInput.h"

namespace bm {

class SdlPlatform final : public Platform {
public:
    // Null with the reason in `error` when there is no display or no GL.
    static std::unique_ptr<SdlPlatform> open(const GlWindowDef& def, std::string* error);
    ~SdlPlatform() override;

    const char* name() const override { return "window"; }
    bool hasWindow() const override { return true; }
    bool pumpEvents(Engine& engine) override;
    void present() override { window_->swap(); }
    double seconds() const override;
    bool openURL(const std::string& address) override;
    void vibrate(float strength, float seconds) override { input_->rumble(strength, seconds); }
    GlWindow* glWindow() override { return window_.get(); }

    // One event: input, window and application notifications. False when it asks to quit.
    bool handle(const SDL_Event& event, Engine& engine);

private:
    SdlPlatform() = default;
    void setPaused(Engine& engine, bool paused);

    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<SdlInput> input_ = std::make_unique<SdlInput>();
    bool paused_ = false;
};

}  // namespace bm
