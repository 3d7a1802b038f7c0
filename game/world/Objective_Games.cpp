#include "game/world/Objective_Games.h"

#include "engine/ui/Text.h"

void Objective_Games::start() {
    startSequence(typewriter());
}

void Objective_Games::wait() {
    gameObject().setActive(false);
}

bm::Sequence Objective_Games::typewriter() {
    for (size_t i = 0; i <= fullText.size(); ++i) {
        currentText = fullText.substr(0, i);
        if (auto* text = getComponent<bm::Text>()) text->text = currentText;
        co_await bm::waitSeconds(delay);
    }
}
