/*
 * Finds an object by walking the active scene's list on each call, skipping empty slots; no match
 * gives null.
 */
#include "content/demo/DemoLookup.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace content {

bm::GameObject* shownNamed(const char* name) {
    for (auto& o : bm::SceneManager::active().objects())
        if (o && o->name() == std::string_view(name) && o->activeInHierarchy()) return o.get();
    return nullptr;
}

}  // namespace content
