/*
 * Runs a camera rig that follows a bare hero object in a one-scene engine, and checks how look
 * input becomes rig yaw and pivot tilt and when the hero turns along. A test sets flags or fields
 * on the camera, runs frames, usually through the look helper, and reads the camera's angles and
 * the transforms. The expected angles share one scale: a full axis turns by 1.5 degrees a frame,
 * and a positive y lowers the tilt.
 */
#include <gtest/gtest.h>

#include "content/scenes/PlayerCameraRig.h"
#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"
#include "kits/touch/DefaultBindings.h"
#include "kits/touch/TouchInputSystem.h"

using namespace bm;

namespace {

constexpr double kDt = 1.0 / 60.0;

// Yaw and pitch of a rotation, in degrees (-180, 180].
float yawOf(Quat q) {
    return Mathf::deltaAngle(0.f, Quaternion::eulerAngles(q).y);
}
float pitchOf(Quat q) {
    // Measured from zero, an angle of 358.5 comes back as -1.5, so it can be compared with
    // m_TiltAngle directly.
    return Mathf::deltaAngle(0.f, Quaternion::eulerAngles(q).x);
}

struct FreeLookCamTest : testing::Test {
    Engine engine;
    GameObject* hero = nullptr;
    FreeLookCam* cam = nullptr;

    void SetUp() override {
        engine.addSystem<touch::TouchInputSystem>(engine, touch::defaultBindings());
        engine.scenes().addToBuild("Rig", [this](Scene& s) {
            hero = &s.createGameObject("Hero");
            cam = &content::addFreeLookCameraRig(s, hero->transform());
        });
        // The builder above runs inside this call, so hero and cam are null before it and set once
        // SetUp returns.
        engine.scenes().loadScene(0);
    }
    // The look axes as a script sets them.
    void look(float x, float y, int frames = 1) {
        // An axis keeps its value until it is set again: one call with two frames turns the rig
        // twice, and letting go takes a call with zeros.
        engine.input().namedAxis("Mouse X", x);
        engine.input().namedAxis("Mouse Y", y);
        engine.run(frames, kDt);
    }
    Quat heroRotation() const { return hero->transform().rotation(); }
};

}  // namespace

TEST_F(FreeLookCamTest, FindsItsCameraAndPivotAndPublishesItself) {
    ASSERT_TRUE(cam->m_Cam);
    EXPECT_EQ(cam->m_Cam->gameObject().name(), "Main Camera");
    ASSERT_TRUE(cam->m_Pivot);
    EXPECT_EQ(cam->m_Pivot->gameObject().name(), "Pivot");
    EXPECT_EQ(FreeLookCam::ins.get(), cam);
}

TEST_F(FreeLookCamTest, DragTurnsTheRigAndTiltsThePivot) {
    look(1.f, 0.5f, 2);
    // Two frames of 1.5 degrees make 3; y at half strength makes 2 x -0.75 = -1.5.
    EXPECT_FLOAT_EQ(cam->m_LookAngle, 3.f);
    EXPECT_FLOAT_EQ(cam->m_TiltAngle, -1.5f);
    EXPECT_NEAR(yawOf(cam->transform().localRotation()), 3.f, 1e-3f);
    EXPECT_NEAR(pitchOf(cam->m_Pivot->localRotation()), -1.5f, 1e-3f);
    // Tilt stops at its limits.
    look(0.f, -1.f, 100);
    // Without the limit the tilt would be -1.5 + 100 x 1.5 = 148.5.
    EXPECT_FLOAT_EQ(cam->m_TiltAngle, 75.f);
}

TEST_F(FreeLookCamTest, DoesNotTurnAtTimeScaleZeroEvenWhileDragging) {
    Time::setTimeScale(0.f);
    cam->swing = true;
    look(1.f, 1.f, 10);
    EXPECT_EQ(cam->m_LookAngle, 0.f);
    EXPECT_EQ(cam->m_TiltAngle, 0.f);
    EXPECT_EQ(cam->transform().localRotation(), Quaternion::identity);
    EXPECT_EQ(heroRotation(), Quaternion::identity);
    // The time scale is static and not part of the fixture, so it has to be put back. The frame
    // after it also shows that input at scale zero is dropped, not saved up: the yaw is 1.5, not
    // 11 x 1.5 = 16.5.
    Time::setTimeScale(1.f);
    look(1.f, 0.f);
    EXPECT_FLOAT_EQ(cam->m_LookAngle, 1.5f);
}

TEST_F(FreeLookCamTest, LaserlockTurnsAndPitchesTheHeroForOneFrame) {
    look(0.f, 0.5f);  // tilt -0.75, last y 0.5
    cam->laserlock = true;
    look(1.f, 0.f);  // y keeps its last value while the lock is set
    EXPECT_FALSE(cam->laserlock);
    // The kept y of 0.5 takes another 0.75 off the tilt; had the new y of 0 been used, it would
    // still be -0.75.
    EXPECT_FLOAT_EQ(cam->m_TiltAngle, -1.5f);
    EXPECT_NEAR(yawOf(heroRotation()), 1.5f, 1e-3f);
    EXPECT_NEAR(pitchOf(heroRotation()), -1.5f, 1e-3f);
    const Quat locked = heroRotation();
    look(1.f, 0.f, 3);
    EXPECT_EQ(heroRotation(), locked) << "the hero stays as the lock left him";
    // Set every frame, the lock keeps the hero with the camera.
    for (int i = 0; i < 3; ++i) {
        cam->laserlock = true;
        look(1.f, 0.f);
        EXPECT_NEAR(yawOf(heroRotation()), cam->m_LookAngle, 1e-3f);
    }
}

TEST_F(FreeLookCamTest, ChkTurnsTheHeroToTheYawOnlyOnce) {
    // Tilts the pivot to -1.5 first, so that the hero's zero pitch below shows that chk passes on
    // the yaw alone.
    look(0.f, 1.f);
    cam->chk = true;
    look(1.f, 0.f);
    EXPECT_FALSE(cam->chk);
    EXPECT_NEAR(yawOf(heroRotation()), cam->m_LookAngle, 1e-3f);
    EXPECT_NEAR(pitchOf(heroRotation()), 0.f, 1e-3f);
    look(1.f, 0.f);
    // The camera has gone on to 3 degrees while the hero stays at the 1.5 he was given, one
    // frame's turn behind.
    EXPECT_NEAR(yawOf(heroRotation()), cam->m_LookAngle - 1.5f, 1e-3f);
}

TEST_F(FreeLookCamTest, SwingKeepsTheHeroWithTheCameraEveryFrame) {
    cam->swing = true;
    for (int i = 0; i < 3; ++i) {
        look(1.f, 0.5f);
        EXPECT_NEAR(yawOf(heroRotation()), cam->m_LookAngle, 1e-3f);
        EXPECT_NEAR(pitchOf(heroRotation()), cam->m_TiltAngle, 1e-3f);
    }
}

TEST_F(FreeLookCamTest, TiltSetFromOutsideStartsTheNextFrame) {
    struct Case {
        bool autoReturn;
        float y;
        float expected;
    } cases[] = {
        {false, 0.f, -6.f},     // kept
        {false, 0.5f, -6.75f},  // accumulates from it
        {true, 0.5f, -22.5f},   // replaced from the axis: lerp(0, -45, 0.5)
        {true, -0.2f, 15.f},    // lerp(0, 75, 0.2)
        {true, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "autoReturn " << c.autoReturn << " y " << c.y);
        cam->m_VerticalAutoReturn = c.autoReturn;
        // The cases share one camera, so each starts again from the same tilt. Without auto return
        // a y of 0.5 gives -6 - 0.75 = -6.75; with it the -6 plays no part in the result.
        cam->m_TiltAngle = -6.f;  // rocket mode
        look(0.f, c.y);
        EXPECT_NEAR(cam->m_TiltAngle, c.expected, 1e-4f);
    }
}

TEST_F(FreeLookCamTest, FirstlookTurnsTheViewAsideUntilCleared) {
    cam->firstlook = true;
    look(1.f, 0.f, 4);
    EXPECT_NEAR(yawOf(cam->transform().rotation()), 6.f, 1e-3f);
    EXPECT_NEAR(yawOf(cam->m_Pivot->localRotation()), 100.f, 1e-3f);
    // Four frames turn the rig by 6 degrees and the pivot adds its own 100, so the camera ends up
    // at 106.
    EXPECT_NEAR(yawOf(cam->m_Cam->rotation()), 106.f, 1e-3f);
    cam->firstluk();
    // The pivot is checked after one more frame with the axes at rest: the 100 degrees aside are
    // gone, while the 6 the rig turned meanwhile remain.
    look(0.f, 0.f);
    EXPECT_NEAR(yawOf(cam->m_Pivot->localRotation()), 0.f, 1e-3f);
    EXPECT_NEAR(yawOf(cam->m_Cam->rotation()), 6.f, 1e-3f);
}

TEST_F(FreeLookCamTest, SmoothingEasesTowardsTheTarget) {
    cam->m_TurnSmoothing = 6.f;
    look(1.f, 0.f);
    const float yaw = yawOf(cam->transform().localRotation());
    EXPECT_GT(yaw, 0.f);
    // The rig may cover less than a fifth of the way in its first frame: with a target of 1.5
    // degrees, under 0.3.
    EXPECT_LT(yaw, cam->m_LookAngle * 0.2f);
}

TEST_F(FreeLookCamTest, FollowsAtItsUpdateMomentByTheClampedFraction) {
    // 0.02 s frames: one physics step each, so every moment moves the same fraction.
    struct Case {
        FreeLookCam::UpdateType when;
        float speed;
        float fraction;
    } cases[] = {
        {FreeLookCam::UpdateType::Update, 10.f, 0.2f},
        {FreeLookCam::UpdateType::LateUpdate, 10.f, 0.2f},
        {FreeLookCam::UpdateType::FixedUpdate, 10.f, 0.2f},
        {FreeLookCam::UpdateType::LateUpdate, 100.f, 1.f},  // clamped: snaps to the target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.when));
        // The rig and the hero go back to the same 10 m gap for each case, since the previous case
        // has moved the rig.
        cam->transform().setPosition(Vec3(0.f));
        hero->transform().setPosition({10.f, 0.f, 0.f});
        cam->m_UpdateType = c.when;
        cam->m_MoveSpeed = c.speed;
        engine.frame(0.02);
        // The fraction is speed times frame time, held to 1: 10 x 0.02 = 0.2 puts the rig at x =
        // 2, while 100 x 0.02 = 2 is cut to 1 and puts it at 10, not past the hero.
        EXPECT_NEAR(cam->transform().position().x, 10.f * c.fraction, 1e-3f);
    }
}

TEST_F(FreeLookCamTest, DisablingReleasesTheCursor) {
    // The cursor state is static, so it is first set to the opposite of what is expected;
    // otherwise the checks could pass without the camera doing anything.
    Cursor::setLockState(CursorLockMode::Locked);
    Cursor::setVisible(false);
    cam->setEnabled(false);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
}
