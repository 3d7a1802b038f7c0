#pragma once
// The engine: scenes, objects and the frame loop. One engine runs at a time; components reach
// it through the static facades (Time, SceneManager, Prefs, ...), which read Engine::current().
//
// One call of frame(dt):
//   1. systems' feedInput() (the script player), input is latched (RawInput), systems'
//      beginFrame();
//   2. start() of behaviours not yet started; fixed steps: for each whole 0.02 s of scaled time
//      (at most 8): every fixedUpdate(), then systems' fixedStep() (physics steps, then trigger
//      and collision callbacks);
//   3. start() of behaviours made or enabled since, then every update();
//   4. scheduled calls that are due, then timed sequences that are due;
//   5. systems' animate() (animators advance, onAnimatorMove, onAnimatorIK);
//   6. every lateUpdate();
//   7. systems' render(); end-of-frame waits resume; destroyed objects are removed; a pending
//      scene load happens; systems' endFrame().
// In each phase the systems run in the order of the frame's system table (SystemSlot.h).
// Exceptions thrown by a callback are caught, logged once per component and phase, and the
// frame goes on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/SystemSlot.h"
#include "engine/input/RawInput.h"

namespace bm {

// A system takes part in the frame's phases. Each class names its row of the frame's system
// table (SystemSlot.h) as `static constexpr SystemSlot kSlot`.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    SystemSlot slot() const { return slot_; }
    // Before input is latched: sources that are not the platform (the script) add events.
    virtual void feedInput(RawInput& /*input*/) {}
    virtual void beginFrame() {}
    virtual void fixedStep(double /*dt*/) {}
    virtual void animate(double /*dt*/) {}
    virtual void render() {}
    virtual void endFrame() {}
    // A background load has built a scene that is not live yet (it may never be: a load can
    // be dropped); work the scene will need can start on it now.
    virtual void sceneStaged(Scene& /*scene*/) {}
    // After a scene has gone live (its awake/onEnable calls done).
    virtual void sceneLoaded(Scene& /*scene*/) {}
    // Before the objects of a scene are destroyed by a load.
    virtual void sceneUnloading(Scene& /*scene*/) {}

private:
    friend class Engine;
    SystemSlot slot_ = SystemSlot::Observers;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; throws std::logic_error when there is none.
    static Engine& current();
    static Engine* tryCurrent();

    void frame(double dt);
    // Runs `frames` frames of `dt` seconds (tests and the headless loop).
    void run(int frames, double dt);
    bool inFrame() const { return inFrame_; }

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    SceneManager& scenes() { return scenes_; }
    SequenceRunner& sequences() { return sequences_; }
    Scheduler& scheduler() { return scheduler_; }
    RawInput& input() { return input_; }

    // Adds a system in its row of the frame's system table (SystemSlot.h): after the systems
    // of its own and earlier rows, before those of later rows.
    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        static_assert(
            requires { T::kSlot; },
            "an engine system names its row of the frame's system table: "
            "static constexpr SystemSlot kSlot (engine/core/SystemSlot.h)");
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        insertSystem(std::move(s), T::kSlot);
        return ref;
    }
    // The first system that is a T, or null. Components ask for their system on every query
    // (a shot sweeping its path, a renderer switched on), so the answer is kept per type and
    // found again by index; adding a system forgets every answer.
    template <class T>
    T* system() const {
        const size_t type = systemTypeIndex<T>();
        if (type < systemCache_.size() && systemCache_[type].known)
            return static_cast<T*>(systemCache_[type].system);
        T* found = nullptr;
        for (auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        if (type >= systemCache_.size()) systemCache_.resize(type + 1);
        systemCache_[type] = {true, found};
        return found;
    }
    const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return systems_; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Takes a quit request back (a tool that starts the game again instead of ending the run).
    void cancelQuit() { quitRequested_ = false; }

    // Application notifications, passed to every active behaviour.
    void notifyPause(bool paused);
    void notifyFocus(bool focused);
    void notifyQuit();

    // Calls fn on every running behaviour of the object that has started, guarding it like a
    // frame callback (physics and animator callbacks go through here).
    static void forEachBehaviour(GameObject& object, const std::function<void(Behaviour&)>& fn,
                                 const char* phase);
    // Runs a callback of one behaviour with the engine's exception guard.
    static void guarded(Behaviour& b, const char* phase, const std::function<void()>& fn);
    // Logs an exception that escaped a callback, once per component and phase.
    static void reportException(Behaviour& b, const char* phase, const char* what);

    size_t behaviourCount() const;

    // bm::destroy() lands here.
    void queueDestroy(GameObject* object, Component* component, double delay);

private:
    friend class Lifecycle;
    friend class SceneManager;
    friend class GameObject;
    friend class Behaviour;

    void insertSystem(std::unique_ptr<EngineSystem> system, SystemSlot slot);
    // A small number per type asked for through system<T>(), the same in every engine.
    static size_t nextSystemTypeIndex();
    template <class T>
    static size_t systemTypeIndex() {
        static const size_t index = nextSystemTypeIndex();
        return index;
    }
    void registerBehaviour(Behaviour& b);
    void unregisterBehaviour(Behaviour& b);
    void queueStart(Behaviour& b);
    void flushDestroyed();
    void runStarts();
    template <class Fn>
    void dispatch(int phase, const char* name, Fn&& call);
    void compactBehaviours();
    // Mirrors a behaviour's runnable/started flags into its phase slots.
    void syncSlot(Behaviour& b);
    // A behaviour's base update()/fixedUpdate()/lateUpdate() ran: it does not use that phase.
    void skipPhase(Behaviour& b, unsigned char skipBit);

    Clock clock_;
    SequenceRunner sequences_{clock_};
    Scheduler scheduler_{clock_};
    RawInput input_;
    SceneManager scenes_{*this};
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    struct CachedSystem {
        bool known = false;
        void* system = nullptr;  // the T* that system<T>() found (null: none)
    };
    mutable std::vector<CachedSystem> systemCache_;  // by systemTypeIndex<T>()

    // The frame's passes read these packed per-phase lists instead of touching every
    // behaviour: a slot mirrors the behaviour's flags, and a behaviour that turns out not to
    // override a phase leaves that phase's list.
    struct Slot {
        Behaviour* behaviour;
        unsigned char flags;  // kRunnable | kStarted
    };
    static constexpr unsigned char kRunnable = 1, kStarted = 2;
    enum Phase { kFixedPhase, kUpdatePhase, kLatePhase, kPhaseCount };
    void dropFromPhase(Behaviour& b, int phase);
    void compactPhase(int phase);

    std::vector<Behaviour*> behaviours_;  // creation order; null slots until compaction
    size_t nullSlots_ = 0;
    std::vector<Slot> phases_[kPhaseCount];
    size_t phaseNulls_[kPhaseCount] = {};
    std::vector<Behaviour*> startQueue_;
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };
    std::vector<PendingDestroy> destroyQueue_;
    bool inFrame_ = false;
    int callbackDepth_ = 0;  // lifecycle callbacks running through guarded()
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace bm
