/*
 * Each frame, puts the current item's name in the menu language into the Text beside it.
 */
#include "content/frontend/ItemNameText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frontend/MenuText.h"

namespace content::menu {

void ItemNameText::update() {
    const catalogue::Words* name = currentName ? currentName() : nullptr;
    if (!name || name->empty()) return;
    const std::string& shown = MenuText::inLanguage(*name);
    // Writes only when the text differs.
    if (auto* t = getComponent<bm::Text>(); t && t->text != shown) t->text = shown;
}

}  // namespace content::menu
