#pragma once
#include <memory>

#include "engine/app/GlWindow.h"
#include "engine/app/Platform.h"

namespace bm {

// No window, no audio device: time comes only from the fixed frame time. Links are not opened
// (the application logs and traces every link, {"type":"openURL"}, so runs can be checked).
// Given an offscreen GL surface (for screenshots) the renderer draws into it; without one
// nothing is drawn.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(std::unique_ptr<GlWindow> offscreen = nullptr)
        : offscreen_(std::move(offscreen)) {}
    const char* name() const override { return "headless"; }
    bool hasWindow() const override { return false; }
    bool pumpEvents(Engine& engine) override;
    // Drawing offscreen: waits for the frame, so each frame's drawing is done before the next.
    void present() override;
    double seconds() const override;
    bool openURL(const std::string& address) override;
    GlWindow* glWindow() override { return offscreen_.get(); }

private:
    std::unique_ptr<GlWindow> offscreen_;
};

}  // namespace bm
