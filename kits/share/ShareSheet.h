#pragma once
// Sharing a text with other apps:
//
//   share::ShareResult r = share::shareText("Come and play: https://...");
//   if (!r.ok) Log::warning(r.error);
//
// What "share" means depends on the device, behind one backend interface:
//   - a desktop with a window: the text goes to the clipboard (through DeviceServices) and a
//     "copied" toast says so, to be pasted wherever the player likes;
//   - headless (tests, the attract demo): a {"type":"share","text":...} trace record;
//   - Android: the system share sheet - an intent with action ACTION_SEND, the text as
//     EXTRA_TEXT and type "text/plain", started from the game's activity. It is written as a
//     backend of this interface with the Android port.
// Main thread only.
#include <memory>
#include <string>

namespace bm::share {

struct ShareResult {
    bool ok = false;
    std::string error;  // why it did not go (empty when ok)
};

class ShareBackend {
public:
    virtual ~ShareBackend() = default;
    virtual ShareResult shareText(const std::string& text) = 0;
};

// Shares `text` through the installed backend, or the device's own when none is installed.
ShareResult shareText(const std::string& text);
// Installs a backend (tests, a port); null goes back to the device's own. Returns the previous.
std::shared_ptr<ShareBackend> useBackend(std::shared_ptr<ShareBackend> backend);

// The device's own backends.
std::shared_ptr<ShareBackend> clipboardBackend();
std::shared_ptr<ShareBackend> traceBackend();

}  // namespace bm::share
