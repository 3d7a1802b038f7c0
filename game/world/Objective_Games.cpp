#include "game/world/Objective_Games.h"

#include "engine/core/Str.h"
#include "engine/ui/Text.h"

void Objective_Games::onEnable() {
    // A message shown again types afresh (a deactivation has already stopped the last run).
    stopSequence(typing_);
    typing_ = startSequence(typewriter());
}

void Objective_Games::wait() {
    gameObject().setActive(false);
}

bm::Sequence Objective_Games::typewriter() {
    const std::vector<std::string> characters = bm::utf8Characters(fullText);
    currentText.clear();
    for (size_t i = 0;; ++i) {
        if (auto* text = getComponent<bm::Text>()) text->text = currentText;
        co_await bm::waitSeconds(delay);
        if (i >= characters.size()) break;
        currentText += characters[i];
    }
}
