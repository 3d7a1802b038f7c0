/*
 * Shows the entry of a text list that the saved language selects, polling the setting each frame.
 */
#include "game/frontend/MenuText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SavedKeys.h"

int MenuText::language() {
    return SavedKeys::selectlanguage.get();
}

const std::string& MenuText::inLanguage(const std::vector<std::string>& texts) {
    const int lang = language();
    return lang > 0 && static_cast<size_t>(lang) < texts.size() ? texts[static_cast<size_t>(lang)]
                                                                : texts.front();
}

void MenuText::onEnable() {
    // No language is -1, so the refresh that follows writes the text even when the language is
    // unchanged since the last showing.
    shown_ = -1;
    refresh();
}

void MenuText::update() {
    refresh();
}

void MenuText::refresh() {
    if (texts.empty()) return;
    int lang = language();
    if (lang < 0 || static_cast<size_t>(lang) >= texts.size()) lang = 0;
    if (lang == shown_) return;
    if (auto* text = getComponent<bm::Text>()) text->text = texts[lang];
    shown_ = lang;
}
