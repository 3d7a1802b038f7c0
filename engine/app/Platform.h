#pragma once
// The one seam between the engine and the device, in two parts:
//   - Platform, made by the application for its run: events, the window, links, time. The
//     headless platform serves tests, benchmarks and the attract demo; the window platform
//     (SDL2 + OpenGL ES) serves players.
//   - DeviceServices, process-wide: where the application's files go, where fonts are, the
//     sound card, a plain HTTP GET. The desktop's (SDL, POSIX, the Linux font folders) serve
//     unless another is installed.
// An Android build adds its own of each; nothing else in the engine or the kits asks the
// device directly.
#include <memory>
#include <string>
#include <vector>

namespace bm {

class AudioOutput;
class Engine;
class GlWindow;
class RawInput;

struct HttpAnswer {
    int status = 0;     // the status code of the answer's first line; 0: no HTTP answer
    std::string error;  // why there was no answer
};

class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    // The per-user data folder of the application called `appName`, created when missing,
    // without a trailing separator.
    virtual std::string userDataFolder(const std::string& appName) = 0;
    // Where a font file called `file` may be, in the order to try.
    virtual std::vector<std::string> fontFiles(const std::string& file) = 0;
    // The sound card; null (and `error` says why) when none opens.
    virtual std::unique_ptr<AudioOutput> openAudioOutput(std::string* error) = 0;
    // GET http://host:port/path and read the answer's status line, giving up after the
    // timeout. Blocks: the caller runs it on a thread of its own.
    virtual HttpAnswer httpGet(const std::string& host, int port, const std::string& path,
                               const std::string& userAgent, double timeoutSeconds) = 0;
    // The device's time zone: seconds local time is ahead of UTC at the instant `utcSeconds`
    // (summer time included). A device that cannot tell answers 0.
    virtual int utcOffsetSeconds(double /*utcSeconds*/) { return 0; }
    // Puts `text` on the system clipboard; false (and `error` says why) when there is none.
    virtual bool copyToClipboard(const std::string& /*text*/, std::string* error) {
        if (error) *error = "this device has no clipboard";
        return false;
    }
};

// The installed services (the desktop's until another is installed). Safe on any thread.
std::shared_ptr<DeviceServices> deviceServices();
// Installs `services` (null: the desktop's again) and returns what was installed before.
std::shared_ptr<DeviceServices> useDeviceServices(std::shared_ptr<DeviceServices> services);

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
    // Shakes the player's hands: every gamepad's rumble motors (a phone's vibrator) at
    // `strength` 0..1 for `seconds`. A device without any does nothing.
    virtual void vibrate(float /*strength*/, float /*seconds*/) {}
    // The GL surface the renderer draws into; null: nothing is drawn.
    virtual GlWindow* glWindow() { return nullptr; }
};

}  // namespace bm
