#pragma once
// The main menu's controller. For now it carries the cross-scene flag and the direct-play
// action; the menu's panels, shops and selections arrive with the front end.
#include "engine/core/Behaviour.h"

class Korvath_MainMenu : public bm::Behaviour {
public:
    // Set by the game managers' home and next actions before they leave play; never cleared,
    // so the menu reopens on mission selection for the rest of the process.
    static bool gameplayback;

    // Loads the open world at once.
    void gameplay();
};
