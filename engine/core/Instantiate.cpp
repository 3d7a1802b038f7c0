// instantiate() and dontDestroyOnLoad(): copying trees and moving them between scenes.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RefRemap.h"
#include "engine/core/Scene.h"

namespace bm {

// Copies object trees and moves whole trees between scenes. A copy is built in passes: copyTree
// clones every object while recording original and copy pairs in one RefRemap, the references are
// then remapped, and name, parent and pose follow before the final Lifecycle::refresh. Both public
// instantiate() overloads feed that one path. dontDestroyOnLoad() moves a root at once if its
// scene is live; otherwise it sets a flag that keepFlaggedObjects() later reads and clears.
class Instantiator {
public:
    static GameObject& copyTree(const GameObject& original, Scene& target, RefRemap& remap) {
        GameObject& copy =
            target.adopt(std::unique_ptr<GameObject>(new GameObject(original.name(), target, false)));
        copy.tag_ = original.tag_;
        copy.layer_ = original.layer_;
        copy.activeSelf_ = original.activeSelf_;
        const Transform& ot = original.transform();
        copy.transform().setLocalPosition(ot.localPosition());
        copy.transform().setLocalRotation(ot.localRotation());
        copy.transform().setLocalScale(ot.localScale());
        remap.map(&original, &copy);
        remap.map(&ot, &copy.transform());
        // Starts at 1 because the constructor has already made the copy's Transform in slot 0, and
        // its values were copied above.
        for (size_t i = 1; i < original.components_.size(); ++i) {
            const Component& c = *original.components_[i];
            if (!c.cloner_) {
                Log::error("a component of " + original.name() + " cannot be copied; the copy lacks it");
                continue;
            }
            std::unique_ptr<Component> cc = c.cloner_(c);
            // Wired by hand instead of through attach(), which could activate a behaviour before
            // its references are remapped. Keeping the cloner lets the copy be copied in turn.
            cc->owner_ = &copy;
            cc->cloner_ = c.cloner_;
            remap.map(&c, cc.get());
            copy.components_.push_back(std::move(cc));
        }
        for (Transform* child : ot.children()) {
            GameObject& childCopy = copyTree(child->gameObject(), target, remap);
            childCopy.transform().setParent(&copy.transform(), false);
        }
        return copy;
    }

    static GameObject& instantiate(const GameObject& original, Transform* parent, const Vec3* position,
                                   const Quat* rotation) {
        Engine& engine = Engine::current();
        // A parent decides the scene, so a copy made under a persistent object is persistent too.
        Scene& target = parent ? *parent->gameObject().scene() : engine.scenes().targetScene();
        GameObject* root;
        {
            RefRemap remap;
            root = &copyTree(original, target, remap);
            // Runs only after the whole tree exists: a component on the first child may refer to
            // the second, which has no copy yet when the first is cloned.
            remap.remap();
        }
        root->setName(original.name() + "(Clone)");
        // Parented only now, so an object copied under itself does not meet its own copy while
        // copyTree walks its children.
        if (parent) root->transform().setParent(parent, false);
        if (position) root->transform().setPosition(*position);
        if (rotation) root->transform().setRotation(*rotation);
        // Comes last, so the callbacks it runs see the final name, parent and pose.
        Lifecycle::refresh(*root);
        return *root;
    }

    static void moveTree(GameObject& o, Scene& to) {
        Scene& from = *o.scene_;
        std::unique_ptr<GameObject> owned = from.take(o);
        to.adopt(std::move(owned));
        // Scenes own each object separately, so the children must be handed over one by one; the
        // parent links are left as they are.
        for (Transform* c : o.transform().children()) moveTree(c->gameObject(), to);
    }
};

GameObject& instantiate(const GameObject& original, Transform* parent) {
    return Instantiator::instantiate(original, parent, nullptr, nullptr);
}

GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    return Instantiator::instantiate(original, parent, &position, &rotation);
}

void dontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root != &object)
        Log::warning("dontDestroyOnLoad works on root objects; keeping the root of " + object.name());
    Scene& persistent = Engine::current().scenes().persistentScene();
    if (root.scene() == &persistent || root.isTemplate()) return;
    if (!root.scene()->live()) {
        // Asked by a scene builder: the object wakes with its scene, then moves.
        root.keepOnLoad_ = true;
        return;
    }
    Instantiator::moveTree(root, persistent);
}

void keepFlaggedObjects(Scene& scene) {
    Scene& persistent = Engine::current().scenes().persistentScene();
    for (GameObject* root : scene.rootObjects())
        if (root->keepOnLoad_) {
            root->keepOnLoad_ = false;
            Instantiator::moveTree(*root, persistent);
        }
}

}  // namespace bm
