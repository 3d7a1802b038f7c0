#pragma once
// The name of the item a shop screen shows, in the menu language: the screen writes the
// English name, this follows it (and a change of language) every frame. `currentName` says
// which name that is now; nothing (a screen gone, an index outside its list) leaves the text.
#include <functional>

#include "content/frontend/MenuCatalogue.h"
#include "engine/core/Behaviour.h"

namespace content::menu {

class ItemNameText : public bm::Behaviour {
public:
    std::function<const catalogue::Words*()> currentName;

    void update() override;
};

// Entry `i` of `list`, or none when `i` lies outside it.
template <class T>
const T* entryAt(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace content::menu
