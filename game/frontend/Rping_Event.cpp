/*
 * Answers two messages by name, bound to their handlers in the constructor, and acts on the
 * character of the same object.
 */
#include "game/frontend/Rping_Event.h"

#include "engine/render/LineRenderer.h"
#include "game/player/ThirdPersonCharacter.h"

Rping_Event::Rping_Event() {
    onMessage("Rope_Throw", &Rping_Event::Rope_Throw);
    onMessage("Jump_Punch", &Rping_Event::Jump_Punch);
}

void Rping_Event::Rope_Throw() {
    // Without a character the throw is dropped; a character without a rope object still gets
    // GoRope set.
    auto* character = getComponent<ThirdPersonCharacter>();
    if (!character) return;
    if (character->Rope) character->Rope->gameObject().setActive(true);
    character->GoRope = true;
}

void Rping_Event::Jump_Punch() {
    if (Punch_parts) bm::instantiate(*Punch_parts, transform().position(), bm::Quaternion::identity);
    invoke(&Rping_Event::Camfield, kCamfieldDelay);
}

void Rping_Event::Camfield() {
    if (auto* character = getComponent<ThirdPersonCharacter>()) character->punchend();
}
