#pragma once
// An SDL window with an OpenGL ES 3.0 context (desktop GL 3.3 core where ES is missing). The
// window platform shows it; with SDL's offscreen video driver it is an invisible EGL pbuffer
// that headless runs draw screenshots into.
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace bm {

struct GlWindowDef {
    std::string title;  // the application sets its own (AppIdentity)
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    // Use SDL's offscreen driver (no display needed); must be chosen before SDL video starts.
    bool offscreen = false;
    // Skip OpenGL ES and take the desktop GL 3.3 fallback at once (tests of the fallback).
    bool desktopGlOnly = false;
};

class GlWindow {
public:
    // Null with the reason in `error` when there is no display or no usable GL.
    static std::unique_ptr<GlWindow> open(const GlWindowDef& def, std::string* error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    bool desktopGl() const { return desktopGl_; }
    // Pixels of the drawable (larger than the window's size on high-density screens).
    Vec2 drawableSize() const;
    // Window size in the units of mouse events.
    Vec2 windowSize() const;
    // Pixels per inch of the display the window is on (0 when the system cannot tell).
    float displayDpi() const;
    void swap();
    // Waits until the GPU has drawn everything submitted. An offscreen surface is never
    // swapped, so nothing else throttles it: without this wait the software renderer queues
    // frame after frame (stalls of seconds, gigabytes of memory).
    void finishFrame();
    bool fullscreen() const;
    void setFullscreen(bool on);
    // "OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe ...)"
    const std::string& description() const { return description_; }

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool desktopGl_ = false;
    bool offscreen_ = false;
    std::string description_;
};

}  // namespace bm
