/*
 * Owns a scene's objects in a vector where each object knows its own slot, so taking or releasing
 * one needs no search. Removal only empties the slot, which keeps the other indices valid until
 * compact() closes the gaps. Objects live on the heap, so references to them survive growth and
 * compaction of the vector.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"

namespace bm {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Objects still here at teardown get no callbacks; free children before parents so no
    // transform outlives its parent's bookkeeping.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) it->reset();
}

GameObject& Scene::createGameObject(std::string name) {
    GameObject& o = adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), *this, false)));
    // Runs after adopt(), once the object has its scene and slot. Templates skip this step.
    Lifecycle::refresh(o);
    return o;
}

GameObject& Scene::createTemplate(std::string name) {
    return adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), *this, true)));
}

GameObject& Scene::adopt(std::unique_ptr<GameObject> object) {
    GameObject& o = *object;
    o.scene_ = this;
    o.sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
    return o;
}

std::unique_ptr<GameObject> Scene::take(GameObject& object) {
    // The object keeps its old scene_ and slot until another scene adopts it.
    std::unique_ptr<GameObject> owned = std::move(objects_[object.sceneSlot_]);
    gaps_ = true;
    return owned;
}

void Scene::release(GameObject& object) {
    objects_[object.sceneSlot_].reset();
    gaps_ = true;
}

void Scene::compact() {
    if (!gaps_) return;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
    // Slots must match positions again: with A, empty, C, the object C moves from slot 2 to 1, and
    // a stale index would make release() free the wrong object.
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
    gaps_ = false;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    // Emptied slots are skipped, so this works before compact() has run. The result is a snapshot
    // and does not follow later changes.
    for (auto& o : objects_)
        if (o && !o->isTemplate() && !o->transform().parent()) out.push_back(o.get());
    return out;
}

}  // namespace bm
