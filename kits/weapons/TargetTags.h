#pragma once
// Who a weapon may hurt: its target tags name them. An object counts as tagged when it or one
// of its parents carries one of the tags (a collider on a car's door belongs to the car), and
// an empty list hurts every tag. The owner and its parts are never a target.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace bm::weaponkit {

// The nearest object from `object` upwards whose tag is in `tags` (with an empty list: the
// outermost object), or null.
GameObject* taggedTarget(GameObject& object, const std::vector<std::string>& tags);

// Whether `object` is `owner` or one of its children (at any depth).
bool isPartOf(const GameObject& object, const GameObject* owner);

}  // namespace bm::weaponkit
