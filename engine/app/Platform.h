#pragma once
// The one seam between the engine and the device: events, the window, links, time.
// The headless platform serves tests, benchmarks and the attract demo; the window platform
// (SDL2 + OpenGL ES) serves players; an Android build adds its own.
#include <string>

namespace bm {

class Engine;
class GlWindow;
class RawInput;

class Platform {
public:
    virtual ~Platform() = default;
    virtual const char* name() const = 0;
    virtual bool hasWindow() const = 0;
    // Moves device events into the raw input and the engine's notifications (pause, focus).
    // Returns false when the player closed the window.
    virtual bool pumpEvents(Engine& engine) = 0;
    // Shows the frame just drawn.
    virtual void present() {}
    // Monotonic seconds, for real-time frame pacing.
    virtual double seconds() const = 0;
    // Opens an address in the device's browser or store; true when it was handed on.
    virtual bool openURL(const std::string& address) = 0;
    // The GL surface the renderer draws into; null: nothing is drawn.
    virtual GlWindow* glWindow() { return nullptr; }
};

}  // namespace bm
