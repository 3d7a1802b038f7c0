#pragma once
// What the attract demo's legs look for in the running scene: an object by its name, shown
// (active in the hierarchy); the first such when several share the name.
namespace bm {
class GameObject;
}

namespace content {

bm::GameObject* shownNamed(const char* name);

}  // namespace content
