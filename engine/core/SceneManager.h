#pragma once
// The build list (scenes by position and name) and scene loading.
//
// loadScene(): the current scene (all but the objects kept with dontDestroyOnLoad) is
// replaced at the end of the frame; called outside a frame it happens at once.
// loadSceneAsync(): the new scene is built in the background from the start of the next frame
// while the current one runs on: a builder that calls SlicedBuild::yield() is built one slice a
// frame, each at the start of a frame, so a long build never holds one frame for long. Once
// built (progress 0.9) it replaces the current scene at the end of the frame in which
// allowSceneActivation is true (progress 1, isDone). An immediate load builds it whole.
// An unknown name or index is logged and nothing happens.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SlicedBuild.h"

namespace bm {

class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int index_ = -1;
    float progress_ = 0.f;
    bool done_ = false;
    bool failed_ = false;
    std::unique_ptr<Scene> building_;  // while its builder runs in slices
    std::unique_ptr<SlicedBuild> slices_;
    std::unique_ptr<Scene> staged_;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Appends a scene to the build list; its position is its build index.
    int addToBuild(std::string name, SceneBuilder builder);
    int sceneCountInBuild() const { return static_cast<int>(build_.size()); }
    int indexOf(const std::string& name) const;  // -1 when absent
    std::string nameAt(int index) const;

    Scene& activeScene() const { return *active_; }
    Scene& persistentScene() const { return *persistent_; }
    // The scene new objects go to: the one being built, else the active one.
    Scene& targetScene() const;

    bool loadScene(const std::string& name);
    bool loadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);
    // Drops a background load that has not replaced the scene yet, with the scene it staged.
    void cancelAsync(const std::shared_ptr<AsyncLoad>& load);

    // Frame hooks (the engine calls them).
    void beginFrame();
    void endFrame();
    // Destroys every object of every scene with their callbacks (engine shutdown).
    void unloadAll();

    // Static shorthands on the running engine, for components.
    static bool load(const std::string& name);
    static bool load(int buildIndex);
    static std::shared_ptr<AsyncLoad> loadAsync(const std::string& name);
    static std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);
    static Scene& active();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::unique_ptr<Scene> build(int index);
    void runBuilder(int index, Scene& scene);
    // One more slice of a background load's build; stages the scene once it is whole.
    void buildSlice(AsyncLoad& op);
    // Forgets a background load: a build still under way is abandoned, a staged scene dropped.
    void drop(AsyncLoad& op);
    void activate(std::unique_ptr<Scene> scene);
    void unload(Scene& scene);
    bool checkIndex(int index, const std::string& what) const;

    Engine& engine_;
    std::vector<Entry> build_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    int pendingIndex_ = -1;
    std::vector<std::shared_ptr<AsyncLoad>> async_;
};

}  // namespace bm
