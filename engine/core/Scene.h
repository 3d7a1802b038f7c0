#pragma once
// A scene: the objects built by one scene builder. The engine keeps the active scene, a
// persistent scene for objects kept across loads, and at most one scene being loaded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace bm {

class Engine;

class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // False while the builder runs: objects exist but get no callbacks until the scene goes
    // live, so builders can set fields after addComponent() like a scene file would.
    bool live() const { return live_; }

    GameObject& createGameObject(std::string name = "GameObject");
    // A template ("prefab"): owned by this scene, never active, copied by instantiate().
    GameObject& createTemplate(std::string name);

    std::vector<GameObject*> rootObjects() const;
    // Every object of the scene in creation order, templates included. May hold empty slots
    // while objects are being destroyed.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class Engine;
    friend class SceneManager;
    friend class GameObject;
    friend class Lifecycle;
    friend class Instantiator;

    Scene(Engine& engine, std::string name, int buildIndex);
    GameObject& adopt(std::unique_ptr<GameObject> object);
    // Frees the object now and leaves an empty slot; compact() closes the gaps.
    void release(GameObject& object);
    // Hands the object over (to another scene) and leaves an empty slot.
    std::unique_ptr<GameObject> take(GameObject& object);
    void compact();

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    bool live_ = false;
    bool gaps_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace bm
