#pragma once
// On a typed mission message (Objective_Games) that has no button of its own: once the text is
// written out and has stood for `readSeconds` (game time), the message hides itself, so it
// never lies over the messages that follow it.
#include "engine/core/Behaviour.h"

namespace content {

class HideWhenRead : public bm::Behaviour {
public:
    float readSeconds = 2.f;

    void onEnable() override;

private:
    bm::Sequence hideLater();
};

}  // namespace content
