#pragma once
// Presses the UI button on its object when a named control goes down (a key or pad button
// bound to it), so a menu button of the HUD has a key of its own. It acts only while the
// button is shown and takes input, never while a panel holds the game still, and not in the
// frame it was shown (the press that showed it must not also press it).
#include <string>

#include "engine/core/Behaviour.h"

namespace bm::touch {

class ButtonShortcut : public Behaviour {
public:
    std::string control;

    void onEnable() override;
    void update() override;

private:
    long long shownFrame_ = -1;
};

}  // namespace bm::touch
