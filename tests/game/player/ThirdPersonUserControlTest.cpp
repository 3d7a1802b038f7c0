// The hero's input in the "HeroTest" scene: the jump and the rope swing, the automatic swing,
// the sprint with its meter and camera, the world-aligned move without a camera and the
// simple control mode.
#include "content/scenes/HeroTestPlayArea.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "game/core/SavedKeys.h"
#include "kits/touch/Input.h"
#include "tests/game/player/HeroPlayFixture.h"
#include "tests/support/LoggedWarnings.h"

using namespace bm;
using namespace bm::test;

namespace {

struct ThirdPersonUserControlTest : HeroPlayFixture {
    bool ropeOut() const { return character->Rope->gameObject().activeSelf(); }
    float fieldOfView() const { return character->Cam->getComponent<Camera>()->fieldOfView; }
};

}  // namespace

TEST_F(ThirdPersonUserControlTest, HoldingJumpNeverSwingsAndASecondPressAfterLettingGoDoes) {
    SavedKeys::firstswing.set(1);  // no automatic swing to confuse the manual one
    hold("Jump");
    frames(1);
    ASSERT_TRUE(input->m_Jump || !character->m_IsGrounded);
    for (int i = 0; i < 30; ++i) {
        frames(1);
        ASSERT_FALSE(ropeOut()) << "frame " << i;
        ASSERT_FALSE(animator->isName("Swing")) << "frame " << i;
    }
    ASSERT_FALSE(character->m_IsGrounded);
    letGo("Jump");
    frames(2);
    EXPECT_TRUE(input->jumped);
    hold("Jump");
    ASSERT_TRUE(runUntil([&] { return ropeOut(); }, 3));
    frames(6);
    EXPECT_TRUE(animator->isName("Swing"));
}

TEST_F(ThirdPersonUserControlTest, AJumpSwingsByItselfAfterEightTenthsOfASecondAndTheLandingRearmsIt) {
    ASSERT_EQ(SavedKeys::firstswing.get(), 0);
    tap("Jump");
    const float pressed = Time::time();
    ASSERT_TRUE(runUntil([&] { return ropeOut(); }, 100));
    EXPECT_NEAR(Time::time() - pressed, 0.8f, 0.03f);  // scaled seconds
    EXPECT_EQ(SavedKeys::firstswing.get(), 1);

    // Another press in this flight schedules no second automatic swing.
    tap("Jump");
    EXPECT_FALSE(input->isInvoking(&ThirdPersonUserControl::AutoSwing));
    ASSERT_TRUE(runUntil([&] { return character->m_IsGrounded && SavedKeys::firstswing.get() == 0; }, 600));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(rig->swing);
}

TEST_F(ThirdPersonUserControlTest, TheLandingWaitsForTheHeroToComeDownAgain) {
    SavedKeys::firstswing.set(1);
    standAt({-12.f, 0.f, -8.f}, 0.f);
    ASSERT_TRUE(input->groundnow);  // standing with the button up
    tap("Jump");
    int airborne = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            if (animator->getBool("OnGround")) return airborne > 0;
            ++airborne;
            // Still in the air: nothing of the landing has run.
            EXPECT_TRUE(input->groundnow1) << "airborne frame " << airborne;
            EXPECT_TRUE(rig->swing) << "airborne frame " << airborne;
            EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f) << "airborne frame " << airborne;
            return false;
        },
        600));
    EXPECT_GT(airborne, 10);
    frames(2);
    EXPECT_FALSE(rig->swing);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

TEST_F(ThirdPersonUserControlTest, SittingDownInAVehicleEndsTheAirsSlowMotion) {
    SavedKeys::firstswing.set(1);
    tap("Jump");
    ASSERT_TRUE(runUntil([&] { return !animator->getBool("OnGround"); }, 30));
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.8f);
    controls->driving = true;  // the vehicle kit sat him down; his animator reports no ground
    for (int i = 0; i < 30; ++i) {
        frames(1);
        ASSERT_FLOAT_EQ(Time::timeScale(), 1.f) << "frame " << i;
    }
    controls->driving = false;
}

TEST_F(ThirdPersonUserControlTest, InTheAirOnlyTheJumpAndAirKickButtonsShowAndTheLandingBringsTheRestBack) {
    auto active = [&](int i) { return buttons->firebuttons[i]->activeSelf(); };
    auto jumpPicture = [&] {
        return buttons->firebuttons[static_cast<int>(FireButton::Jump)]
            ->transform()
            .getChild(0)
            ->gameObject()
            .getComponent<Image>()
            ->sprite;
    };
    SavedKeys::firstswing.set(1);
    buttons->localcrosshair->setActive(false);
    hold("Jump");
    frames(4);
    ASSERT_FALSE(character->m_IsGrounded);
    auto is = [](int i, FireButton role) { return i == static_cast<int>(role); };
    for (int i = 0; i < buttons->buttonCount(); ++i)
        EXPECT_EQ(active(i), is(i, FireButton::Jump) || is(i, FireButton::Superkick)) << "button " << i;
    EXPECT_TRUE(buttons->localcrosshair->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
    letGo("Jump");
    frames(2);
    EXPECT_EQ(jumpPicture(), buttons->jumper[weapons::kJumperArmed]);  // the next press swings

    ASSERT_TRUE(runUntil([&] { return character->m_IsGrounded && Time::timeScale() == 1.f; }, 300));
    for (int i = 0; i < buttons->buttonCount(); ++i)
        EXPECT_EQ(active(i), !is(i, FireButton::RocketFire) && !is(i, FireButton::RocketFireLeft))
            << "button " << i;
    EXPECT_EQ(jumpPicture(), buttons->jumper[weapons::kJumperGround]);
    EXPECT_EQ(hero->transform().rotation(), Quaternion::identity);
}

TEST_F(ThirdPersonUserControlTest, OnAWallOnlyTheJumpAndAirKickButtonsShowUntilHeIsDownAgain) {
    auto active = [&](int i) { return buttons->firebuttons[i]->activeSelf(); };
    auto is = [](int i, FireButton role) { return i == static_cast<int>(role); };
    SavedKeys::firstswing.set(1);
    rig->m_LookAngle = 180.f;  // a jump turns him the way the view looks: at the block
    standAt({0.f, 0.f, content::kHeroTestBlockFaceZ + 7.f}, 180.f);
    tap("Jump");  // within reach of the block's face: he sticks to it
    ASSERT_TRUE(runUntil([&] { return crawling(); }, 5));
    frames(30);  // a while on the wall, crawling nowhere
    ASSERT_TRUE(crawling());
    for (int i = 0; i < buttons->buttonCount(); ++i)
        EXPECT_EQ(active(i), is(i, FireButton::Jump) || is(i, FireButton::Superkick)) << "button " << i;
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);

    tap("Jump");  // off the wall and down on the floor
    ASSERT_TRUE(
        runUntil([&] { return !crawling() && character->m_IsGrounded && Time::timeScale() == 1.f; }, 600));
    for (int i = 0; i < buttons->buttonCount(); ++i)
        EXPECT_EQ(active(i), !is(i, FireButton::RocketFire) && !is(i, FireButton::RocketFireLeft))
            << "button " << i;
}

TEST_F(ThirdPersonUserControlTest, InTheAirTheHiddenButtonsKeysDoNothingAndTheMoveButtonsStay) {
    SavedKeys::firstswing.set(1);
    tap("Jump");
    ASSERT_TRUE(runUntil(
        [&] { return !buttons->firebuttons[static_cast<int>(FireButton::Punch)]->activeSelf(); }, 30));
    // The punch button is hidden in the air: its key (and a script's press) punches nothing.
    hold("Punch");
    frames(1);
    EXPECT_FALSE(touch::Input::getButton("Punch"));
    letGo("Punch");
    // The sprint and the zip are no fire buttons: they stay to hand in the air.
    for (const char* move : {"Sprint", "Dock"})
        EXPECT_TRUE(GameObject::find(move)->activeInHierarchy()) << move;
    ASSERT_TRUE(runUntil([&] { return character->m_IsGrounded && Time::timeScale() == 1.f; }, 300));
    hold("Punch");
    frames(1);
    EXPECT_TRUE(touch::Input::getButton("Punch"));
    letGo("Punch");
}

TEST_F(ThirdPersonUserControlTest, ASwingLeansTowardsTheSideTheRopeAnchorIsOn) {
    struct Case {
        float anchorX;
        float roll;
    };
    for (const Case c : {Case{2.f, -20.f}, Case{-2.f, 20.f}, Case{0.f, 0.f}}) {
        SCOPED_TRACE(c.anchorX);
        standAt({-12.f, 0.f, -8.f}, 0.f);  // the swing and the flight after it land on open ground
        SavedKeys::firstswing.set(0);
        tap("Jump");
        // Held there up to the automatic swing, against the anchor's own sway.
        Transform& anchor = *character->RefRopeEnd;
        ASSERT_TRUE(runUntil(
            [&] {
                if (ropeOut()) return true;
                anchor.setLocalPosition({c.anchorX, anchor.localPosition().y, anchor.localPosition().z});
                return false;
            },
            100));
        EXPECT_NEAR(Mathf::deltaAngle(0.f, hero->transform().eulerAngles().z), c.roll, 1e-3f);
        // The arc brushes the floor on its way; the flight ends once he stands again.
        ASSERT_TRUE(runUntil([&] { return character->m_IsGrounded && animator->isName("Grounded"); }, 600));
    }
}

TEST_F(ThirdPersonUserControlTest, SprintRunsAlongTheCameraWhateverTheJoystickSays) {
    // Both ways clear of the walking test pieces.
    for (float look : {45.f, -135.f}) {
        SCOPED_TRACE(look);
        standAt({0.f, 0.f, 0.f}, 0.f);
        rig->m_LookAngle = look;
        axis("Horizontal", -1.f);  // hard left
        hold("Sprint");
        frames(2);
        const Vec3 along = Quaternion::euler(0.f, look, 0.f) * Vector3::forward;
        EXPECT_LT(Vector3::distance(input->m_Move, along), 1e-4f);
        frames(40);
        const Vec3 from = position();
        frames(25);
        const Vec3 ran = position() - from;
        EXPECT_GT(Vector3::dot(ran, along), 4.f);
        EXPECT_LT(std::fabs(Vector3::dot(ran, Quaternion::euler(0.f, look + 90.f, 0.f) * Vector3::forward)),
                  0.5f);
        letGo("Sprint");
        axis("Horizontal", 0.f);
        frames(60);
    }
}

TEST_F(ThirdPersonUserControlTest, SprintWidensTheViewOneDegreeAStepTo91AndReleaseNarrowsItTo45) {
    rig->m_LookAngle = 45.f;  // open ground that way
    hold("Sprint");
    frames(10);
    EXPECT_FLOAT_EQ(fieldOfView(), 55.f);
    EXPECT_TRUE(character->pivottt->transform().getChild(0)->gameObject().activeSelf());  // the speed effect
    frames(50);
    EXPECT_FLOAT_EQ(fieldOfView(), 91.f);

    letGo("Sprint");
    frames(10);  // one degree a frame
    EXPECT_FLOAT_EQ(fieldOfView(), 81.f);
    EXPECT_FALSE(character->pivottt->transform().getChild(0)->gameObject().activeSelf());
    axis("Vertical", 1.f);
    frames(10);  // and one more each physics step while pushing forward
    EXPECT_FLOAT_EQ(fieldOfView(), 61.f);
    frames(20);
    EXPECT_FLOAT_EQ(fieldOfView(), 45.f);
    EXPECT_FALSE(input->runoff);
}

TEST_F(ThirdPersonUserControlTest, SprintDrainsTheMeterAndAnEmptyOneIsOfferedForRefillOnlyInTheOpenWorld) {
    Image& meter = *input->Runfill;
    hold("Sprint");
    frames(50);  // one second
    EXPECT_NEAR(meter.fillAmount(), 1.f - 0.12f, 1e-3f);

    struct Case {
        int category;
        bool offered;
    };
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.category);
        SavedKeys::Category_.set(c.category);
        input->Run_adbtn->setActive(false);
        meter.setFillAmount(0.f);
        hold("Sprint");
        frames(5);
        EXPECT_FALSE(input->Run_adbtn->activeSelf());  // never while sprinting
        letGo("Sprint");
        frames(2);
        EXPECT_EQ(input->Run_adbtn->activeSelf(), c.offered);
    }
}

TEST_F(ThirdPersonUserControlTest, SimpleModeReadsOnlyTheJump) {
    controls->controlMode = vehicles::ControlMode::Simple;
    GameObject& laser = *buttons->firebuttons[static_cast<int>(FireButton::Laser)];
    tap("Jump");
    frames(3);
    ASSERT_FALSE(character->m_IsGrounded);  // the jump itself is read
    EXPECT_FALSE(rig->swing);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(input->isInvoking(&ThirdPersonUserControl::AutoSwing));
    EXPECT_TRUE(laser.activeSelf());  // no air handling
    tap("Jump");                      // no double-jump swing either
    ASSERT_TRUE(runUntil([&] { return character->m_IsGrounded; }, 300));
    EXPECT_FALSE(animator->isName("Swing"));
    EXPECT_FALSE(input->jumped);
    EXPECT_FALSE(input->groundnow1);  // no landing handling
    EXPECT_EQ(SavedKeys::firstswing.get(), 0);
}

namespace {

struct WithoutACamera : ThirdPersonUserControlTest {
    LoggedWarnings warnings;
    void SetUp() override {
        for (Camera* camera : Camera::allCameras()) camera->gameObject().setActive(false);
        ThirdPersonUserControlTest::SetUp();
    }
};

}  // namespace

TEST_F(WithoutACamera, TheMoveIsWorldAlignedAndTheWarningIsLoggedOnce) {
    EXPECT_FALSE(input->m_Cam);
    rig->m_LookAngle = 135.f;  // nothing to steer by, whatever the rig does
    axis("Horizontal", 1.f);
    frames(1);
    EXPECT_LT(Vector3::distance(input->m_Move, Vec3(0.75f, 0.f, 0.f)), 1e-5f);
    axis("Horizontal", 0.f);
    axis("Vertical", 1.f);
    frames(60);
    EXPECT_LT(Vector3::distance(input->m_Move, Vec3(0.f, 0.f, 0.75f)), 1e-5f);
    EXPECT_EQ(warnings.count("Warning: no main camera found. Third person character needs a Camera tagged "
                             "\"MainCamera\", for camera-relative controls."),
              1);
}
