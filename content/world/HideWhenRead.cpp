/*
 * Each enabling starts a sequence that waits until the typed text equals the full text, then for
 * the reading time, and then calls the message's wait().
 */
#include "content/world/HideWhenRead.h"

#include "engine/core/GameObject.h"
#include "game/world/Objective_Games.h"

namespace content {

void HideWhenRead::onEnable() {
    startSequence(hideLater());
}

bm::Sequence HideWhenRead::hideLater() {
    auto* message = getComponent<Objective_Games>();
    if (!message) co_return;
    co_await bm::waitUntil([message] { return message->currentText == message->fullText; });
    co_await bm::waitSeconds(readSeconds);
    message->wait();
}

}  // namespace content
