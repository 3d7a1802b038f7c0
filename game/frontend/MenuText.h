#pragma once
// A menu text in every language of the game: the text on this object shows the entry of the
// language the player picked on the language panel ("selectlanguage"), and English (entry 0)
// for a language it has no entry for. It follows a change of language at once.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class MenuText : public bm::Behaviour {
public:
    std::vector<std::string> texts;  // by language: 0 English, 1 Spanish

    void onEnable() override;
    void update() override;

    // The language the menu shows now (entries beyond a text's list show entry 0).
    static int language();
    // The entry of `texts` in that language, else entry 0 (`texts` holds at least one).
    static const std::string& inLanguage(const std::vector<std::string>& texts);

private:
    void refresh();
    int shown_ = -1;
};
