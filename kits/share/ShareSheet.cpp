/*
 * Passes a text to a share backend and returns its result. An installed backend comes first;
 * otherwise a window selects the clipboard, with a toast on success, and no window selects a trace
 * record.
 */
#include "kits/share/ShareSheet.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/core/Trace.h"
#include "kits/share/ShareToast.h"

namespace bm::share {
namespace {

class ClipboardBackend final : public ShareBackend {
public:
    ShareResult shareText(const std::string& text) override {
        ShareResult r;
        r.ok = deviceServices()->copyToClipboard(text, &r.error);
        if (r.ok) showToast("Copied - paste it anywhere to share");
        return r;
    }
};

class TraceBackend final : public ShareBackend {
public:
    ShareResult shareText(const std::string& text) override {
        Trace::write({{"type", "share"}, {"text", text}});
        return {true, {}};
    }
};

std::shared_ptr<ShareBackend>& installed() {
    static std::shared_ptr<ShareBackend> backend;
    return backend;
}

}  // namespace

// One instance is made on first use and handed out on every call.
std::shared_ptr<ShareBackend> clipboardBackend() {
    static auto backend = std::make_shared<ClipboardBackend>();
    return backend;
}

std::shared_ptr<ShareBackend> traceBackend() {
    static auto backend = std::make_shared<TraceBackend>();
    return backend;
}

ShareResult shareText(const std::string& text) {
    // This copy of the pointer keeps the backend alive through the call, even if useBackend()
    // replaces it meanwhile.
    std::shared_ptr<ShareBackend> backend = installed();
    // The fallback is chosen afresh on each call and not stored, so installed() stays null.
    if (!backend) backend = Application::hasWindow() ? clipboardBackend() : traceBackend();
    return backend->shareText(text);
}

std::shared_ptr<ShareBackend> useBackend(std::shared_ptr<ShareBackend> backend) {
    auto previous = std::move(installed());
    installed() = std::move(backend);
    return previous;
}

}  // namespace bm::share
