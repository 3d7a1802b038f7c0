/*
 * Rereads the saved choice at each enable and copies the headline at that index to the text.
 */
#include "content/missions/SelectedMissionHeadline.h"

#include "engine/ui/Text.h"
#include "game/core/SavedKeys.h"

namespace content {

void SelectedMissionHeadline::onEnable() {
    auto* text = getComponent<bm::Text>();
    // An empty list leaves here, so index 0 below exists.
    if (!text || headlines.empty()) return;
    const int chosen = SavedKeys::selectedlevel.get();
    const bool known = chosen >= 0 && chosen < static_cast<int>(headlines.size());
    text->text = headlines[known ? static_cast<size_t>(chosen) : 0];
}

}  // namespace content
