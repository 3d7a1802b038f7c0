/*
 * Checks when an engine calls a behaviour's callbacks as scenes load, frames run, objects switch
 * on and off, and objects are destroyed. Tests describe a scene in a builder, load() registers it
 * and makes it live, and the test then steps the engine with frame() or run(). Recorder components
 * write their callbacks into the fixture's shared log, which is read back by object name with
 * of(). Pointers to objects are filled in by the builder, so they are valid once load() has
 * returned. The step counts rest on a fixed step of 0.02 s, as 50 steps in one second show.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/Recorder.h"

using namespace bm;
using bm::test::CallLog;
using bm::test::Recorder;
using Lines = std::vector<std::string>;

namespace {

constexpr double kDt = 1.0 / 60.0;

struct LifecycleTest : testing::Test {
    CallLog log;  // outlives the engine, whose teardown still reports onDisable/onDestroy
    Engine engine;

    // Sets the log after addComponent has returned. That is early enough inside a builder, because
    // the callbacks wait until the scene is live; on a live, active object awake would run before
    // the log is wired, which is why Spawner goes the long way round.
    Recorder& recorder(GameObject& o) {
        auto& r = o.addComponent<Recorder>();
        r.log = &log;
        return r;
    }
    // Builds a scene with the given builder and makes it live.
    void load(SceneBuilder builder) {
        // The current count gives each scene its own name: the first load in a test registers
        // "Test0", a second one "Test1".
        engine.scenes().addToBuild("Test" + std::to_string(engine.scenes().sceneCountInBuild()),
                                   std::move(builder));
        // The scene just added is last in the build list, so its index is the count less one: with
        // one scene registered, index 0.
        engine.scenes().loadScene(engine.scenes().sceneCountInBuild() - 1);
    }
};

// Spawns an object with a recorder during its own update.
class Spawner : public Behaviour {
public:
    CallLog* log = nullptr;
    // Limits each Spawner to one object. Without it the second frame would spawn again, and
    // another awake and onEnable would land in the log under the same name.
    bool spawned = false;
    void update() override {
        if (spawned) return;
        spawned = true;
        // Made inactive so the recorder is wired before it wakes.
        auto& o = GameObject::create("Spawned");
        o.setActive(false);
        o.addComponent<Recorder>().log = log;
        // Wakes the object inside this call, so awake and onEnable are logged while the spawner's
        // own update is still running.
        o.setActive(true);
    }
};

}  // namespace

TEST_F(LifecycleTest, SceneBuildDefersCallbacksUntilLive) {
    // Neither 42 nor the field's default of 0, so a failure tells an awake that never ran from one
    // that ran before the value was set.
    int seenValue = -1;
    struct Reader : Behaviour {
        int value = 0;
        int* seen = nullptr;
        void awake() override { *seen = value; }
    };
    load([&](Scene& s) {
        auto& a = s.createGameObject("A");
        recorder(a);
        auto& reader = a.addComponent<Reader>();
        reader.value = 42;  // set after addComponent, like a scene file
        reader.seen = &seenValue;
        // Checked inside the builder: the recorder is already attached, yet nothing has been
        // called.
        EXPECT_TRUE(log.lines.empty());
    });
    EXPECT_EQ(seenValue, 42);
    EXPECT_EQ(log.of("A"), (Lines{"awake", "onEnable"}));
    // Exactly one fixed step long, so fixedUpdate shows up once in the expected lines.
    engine.frame(0.02);
    // start() comes before the frame's first fixed step.
    EXPECT_EQ(log.of("A"), (Lines{"awake", "onEnable", "start", "fixedUpdate", "update", "lateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesAtFirstActivation) {
    GameObject* later = nullptr;
    load([&](Scene& s) {
        later = &s.createGameObject("Later");
        recorder(*later);
        later->setActive(false);
        auto& parent = s.createGameObject("Parent");
        parent.setActive(false);
        auto& child = s.createGameObject("Child");
        recorder(child);
        // The child stays active itself; the inactive parent alone keeps it asleep.
        child.transform().setParent(&parent.transform());
    });
    engine.frame(kDt);
    EXPECT_TRUE(log.lines.empty());

    later->setActive(true);  // at once, inside the call
    EXPECT_EQ(log.of("Later"), (Lines{"awake", "onEnable"}));
    later->setActive(false);
    later->setActive(true);
    // The second activation adds onEnable but no second awake.
    EXPECT_EQ(log.of("Later"), (Lines{"awake", "onEnable", "onDisable", "onEnable"}));
    engine.frame(kDt);
    // Index 4 is the first line after the four above: start waits for a frame even though the
    // object was enabled outside one.
    EXPECT_EQ(log.of("Later").at(4), "start");

    // A child of an inactive parent wakes with its parent.
    EXPECT_TRUE(log.of("Child").empty());
    GameObject::find("Parent");  // inactive objects are not found
    EXPECT_EQ(GameObject::find("Parent"), nullptr);
    // find() cannot reach the inactive parent, so the scene's own list is searched. Entries may be
    // null, hence the test before the name is read.
    for (auto& o : engine.scenes().activeScene().objects())
        if (o && o->name() == "Parent") o->setActive(true);
    EXPECT_EQ(log.of("Child"), (Lines{"awake", "onEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButDoesNotEnableOrStart) {
    Recorder* r = nullptr;
    load([&](Scene& s) {
        auto& a = s.createGameObject("A");
        r = &recorder(a);
        // Switched off while still building, before any callback could run, so onEnable is held
        // back but awake is not.
        r->setEnabled(false);
    });
    engine.frame(kDt);
    EXPECT_EQ(log.of("A"), (Lines{"awake"}));
    r->setEnabled(true);
    // Two frames of 1/60 s make 0.033 s, enough for one 0.02 s step. The first frame alone is too
    // short, so fixedUpdate appears once and after start.
    engine.frame(kDt);
    EXPECT_EQ(log.of("A"), (Lines{"awake", "onEnable", "start", "fixedUpdate", "update", "lateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    load([&](Scene& s) {
        auto& sp = s.createGameObject("Spawner").addComponent<Spawner>();
        sp.log = &log;
    });
    engine.frame(kDt);
    // Created and awake at once, but neither started nor updated in the frame it was made.
    EXPECT_EQ(log.of("Spawned"), (Lines{"awake", "onEnable"}));
    // Emptied so that the next check sees the second frame's lines alone.
    log.clear();
    engine.frame(kDt);
    // Started before the next frame's fixed step, so its physics callbacks find it ready.
    EXPECT_EQ(log.of("Spawned"), (Lines{"start", "fixedUpdate", "update", "lateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    load([&](Scene& s) { recorder(s.createGameObject("A")); });
    auto fixedCount = [&] {
        // Held in a local so that begin and end below belong to the same list.
        auto l = log.of("A");
        return std::count(l.begin(), l.end(), "fixedUpdate");
    };
    engine.run(60, kDt);  // one second
    EXPECT_EQ(fixedCount(), 50);
    log.clear();
    // With scaled time standing still no fixed step falls due, however many frames run.
    Time::setTimeScale(0.f);
    engine.run(60, kDt);
    EXPECT_EQ(fixedCount(), 0);
    Time::setTimeScale(1.f);
    log.clear();
    // One second would need 50 steps of 0.02 s; the limit cuts that to 8.
    engine.frame(1.0);  // a long hitch runs at most 8 steps
    EXPECT_EQ(fixedCount(), 8);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    GameObject* doomed = nullptr;
    struct Killer : Behaviour {
        Ref<GameObject> target;
        bool seenAfter = false;
        void update() override {
            if (!target) return;
            destroy(*target);
            seenAfter = static_cast<bool>(target);  // still there until the end of the frame
        }
    };
    Killer* killer = nullptr;
    load([&](Scene& s) {
        doomed = &s.createGameObject("Doomed");
        recorder(*doomed);
        auto& child = s.createGameObject("DoomedChild");
        recorder(child);
        child.transform().setParent(&doomed->transform());
        killer = &s.createGameObject("Killer").addComponent<Killer>();
        killer->target = doomed;
    });
    // A Ref turns false once its object is gone. The raw pointer would dangle after the frame, so
    // the checks go through this, find() and the log.
    Ref<GameObject> watch = doomed;
    engine.frame(kDt);
    EXPECT_TRUE(killer->seenAfter);
    EXPECT_FALSE(watch);
    // The child was never passed to destroy(); it goes because its parent does.
    EXPECT_EQ(GameObject::find("DoomedChild"), nullptr);
    const Lines d = log.of("Doomed");
    // The last two lines are compared because the frame's update lines before them do not matter
    // here.
    EXPECT_EQ(Lines(d.end() - 2, d.end()), (Lines{"onDisable", "onDestroy"}));
    EXPECT_EQ(log.of("DoomedChild").back(), "onDestroy");
}

// Outside a frame destroy() acts at once, as DestroyComponentOnly shows. A request made while a
// load is waking objects is the exception and is held until the next frame ends.
TEST_F(LifecycleTest, SelfDestroyInAwakeDuringALoadOutsideAFrameWaitsForTheFrame) {
    // A second copy of a one-per-process object removes itself as it wakes; the load around
    // it must not run on into a freed object.
    struct SelfDestroyer : Behaviour {
        void awake() override { destroy(gameObject()); }
    };
    load([&](Scene& s) {
        auto& o = s.createGameObject("Copy");
        recorder(o);
        o.addComponent<SelfDestroyer>();
        // Created after the copy, so its awake and onEnable show that the load carried on past the
        // object that asked to go.
        recorder(s.createGameObject("After"));
    });
    EXPECT_NE(GameObject::find("Copy"), nullptr);
    EXPECT_EQ(log.of("After"), (Lines{"awake", "onEnable"}));
    engine.frame(kDt);
    EXPECT_EQ(GameObject::find("Copy"), nullptr);
    EXPECT_EQ(log.of("Copy").back(), "onDestroy");
}

TEST_F(LifecycleTest, DestroyFromAFixedStepTakesEffectAtEndOfThatFrame) {
    // The fixed-step clock runs ahead of the frame's clock inside the steps; the end of the
    // frame must still count a destruction asked for there as due.
    struct Killer : Behaviour {
        Ref<GameObject> target;
        void fixedUpdate() override {
            // The target lives until the frame ends, so with three steps in one frame the same
            // object is asked to go three times. Repeated requests have to be harmless.
            if (target) destroy(*target);
        }
    };
    GameObject* doomed = nullptr;
    load([&](Scene& s) {
        doomed = &s.createGameObject("Doomed");
        s.createGameObject("Killer").addComponent<Killer>().target = doomed;
    });
    engine.frame(kDt);  // starts the killer
    Ref<GameObject> watch = doomed;
    // The 1/60 s left from the first frame plus 0.06 s is about 0.077 s, which holds three steps
    // of 0.02 s.
    engine.frame(0.06);  // three fixed steps
    EXPECT_FALSE(watch);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    GameObject* o = nullptr;
    load([&](Scene& s) { o = &s.createGameObject("O"); });
    Ref<GameObject> ref = o;
    engine.frame(kDt);
    destroy(*o, 1.f);
    // 30 frames are 0.5 s, short of the 1 s delay. The 40 below bring it to about 1.17 s, past it.
    engine.run(30, kDt);
    EXPECT_TRUE(ref);
    engine.run(40, kDt);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyComponentOnly) {
    Recorder* r = nullptr;
    GameObject* o = nullptr;
    load([&](Scene& s) {
        o = &s.createGameObject("O");
        r = &recorder(*o);
    });
    engine.frame(kDt);
    // From here r points to a removed component, so the checks ask the object and the log instead.
    destroy(*r);
    EXPECT_EQ(o->getComponent<Recorder>(), nullptr);  // outside a frame: at once
    EXPECT_EQ(log.of("O").back(), "onDestroy");
    EXPECT_NE(GameObject::find("O"), nullptr);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedOnceAndFrameGoesOn) {
    struct Thrower : Behaviour {
        // Never assigned. Using it through -> throws, and the engine has to catch that inside the
        // frame.
        Ref<GameObject> missing;
        void update() override { missing->setActive(false); }  // null reference
    };
    std::vector<std::string> errors;
    const int id = Log::addListener([&](LogLevel l, const std::string& t) {
        if (l == LogLevel::Error) errors.push_back(t);
    });
    // Keeps the expected error out of the test output. The listener still receives it, and echo is
    // switched back on after the run.
    Log::setEcho(false);
    load([&](Scene& s) {
        s.createGameObject("T").addComponent<Thrower>();
        recorder(s.createGameObject("After"));
    });
    engine.run(3, kDt);
    Log::setEcho(true);
    // The listener holds a reference to the local errors list, so it must go before the test
    // returns.
    Log::removeListener(id);
    EXPECT_EQ(errors.size(), 1u);
    auto l = log.of("After");
    // One update for each of the three frames: the throwing object, created earlier, does not cut
    // short the updates of the others.
    EXPECT_EQ(std::count(l.begin(), l.end(), "update"), 3);
}

TEST_F(LifecycleTest, FindByNameTagAndType) {
    load([&](Scene& s) {
        auto& a = s.createGameObject("Hero");
        a.setTag("Player");
        recorder(a);
        auto& b = s.createGameObject("Pivot");
        b.transform().setParent(&a.transform());
        auto& hidden = s.createGameObject("Hidden");
        hidden.setTag("Player");
        hidden.setActive(false);
    });
    ASSERT_NE(GameObject::find("Hero"), nullptr);
    EXPECT_EQ(GameObject::find("Hero/Pivot")->name(), "Pivot");
    // Two objects carry the tag, but the hidden one is inactive and is left out.
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Player").size(), 1u);
    EXPECT_NE(findObjectOfType<Recorder>(), nullptr);
    // Passing true brings in inactive objects: one Transform each for Hero, Pivot and Hidden.
    EXPECT_EQ(findObjectsOfType<Transform>(true).size(), 3u);
}

TEST_F(LifecycleTest, MessagesReachRegisteredHandlers) {
    struct Damage {
        int amount;
    };
    struct Health : Behaviour {
        int hp = 100;
        int pings = 0;
        // Handlers are tied to message names in the constructor, so they are in place as soon as
        // addComponent returns. A handler takes either one payload or nothing.
        Health() {
            onMessage("ApplyDamage", &Health::applyDamage);
            onMessage("Ping", &Health::ping);
        }
        void applyDamage(const Damage& d) { hp -= d.amount; }
        void ping() { ++pings; }
    };
    Health* h = nullptr;
    GameObject* o = nullptr;
    load([&](Scene& s) {
        o = &s.createGameObject("Enemy");
        h = &o->addComponent<Health>();
    });
    // The result is the number of handlers that took the message; the payload of 30 brings hp from
    // 100 to 70.
    EXPECT_EQ(o->sendMessage("ApplyDamage", Damage{30}), 1);
    EXPECT_EQ(h->hp, 70);
    EXPECT_EQ(o->sendMessage("Nobody"), 0);  // no receiver is fine
    Log::setEcho(false);
    EXPECT_EQ(o->sendMessage("ApplyDamage", 5), 0);  // wrong payload type: skipped
    Log::setEcho(true);
    EXPECT_EQ(h->hp, 70);
    o->sendMessage("Ping");
    EXPECT_EQ(h->pings, 1);
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesSceneChange) {
    engine.scenes().addToBuild("One", [&](Scene& s) {
        auto& keep = s.createGameObject("Keep");
        recorder(keep);
        dontDestroyOnLoad(keep);
        recorder(s.createGameObject("Local"));
    });
    engine.scenes().addToBuild("Two", [&](Scene& s) { s.createGameObject("Other"); });
    engine.scenes().loadScene("One");
    engine.frame(kDt);
    // Called outside a frame, so the change is complete on return and the checks need no further
    // frame.
    engine.scenes().loadScene("Two");
    EXPECT_NE(GameObject::find("Keep"), nullptr);
    EXPECT_EQ(GameObject::find("Local"), nullptr);
    // Readable after the object has gone because the lines live in the fixture's log, not in the
    // recorder.
    EXPECT_EQ(log.of("Local").back(), "onDestroy");
    EXPECT_EQ(engine.scenes().activeScene().name(), "Two");
}
