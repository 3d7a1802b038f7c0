/*
 * Picks a loading screen's tip at each enabling from a shared counter, which wraps round the list
 * and restarts with the engine.
 */
#include "content/ui/LoadingTip.h"

#include "engine/core/EngineStartReset.h"
#include "game/frontend/MenuText.h"

namespace content {

namespace {
const bool staticsReset = bm::resetAtEngineStart([] { LoadingTip::next = 0; });
}  // namespace

void LoadingTip::onEnable() {
    if (tips.empty() || !label) return;
    const auto& tip = tips[next++ % tips.size()];
    label->text = tip[MenuText::language() == 1 ? 1 : 0];
}

}  // namespace content
