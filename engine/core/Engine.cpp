#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <stdexcept>

#include "engine/core/EngineStartReset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace bm {
namespace {
Engine* currentEngine = nullptr;
// Components' exceptions already logged, by component and phase.
std::set<std::pair<uint64_t, std::string>> loggedExceptions;
const bool loggedExceptionsReset = resetAtEngineStart([] { loggedExceptions.clear(); });
}  // namespace

Engine::Engine() : previous_(currentEngine) {
    // A new run: the process-wide state of the last one goes (an engine made inside a running
    // one shares the run).
    if (!previous_) resetProcessStatics();
    currentEngine = this;
    Trace::setClockSource([this](long long& frame, double& t) {
        frame = clock_.frameCount();
        t = clock_.realtimeSinceStartup();
    });
}

Engine::~Engine() {
    scenes_.unloadAll();
    systemCache_.clear();
    systems_.clear();
    currentEngine = previous_;
    if (previous_) {
        Engine* p = previous_;
        Trace::setClockSource([p](long long& frame, double& t) {
            frame = p->clock_.frameCount();
            t = p->clock_.realtimeSinceStartup();
        });
    } else {
        Trace::setClockSource({});
    }
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

Engine* Engine::tryCurrent() {
    return currentEngine;
}

void Engine::reportException(Behaviour& b, const char* phase, const char* what) {
    if (loggedExceptions.insert({b.instanceId(), phase}).second)
        Log::error(std::string("exception in ") + phase + " of a component of " +
                   (b.owner_ ? b.gameObject().name() : std::string("?")) + ": " + what);
}

void Engine::guarded(Behaviour& b, const char* phase, const std::function<void()>& fn) {
    // While a callback runs, the caller still holds the behaviour and its object: a destroy()
    // from inside must wait (see queueDestroy).
    struct Depth {
        Engine* engine = tryCurrent();
        Depth() {
            if (engine) ++engine->callbackDepth_;
        }
        ~Depth() {
            if (engine) --engine->callbackDepth_;
        }
    } depth;
    try {
        fn();
    } catch (const std::exception& e) {
        reportException(b, phase, e.what());
    }
}

void Engine::forEachBehaviour(GameObject& object, const std::function<void(Behaviour&)>& fn,
                              const char* phase) {
    std::vector<Ref<Behaviour>> list;
    list.reserve(object.components().size());
    for (auto& c : object.components())
        if (Behaviour* b = c->asBehaviour()) list.emplace_back(b);
    for (auto& r : list)
        // Like update(), these callbacks wait until the behaviour has started.
        if (Behaviour* b = r.get(); b && b->runnable_ && b->started_) guarded(*b, phase, [&] { fn(*b); });
}

size_t Engine::nextSystemTypeIndex() {
    static std::atomic<size_t> next{0};
    return next++;
}

void Engine::insertSystem(std::unique_ptr<EngineSystem> system, SystemSlot slot) {
    systemCache_.clear();
    system->slot_ = slot;
    const auto after =
        std::find_if(systems_.begin(), systems_.end(), [slot](const auto& s) { return s->slot() > slot; });
    systems_.insert(after, std::move(system));
}

void Engine::registerBehaviour(Behaviour& b) {
    b.slot_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(&b);
    for (int p = 0; p < kPhaseCount; ++p) {
        b.phaseSlot_[p] = static_cast<int>(phases_[p].size());
        phases_[p].push_back({&b, 0});
    }
    syncSlot(b);
}

void Engine::unregisterBehaviour(Behaviour& b) {
    if (b.slot_ >= 0 && b.slot_ < static_cast<int>(behaviours_.size()) && behaviours_[b.slot_] == &b) {
        behaviours_[b.slot_] = nullptr;
        ++nullSlots_;
    }
    b.slot_ = -1;
    for (int p = 0; p < kPhaseCount; ++p) dropFromPhase(b, p);
    std::erase(startQueue_, &b);
}

void Engine::dropFromPhase(Behaviour& b, int phase) {
    const int i = b.phaseSlot_[phase];
    b.phaseSlot_[phase] = -1;
    if (i < 0 || i >= static_cast<int>(phases_[phase].size()) || phases_[phase][i].behaviour != &b) return;
    phases_[phase][i] = {nullptr, 0};
    ++phaseNulls_[phase];
}

void Engine::syncSlot(Behaviour& b) {
    const auto flags =
        static_cast<unsigned char>((b.runnable_ ? kRunnable : 0) | (b.started_ ? kStarted : 0));
    for (int p = 0; p < kPhaseCount; ++p) {
        const int i = b.phaseSlot_[p];
        if (i >= 0 && i < static_cast<int>(phases_[p].size()) && phases_[p][i].behaviour == &b)
            phases_[p][i].flags = flags;
    }
}

void Engine::skipPhase(Behaviour& b, unsigned char skipBit) {
    if (skipBit == Behaviour::kSkipFixedUpdate) dropFromPhase(b, kFixedPhase);
    if (skipBit == Behaviour::kSkipUpdate) dropFromPhase(b, kUpdatePhase);
    if (skipBit == Behaviour::kSkipLateUpdate) dropFromPhase(b, kLatePhase);
}

size_t Engine::behaviourCount() const {
    return behaviours_.size() - nullSlots_;
}

void Engine::compactPhase(int phase) {
    if (phaseNulls_[phase] == 0) return;
    auto& list = phases_[phase];
    std::erase_if(list, [](const Slot& s) { return s.behaviour == nullptr; });
    for (size_t i = 0; i < list.size(); ++i) list[i].behaviour->phaseSlot_[phase] = static_cast<int>(i);
    phaseNulls_[phase] = 0;
}

void Engine::compactBehaviours() {
    for (int p = 0; p < kPhaseCount; ++p) compactPhase(p);
    if (nullSlots_ == 0) return;
    std::erase(behaviours_, nullptr);
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = static_cast<int>(i);
    nullSlots_ = 0;
}

void Engine::queueStart(Behaviour& b) {
    if (b.startQueued_ || b.started_) return;
    b.startQueued_ = true;
    startQueue_.push_back(&b);
}

void Engine::runStarts() {
    // Behaviours queued while starting (created in a start()) start in the next frame.
    std::vector<Behaviour*> queue;
    queue.swap(startQueue_);
    std::vector<Ref<Behaviour>> refs(queue.begin(), queue.end());
    for (auto& r : refs) {
        Behaviour* b = r.get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->runnable_) continue;  // onEnable queues it again later
        b->started_ = true;
        syncSlot(*b);
        guarded(*b, "start", [&] { b->start(); });
    }
}

template <class Fn>
void Engine::dispatch(int phase, const char* name, Fn&& call) {
    // Index loop over a list that may grow during the pass: behaviours added meanwhile have
    // not started and are skipped by the flags; removals only null a slot.
    constexpr unsigned char want = kRunnable | kStarted;
    auto& list = phases_[phase];
    for (size_t i = 0; i < list.size(); ++i) {
        const Slot slot = list[i];
        if (slot.flags != want) continue;
        Behaviour* b = slot.behaviour;
        try {
            call(*b);
        } catch (const std::exception& e) {
            reportException(*b, name, e.what());
        }
    }
}

void Engine::frame(double dt) {
    inFrame_ = true;
    Engine* saved = currentEngine;
    currentEngine = this;
    const int steps = clock_.beginFrame(dt);

    // 1. input
    for (auto& s : systems_) s->feedInput(input_);
    input_.latch();
    for (auto& s : systems_) s->beginFrame();
    scenes_.beginFrame();

    // 2. fixed steps; what was made since the last update pass starts first, so its first
    // fixedUpdate and physics callbacks come after its start()
    runStarts();
    for (int i = 0; i < steps; ++i) {
        clock_.beginFixedStep();
        dispatch(kFixedPhase, "fixedUpdate", [](Behaviour& b) { b.fixedUpdate(); });
        for (auto& s : systems_) s->fixedStep(Clock::kFixedDeltaTime);
        clock_.endFixedStep();
    }

    // 3. start, update
    runStarts();
    dispatch(kUpdatePhase, "update", [](Behaviour& b) { b.update(); });

    // 4. scheduled calls, sequences
    scheduler_.runDue();
    sequences_.resumeDue();

    // 5. animation
    for (auto& s : systems_) s->animate(clock_.deltaTime());

    // 6. late update
    dispatch(kLatePhase, "lateUpdate", [](Behaviour& b) { b.lateUpdate(); });

    // 7. render, end of frame
    for (auto& s : systems_) s->render();
    sequences_.resumeEndOfFrame();
    flushDestroyed();
    scenes_.endFrame();
    for (auto& s : systems_) s->endFrame();
    compactBehaviours();
    clock_.endFrame();
    currentEngine = saved;
    inFrame_ = false;
}

void Engine::run(int frames, double dt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) frame(dt);
}

void Engine::queueDestroy(GameObject* object, Component* component, double delay) {
    // Measured on the frame's clock, which the end of the frame reads: inside a fixed step
    // time() is the step's clock, ahead of the frame's, and would push the removal a frame on.
    destroyQueue_.push_back({Ref<GameObject>(object), Ref<Component>(component), clock_.frameTime() + delay});
    // Outside a frame a destroy takes effect at once, unless it comes from a callback (an
    // awake() during a scene load): then at the end of the next frame.
    if (!inFrame_ && callbackDepth_ == 0 && delay <= 0) flushDestroyed();
}

void Engine::flushDestroyed() {
    const double now = clock_.time() + 1e-9;
    // Destruction callbacks may destroy more; keep going until nothing due is left.
    for (int round = 0; round < 16; ++round) {
        std::vector<PendingDestroy> due;
        for (auto it = destroyQueue_.begin(); it != destroyQueue_.end();) {
            if (it->due <= now) {
                due.push_back(std::move(*it));
                it = destroyQueue_.erase(it);
            } else {
                ++it;
            }
        }
        if (due.empty()) break;
        for (auto& d : due) {
            if (Component* c = d.component.get()) Lifecycle::destroyComponent(*c);
            if (GameObject* o = d.object.get()) Lifecycle::destroyObject(*o);
        }
    }
    std::erase_if(destroyQueue_, [](const PendingDestroy& d) { return !d.object && !d.component; });
    scenes_.activeScene().compact();
    scenes_.persistentScene().compact();
}

void Engine::notifyPause(bool paused) {
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->runnable_)
            guarded(*b, "onApplicationPause", [&] { b->onApplicationPause(paused); });
}

void Engine::notifyFocus(bool focused) {
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->runnable_)
            guarded(*b, "onApplicationFocus", [&] { b->onApplicationFocus(focused); });
}

void Engine::notifyQuit() {
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->runnable_)
            guarded(*b, "onApplicationQuit", [&] { b->onApplicationQuit(); });
}

}  // namespace bm
