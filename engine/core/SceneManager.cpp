/*
 * Builds scenes from registered builder functions and swaps them in for the active one. An
 * immediate load inside a frame is only recorded, and endFrame() carries it out. A background load
 * moves through its AsyncLoad: beginFrame() advances the builder, the finished scene is staged,
 * and endFrame() activates it once allowed. Both routes end in activate(), which unloads the old
 * scene before the new one goes live. While a builder runs, building_ points at its scene so that
 * new objects land there, and it is put back afterwards.
 */
#include "engine/core/SceneManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace bm {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(new Scene(engine, "", -1)),
      persistent_(new Scene(engine, "DontDestroyOnLoad", -1)) {
    // These two scenes have no builder to wait for, so they are live from the start. Their index
    // -1 matches no entry in the build list.
    active_->live_ = true;
    persistent_->live_ = true;
}

SceneManager::~SceneManager() {
    // Callers may still hold these loads through their shared_ptr, so their builds are ended here,
    // while the manager their builders use still exists.
    for (auto& op : async_) drop(*op);
}

int SceneManager::addToBuild(std::string name, SceneBuilder builder) {
    build_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(build_.size()) - 1;
}

int SceneManager::indexOf(const std::string& name) const {
    // With duplicate names the first one added wins; the later ones can be reached by index only.
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::nameAt(int index) const {
    return index >= 0 && index < sceneCountInBuild() ? build_[index].name : std::string();
}

Scene& SceneManager::targetScene() const {
    return building_ ? *building_ : *active_;
}

bool SceneManager::checkIndex(int index, const std::string& what) const {
    if (index >= 0 && index < sceneCountInBuild()) return true;
    Log::error("scene " + what + " is not in the build; nothing loaded");
    return false;
}

bool SceneManager::loadScene(const std::string& name) {
    const int index = indexOf(name);
    // An unknown name arrives as -1, which checkIndex() rejects and logs with the name in quotes.
    if (!checkIndex(index, "\"" + name + "\"")) return false;
    return loadScene(index);
}

bool SceneManager::loadScene(int buildIndex) {
    if (!checkIndex(buildIndex, "#" + std::to_string(buildIndex))) return false;
    if (engine_.inFrame()) {
        // A second call in the same frame overwrites the first, so the last request wins. True
        // means the request was accepted, not that the scene has changed.
        pendingIndex_ = buildIndex;  // replaced at the end of this frame
        return true;
    }
    activate(build(buildIndex));
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(const std::string& name) {
    const int index = indexOf(name);
    if (!checkIndex(index, "\"" + name + "\"")) {
        auto failed = std::make_shared<AsyncLoad>();
        // The caller gets an object rather than null, but it is not queued, so its progress stays
        // 0.
        failed->failed_ = true;
        return failed;
    }
    return loadSceneAsync(index);
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncLoad>();
    if (!checkIndex(buildIndex, "#" + std::to_string(buildIndex))) {
        op->failed_ = true;
        return op;
    }
    op->index_ = buildIndex;
    async_.push_back(op);
    return op;
}

void SceneManager::runBuilder(int index, Scene& scene) {
    try {
        // A builder that throws a std::exception is logged and its scene is still used with
        // whatever it had made. Other exceptions pass through to the caller.
        build_[index].builder(scene);
    } catch (const std::exception& e) {
        Log::error("building scene \"" + build_[index].name + "\" failed: " + e.what());
    }
}

std::unique_ptr<Scene> SceneManager::build(int index) {
    std::unique_ptr<Scene> scene(new Scene(engine_, build_[index].name, index));
    // Saved because builds can nest: outside a frame, a builder that calls loadScene() starts
    // another build in here.
    Scene* outer = building_;
    building_ = scene.get();
    runBuilder(index, *scene);
    building_ = outer;
    return scene;
}

void SceneManager::buildSlice(AsyncLoad& op) {
    // First slice: the scene must exist before the builder starts, since the lambda dereferences
    // op.building_. The lambda holds op by reference, which works because op owns slices_.
    if (!op.building_) {
        op.building_.reset(new Scene(engine_, build_[op.index_].name, op.index_));
        op.slices_ = std::make_unique<SlicedBuild>([this, &op] { runBuilder(op.index_, *op.building_); });
    }
    // Between slices the running scene gets the objects it makes, as ever.
    Scene* outer = building_;
    building_ = op.building_.get();
    bool whole = true;
    try {
        // Runs the builder up to its next yield or its end; true means the build is complete.
        whole = op.slices_->resume();
    } catch (...) {
        building_ = outer;
        throw;
    }
    building_ = outer;
    if (!whole) return;
    // The finished build goes first, as its lambda refers to op.building_, which is emptied by the
    // move below. A set staged_ stops beginFrame() from building again.
    op.slices_.reset();
    op.staged_ = std::move(op.building_);
    op.progress_ = 0.9f;
    for (auto& s : engine_.systems_) s->sceneStaged(*op.staged_);
}

void SceneManager::drop(AsyncLoad& op) {
    if (op.slices_) {
        // Unwound into the scene it was building, which then goes with everything made so far.
        Scene* outer = building_;
        building_ = op.building_.get();
        // Must happen before op.building_ is freed: unwinding destroys the builder's locals, which
        // may refer to objects in that scene.
        op.slices_.reset();
        building_ = outer;
    }
    op.building_.reset();
    op.staged_.reset();
    // Whoever still holds the load keeps an empty one; done_ stays false.
    op.failed_ = true;
}

void SceneManager::unload(Scene& scene) {
    // Systems are told first, while the scene's objects still exist.
    for (auto& s : engine_.systems_) s->sceneUnloading(scene);
    // onDestroy handlers may create objects of their own; those go too.
    for (int round = 0; round < 8; ++round) {
        // Read afresh each round to catch objects made by the last one. The limit of 8 ends the
        // loop even if handlers keep creating objects; what remains is freed by the clear() below.
        auto roots = scene.rootObjects();
        if (roots.empty()) break;
        // Held as Refs because destroying one root may destroy another in the list, whose Ref then
        // reads null and is skipped.
        std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
        for (auto& r : refs)
            if (GameObject* o = r.get()) Lifecycle::destroyObject(*o);
    }
    // Templates never went live: no callbacks to run.
    scene.objects_.clear();
}

void SceneManager::unloadAll() {
    // Background builds end before the scenes are emptied. Both scenes remain as empty objects, so
    // active_ and persistent_ never become null here.
    for (auto& op : async_) drop(*op);
    async_.clear();
    unload(*active_);
    unload(*persistent_);
}

void SceneManager::activate(std::unique_ptr<Scene> scene) {
    // active_ still names the old scene during its unload, so objects created by onDestroy
    // handlers join it and are swept up too.
    unload(*active_);
    active_ = std::move(scene);
    if (Trace::active())
        Trace::write({{"type", "scene"}, {"name", active_->name()}, {"index", active_->buildIndex()}});
    // Set before the refresh, which brings the objects made by the builder to life. The loop walks
    // a snapshot of the roots, so objects created by callbacks do not disturb it.
    active_->live_ = true;
    for (GameObject* root : active_->rootObjects()) Lifecycle::refresh(*root);
    keepFlaggedObjects(*active_);
    for (auto& s : engine_.systems_) s->sceneLoaded(*active_);
}

void SceneManager::beginFrame() {
    // Background loads build from the frame after they were asked for, a slice a frame, then
    // wait for permission to replace the running scene.
    for (auto& op : async_)
        if (!op->staged_ && !op->done_) buildSlice(*op);
}

void SceneManager::endFrame() {
    if (pendingIndex_ >= 0) {
        const int index = pendingIndex_;
        // Cleared before activate(), so a load requested by the new scene's callbacks is kept for
        // a later endFrame() instead of being wiped.
        pendingIndex_ = -1;
        // An immediate load wins over background loads still waiting.
        for (auto& op : async_) drop(*op);
        async_.clear();
        activate(build(index));
        return;
    }
    for (size_t i = 0; i < async_.size(); ++i) {
        // A copy of the shared_ptr keeps the load alive after erase() removes the list's own.
        // Erasing comes before activate(), whose callbacks may change async_. If several are
        // ready, the earliest request goes first.
        auto op = async_[i];
        if (op->staged_ && op->allowSceneActivation) {
            async_.erase(async_.begin() + static_cast<long>(i));
            activate(std::move(op->staged_));
            op->progress_ = 1.f;
            op->done_ = true;
            return;  // one scene change a frame
        }
    }
}

bool SceneManager::load(const std::string& name) {
    return Engine::current().scenes().loadScene(name);
}
bool SceneManager::load(int buildIndex) {
    return Engine::current().scenes().loadScene(buildIndex);
}
void SceneManager::cancelAsync(const std::shared_ptr<AsyncLoad>& load) {
    // A finished load has already handed over its scene, so there is nothing to drop. Cancelling
    // twice does no harm: the second call finds nothing left to free.
    if (!load || load->done_) return;
    std::erase(async_, load);
    drop(*load);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(const std::string& name) {
    return Engine::current().scenes().loadSceneAsync(name);
}
std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int buildIndex) {
    return Engine::current().scenes().loadSceneAsync(buildIndex);
}
Scene& SceneManager::active() {
    return Engine::current().scenes().activeScene();
}

}  // namespace bm
