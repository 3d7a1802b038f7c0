// The hero's controller keeps the names the game's code asks for, and its clips move and
// pose the mannequin the way the states promise.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>

#include "content/hero/HeroAnimatorController.h"
#include "content/hero/HeroClips.h"
#include "content/hero/HeroHipsHeight.h"
#include "content/hero/HeroRig.h"
#include "engine/anim/Animator.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/LoggedWarnings.h"

using namespace bm;
using namespace content;

namespace {

// Builds a scene holding one hero with the real controller and mannequin. Root motion is not
// applied to him, so the tests read the animator's deltas themselves.
struct HeroAnimatorControllerTest : testing::Test {
    test::LoggedWarnings warnings;  // from before the controller is built
    Engine engine;
    GameObject* hero = nullptr;
    Animator* animator = nullptr;

    HeroAnimatorControllerTest() {
        installEngineSystems(engine);
        engine.scenes().addToBuild("Hero", [this](Scene& s) {
            hero = &s.createGameObject("Hero");
            animator = &hero->addComponent<Animator>();
            animator->setController(makeHeroAnimatorController());
            animator->applyRootMotion = false;
            buildHeroMannequin(*hero, BodyStyle::Hero);
            hero->addComponent<HeroHipsHeight>();
        });
        engine.scenes().loadScene(0);
    }
};

}  // namespace

TEST_F(HeroAnimatorControllerTest, HasEveryNameTheGameUsesAndBuildsWithoutWarnings) {
    const AnimatorController& c = *animator->controller();
    // The message is only evaluated when the check fails, so front is never called on an empty
    // list.
    EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
    for (const char* state :
         {"Grounded", "Airborne",      "Fall",  "Crouching", "Swing", "stand_to_roll", "DockFly",
          "Crawl",    "KB_MidKO_Back", "dead",  "kicking",   "Punch", "AirKick",       "AirKick2",
          "AirKick3", "AirPunch",      "Dodge", "Hit",       "laser", "rage"})
        EXPECT_GE(c.stateIndex(state), 0) << state;
    // The type is checked as well as the name, since a parameter of the right name but another
    // type would not serve the setter the game calls.
    struct Param {
        const char* name;
        AnimatorParameterType type;
    };
    using T = AnimatorParameterType;
    for (const Param& p : {Param{"Forward", T::Float},
                           {"Turn", T::Float},
                           {"Jump", T::Float},
                           {"JumpLeg", T::Float},
                           {"Yaw", T::Float},
                           {"Crouch", T::Bool},
                           {"OnGround", T::Bool},
                           {"Crawl", T::Bool},
                           {"swing", T::Bool},
                           {"shootchk", T::Bool},
                           {"laserchk", T::Bool},
                           {"DriveCar", T::Bool},
                           {"DriveBike", T::Bool},
                           {"Mobile_on", T::Bool},
                           {"Call_Now", T::Bool},
                           {"Roll", T::Trigger},
                           {"swingTrigger", T::Trigger},
                           {"AirKick", T::Trigger},
                           {"AirKick2", T::Trigger},
                           {"AirKick3", T::Trigger},
                           {"AirPunch", T::Trigger},
                           {"Dodge", T::Trigger},
                           {"Hit", T::Trigger}}) {
        const int i = c.parameterIndex(p.name);
        // Fatal, because the index is used as a subscript on the next line.
        ASSERT_GE(i, 0) << p.name;
        EXPECT_EQ(c.parameters()[i].type, p.type) << p.name;
    }
    EXPECT_TRUE(animator->isName("Grounded"));
}

// Dividing one frame's delta by its 0.02 s gives a speed to compare with the constants: Forward
// 0.5 must move at half of kHeroRunSpeed, and Turn -0.5 must turn at half of kHeroRootTurnRate.
TEST_F(HeroAnimatorControllerTest, GroundedRootMotionFollowsForwardAndTurnAtRunningSpeed) {
    animator->setBool("OnGround", true);
    struct Case {
        float forward, turn;
    };
    for (const Case& k : {Case{1.f, 0.f}, Case{0.5f, 0.f}, Case{0.f, 1.f}, Case{1.f, -0.5f}}) {
        animator->setFloat("Forward", k.forward);
        animator->setFloat("Turn", k.turn);
        // A single frame per case, so new parameter values must show in the very next delta
        // without easing in.
        engine.frame(0.02);
        ASSERT_TRUE(animator->isName("Grounded"));
        EXPECT_NEAR(Vector3::magnitude(animator->deltaPosition()) / 0.02f, kHeroRunSpeed * k.forward, 1e-3f);
        // The angle between two rotations has no sign, hence the fabs; this checks how fast he
        // turns, not which way.
        EXPECT_NEAR(Quaternion::angle(animator->deltaRotation(), Quaternion::identity) / 0.02f,
                    kHeroRootTurnRate * std::fabs(k.turn), 0.05f);
    }
}

TEST_F(HeroAnimatorControllerTest, SwingRootMotionIsAnArcThatDipsAndComesBack) {
    animator->setTrigger("swingTrigger");
    engine.frame(0.02);
    ASSERT_TRUE(animator->isName("Swing"));
    Vec3 path(0.f);
    float lowest = 0.f;
    // Sums the deltas until the state changes, with a cap of 200 frames (4 s) so that a swing that
    // never ends cannot hang the test. The frame that entered the swing is not in the sum.
    for (int i = 0; i < 200 && animator->isName("Swing"); ++i) {
        engine.frame(0.02);
        path += animator->deltaPosition();
        lowest = std::min(lowest, path.y);
    }
    EXPECT_TRUE(animator->isName("Airborne"));  // the swing ends in the air
    // The fade in from the run takes a little of the first drop.
    EXPECT_NEAR(lowest, -kSwingDip, 0.5f);
    // The arc ends at the height it began and kSwingLength further along z.
    EXPECT_NEAR(path.y, 0.f, 0.5f);
    EXPECT_NEAR(path.z, kSwingLength, 1.f);
}

TEST_F(HeroAnimatorControllerTest, MannequinLimbsFollowTheState) {
    Transform* rightArm = hero->transform().find("Hips/Spine/RightUpperArm");
    ASSERT_NE(rightArm, nullptr);
    // The upper arm runs down its own -y axis, so turning the down vector by its rotation gives
    // the way the arm points. A y above 0.9 means within about 26 degrees of straight up.
    auto armPointsUp = [&] { return (rightArm->rotation() * Vector3::down).y > 0.9f; };
    animator->setBool("OnGround", true);
    engine.frame(0.02);
    EXPECT_FALSE(armPointsUp());
    animator->setTrigger("swingTrigger");  // the hand goes up to the rope
    // 0.2 s lets the blend into the swing carry the arm up before it is judged.
    for (int i = 0; i < 10; ++i) engine.frame(0.02);
    EXPECT_TRUE(armPointsUp());

    // The arms layer overrides the legs' layer: aiming holds the arm out in front.
    animator->crossFade("Grounded", 0.f);
    animator->setBool("shootchk", true);
    for (int i = 0; i < 20; ++i) engine.frame(0.02);
    // The hero is unturned, so world z is his forward; 0.95 allows about 18 degrees off it.
    EXPECT_GT((rightArm->rotation() * Vector3::down).z, 0.95f);
}

// What each state of the air and the walls shows, judged from where the joints end up in the
// hero's own frame (x right, y up his surface's normal, z forward).
TEST_F(HeroAnimatorControllerTest, EachMoveOfTheAirAndTheWallsHasItsPose) {
    // Takes a point in a bone's own frame out to the world and back into the hero's frame. Without
    // a second argument it is the joint itself.
    auto at = [&](std::string_view bone, Vec3 inBone = Vec3(0.f)) {
        Transform* t = findHeroBone(*hero, bone);
        return hero->transform().inverseTransformPoint(t->transformPoint(inBone));
    };
    const Vec3 hand(0.f, -0.32f, 0.f);  // the palm, below the forearm's joint
    struct Case {
        const char* what;
        std::function<void()> enter;
        const char* state;
        std::function<bool()> pose;
    };
    // The order matters: the cases run one after another on the same hero, and parameters keep
    // their values. The fall relies on the jump having cleared OnGround, and the last case has to
    // undo the crawl.
    const Case cases[] = {
        {"a jump tucks the knees up",
         [&] {
             animator->setBool("OnGround", false);
             animator->setFloat("Jump", 5.f);
         },
         "Airborne",
         [&] {
             // The knees' heights are measured from the hips. The right one may hang at most 0.3
             // below them here but must be more than 0.35 below in the fall, so one pose cannot
             // pass both checks.
             return at(HeroBones::RightLowerLeg).y > at(HeroBones::Hips).y - 0.3f &&
                    at(HeroBones::LeftLowerLeg).y > at(HeroBones::Hips).y - 0.35f;
         }},
        {"dropping fast opens the tuck into a fall, arms out", [&] { animator->setFloat("Jump", -8.f); },
         "Fall",
         [&] {
             // The hands' distance is taken across the body only, along x, so arms stretched
             // forward would not count as spread.
             return at(HeroBones::RightLowerArm, hand).x - at(HeroBones::LeftLowerArm, hand).x > 0.9f &&
                    at(HeroBones::RightLowerLeg).y < at(HeroBones::Hips).y - 0.35f;
         }},
        {"the rope: the right hand holds it overhead, the left stays down",
         [&] { animator->setTrigger("swingTrigger"); }, "Swing",
         [&] {
             // The head's height divides the two hands: the rope hand must clear it by 0.2 and the
             // free hand must stay under it.
             const float head = at(HeroBones::Head).y;
             return at(HeroBones::RightLowerArm, hand).y > head + 0.2f &&
                    at(HeroBones::LeftLowerArm, hand).y < head;
         }},
        {"the zip dives behind the rope hand", [&] { animator->crossFade("DockFly", 0.f); }, "DockFly",
         [&] { return at(HeroBones::RightLowerArm, hand).z > at(HeroBones::Head).z + 0.2f; }},
        {"crawling lies flat on the surface, head ahead", [&] { animator->setBool("Crawl", true); }, "Crawl",
         [&] {
             const Vec3 hips = at(HeroBones::Hips), head = at(HeroBones::Head);
             // Low hips and head alone would also fit a crouched heap; the head half a unit ahead
             // of the hips shows the body stretched out.
             return hips.y < 0.3f && head.y < 0.45f && head.z > hips.z + 0.5f;
         }},
        {"back on the ground he stands on his hips again",
         [&] {
             // Crawl is a bool and stays set until cleared, unlike the triggers used for the
             // swing.
             animator->setBool("Crawl", false);
             animator->setBool("OnGround", true);
         },
         "Grounded", [&] { return std::fabs(at(HeroBones::Hips).y - 1.f) < 0.01f; }},
    };
    for (const Case& c : cases) {
        c.enter();
        // 0.6 s settles each blend, yet the swing and the zip must still be in their states when
        // it is over.
        for (int i = 0; i < 30; ++i) engine.frame(0.02);
        EXPECT_TRUE(animator->isName(c.state)) << c.what << ": " << animator->currentStateName();
        EXPECT_TRUE(c.pose()) << c.what;
    }
}
