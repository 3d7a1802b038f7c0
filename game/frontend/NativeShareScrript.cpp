#include "game/frontend/NativeShareScrript.h"

#include "engine/core/Log.h"
#include "kits/share/ShareSheet.h"

using namespace bm;

void NativeShareScrript::shareImage() {
    if (isProcessing) return;
    startSequence(ShareText());
}

Sequence NativeShareScrript::ShareText() {
    isProcessing = true;
    co_await endOfFrame();
    const share::ShareResult result = share::shareText(shareText + gameLink);
    if (!result.ok) Log::warning("share: " + result.error);
    // Cleared whatever the outcome: a share that failed must not block the button for good.
    isProcessing = false;
}
