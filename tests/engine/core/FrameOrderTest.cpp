// The whole order of one frame, as the game's rules rely on it: input, the fixed step with its
// physics callbacks, update, scheduled calls, sequences, animators with their callbacks,
// lateUpdate, rendering, end-of-frame waits, removal of destroyed objects, the frame's end.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/app/EngineSetup.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/Recorder.h"

using namespace bm;
using bm::test::CallLog;
using bm::test::FrameRecorder;
using bm::test::Recorder;
using Lines = std::vector<std::string>;

namespace {

// Destroys its target in update(), once asked.
struct Destroyer : Behaviour {
    GameObject* target = nullptr;
    void update() override {
        if (target) destroy(*target);
        target = nullptr;
    }
};

struct FrameOrderTest : testing::Test {
    CallLog log;
    Engine engine;
    Recorder* probe = nullptr;
    Recorder* doomed = nullptr;
    Destroyer* destroyer = nullptr;

    FrameOrderTest() {
        installEngineSystems(engine, {.navCacheFolder = "-"});
        engine.addSystem<FrameRecorder>(log);
        engine.scenes().addToBuild("FrameOrder", [this](Scene& s) {
            // An animated, kinematic trigger body resting in a crate: a trigger stay every step.
            GameObject& p = s.createGameObject("Probe");
            probe = &p.addComponent<Recorder>();
            probe->log = &log;
            auto controller = std::make_shared<AnimatorController>("Probe", LayerDef{.ikPass = true});
            auto clip = std::make_shared<AnimationClip>();
            clip->name = "Idle";
            clip->duration = 1.f;
            clip->loop = true;
            controller->addState("Idle", clip);
            p.addComponent<Animator>().setController(controller);
            p.addComponent<SphereCollider>().setIsTrigger(true);
            p.addComponent<Rigidbody>().setIsKinematic(true);
            s.createGameObject("Crate").addComponent<BoxCollider>().setSize(Vec3(2.f));

            GameObject& d = s.createGameObject("Doomed");
            doomed = &d.addComponent<Recorder>();
            doomed->log = &log;
            doomed->recordFrames = false;
            destroyer = &s.createGameObject("Destroyer").addComponent<Destroyer>();
        });
        engine.scenes().loadScene(0);
    }
};

TEST_F(FrameOrderTest, OneFrameRunsEveryPhaseInItsPlace) {
    probe->recordScheduledCalls();
    probe->recordSequences();
    engine.run(2, 0.02);  // started, trigger entered, scheduled call and waits under way
    log.clear();
    destroyer->target = &doomed->gameObject();

    engine.frame(0.02);  // exactly one fixed step

    EXPECT_EQ(log.lines, (Lines{
                             "frame.input",
                             "Probe.fixedUpdate",
                             "Probe.onTriggerStay(Crate)",
                             "frame.physicsStep",
                             "Probe.update",
                             "Probe.invoke",
                             "Probe.sequence",
                             "Probe.onAnimatorMove",
                             "Probe.onAnimatorIK(0)",
                             "frame.animate",
                             "Probe.lateUpdate",
                             "frame.render",
                             "Probe.endOfFrame",
                             "Doomed.onDisable",
                             "Doomed.onDestroy",
                             "frame.end",
                         }));
}

}  // namespace
