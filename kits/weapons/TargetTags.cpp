/*
 * Both functions climb from an object through its parents, so a hit on a child's collider leads to
 * the tagged object or the owner above it.
 */
#include "kits/weapons/TargetTags.h"

#include <algorithm>

namespace bm::weaponkit {

GameObject* taggedTarget(GameObject& object, const std::vector<std::string>& tags) {
    if (tags.empty()) return &object.transform().root().gameObject();
    for (Transform* t = &object.transform(); t; t = t->parent())
        if (std::find(tags.begin(), tags.end(), t->gameObject().tag()) != tags.end()) return &t->gameObject();
    return nullptr;
}

bool isPartOf(const GameObject& object, const GameObject* owner) {
    // Without an owner nothing is excluded, so such a shot can hit anything.
    if (!owner) return false;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == owner) return true;
    return false;
}

}  // namespace bm::weaponkit
