// The hero's body in the "HeroTest" scene: move requests, jumps, the ground probe, crouching
// under a ceiling, root motion and death.
#include "content/hero/HeroBuilder.h"
#include "content/hero/HeroClips.h"
#include "content/scenes/HeroTestScene.h"
#include "tests/game/player/HeroSceneFixture.h"

using namespace bm;
using namespace bm::test;

namespace {

struct ThirdPersonCharacterTest : HeroSceneFixture {};

}  // namespace

TEST_F(ThirdPersonCharacterTest, SettlesOnTheFloorGroundedAndStill) {
    EXPECT_TRUE(character->m_IsGrounded);
    EXPECT_TRUE(animator->isName("Grounded"));
    EXPECT_NEAR(hero->transform().position().y, 0.f, 0.05f);
    EXPECT_NEAR(character->m_OrigGroundCheckDistance, 0.3f, 1e-6f);  // the scene's value
    EXPECT_EQ(body->constraints() & FreezeRotation, static_cast<uint32_t>(FreezeRotation));
}

TEST_F(ThirdPersonCharacterTest, MoveLongerThanOneIsNormalisedAndShorterIsUsedAsIs) {
    struct Case {
        Vec3 move;
        float forward, turn;
    };
    for (const Case& c : {Case{{0, 0, 2}, 1.f, 0.f}, Case{{0, 0, 0.5f}, 0.5f, 0.f},
                          Case{{1.2f, 0, 1.6f}, 0.8f, std::atan2(0.6f, 0.8f)},
                          Case{{0.3f, 0, 0.4f}, 0.4f, std::atan2(0.3f, 0.4f)}}) {
        SCOPED_TRACE(testing::Message() << c.move.x << "," << c.move.z);
        hero->transform().setRotation(Quaternion::identity);
        character->Move(c.move, false, false, false);
        EXPECT_NEAR(character->m_ForwardAmount, c.forward, 1e-4f);
        EXPECT_NEAR(character->m_TurnAmount, c.turn, 1e-4f);
    }
}

TEST_F(ThirdPersonCharacterTest, RootMotionCarriesTheHeroAtRunningSpeed) {
    character->m_MoveSpeedMultiplier = 1.2f;
    character->m_AnimSpeedMultiplier = 1.2f;
    driver->move = {0, 0, 1};
    frames(50);  // the damped "Forward" gets there
    const Vec3 from = hero->transform().position();
    frames(50);
    const float speed = Vector3::distance(hero->transform().position(), from) / 1.f;
    // The animator plays at 1.2 while moving and the displacement is scaled by 1.2 again.
    EXPECT_NEAR(speed, content::kHeroRunSpeed * 1.2f * 1.2f, 0.4f);
    EXPECT_FLOAT_EQ(animator->speed, 1.2f);
    EXPECT_TRUE(character->m_IsGrounded);
    driver->move = Vec3(0.f);
    frames(2);
    EXPECT_FLOAT_EQ(animator->speed, 1.f);
}

TEST_F(ThirdPersonCharacterTest, JumpIsRefusedWhileCrouchingOrOutOfTheGroundedState) {
    driver->crouch = true;
    frames(10);
    ASSERT_TRUE(character->m_Crouching);
    driver->jump = true;
    frames(1);
    EXPECT_LT(body->velocity().y, 1.f);
    EXPECT_TRUE(character->m_IsGrounded);

    driver->crouch = false;
    frames(20);
    ASSERT_FALSE(character->m_Crouching);
    animator->play("kicking");
    driver->jump = true;
    frames(1);
    EXPECT_LT(body->velocity().y, 1.f);

    frames(60);  // back in "Grounded"
    ASSERT_TRUE(animator->isName("Grounded"));
    driver->jump = true;
    frames(1);
    EXPECT_GT(body->velocity().y, 10.f);  // 12 m/s minus one step of gravity
}

TEST_F(ThirdPersonCharacterTest, GroundProbeIsShortAfterTheJumpTinyWhileRisingAndFullWhileFalling) {
    driver->jump = true;
    frames(1);
    EXPECT_FALSE(character->m_IsGrounded);
    EXPECT_FLOAT_EQ(character->m_GroundCheckDistance, 0.1f);  // right after the jump
    frames(1);
    ASSERT_GT(body->velocity().y, 0.f);
    EXPECT_FLOAT_EQ(character->m_GroundCheckDistance, 0.01f);  // rising
    bool regroundedRising = false;
    ASSERT_TRUE(runUntil([&] {
        regroundedRising |= body->velocity().y > 0.f && character->m_IsGrounded;
        return body->velocity().y < 0.f;
    }));
    EXPECT_FALSE(regroundedRising);
    // Gravity × 2: the 12 m/s are gone after about 0.6 s, not 1.2 s.
    EXPECT_NEAR(engine.clock().time(), 0.5 + 0.62, 0.06);
    frames(1);
    EXPECT_FLOAT_EQ(character->m_GroundCheckDistance, 0.3f);  // falling: the scene's value
    EXPECT_TRUE(animator->isName("Airborne"));
    EXPECT_GT(animator->getFloat("Jump"), -12.f);
    EXPECT_LT(animator->getFloat("Jump"), 0.f);  // the vertical velocity
}

TEST_F(ThirdPersonCharacterTest, FallingProbeCatchesTheFloorAndTheHeroLands) {
    // A hop meets the floor at a few m/s; a full jump at 12 m/s, 0.24 m a step, which used to
    // sink the body below the reach of its probe and leave it "Airborne" on the floor.
    for (float power : {3.f, 12.f}) {
        character->m_JumpPower = power;
        driver->jump = true;
        frames(1);
        driver->jump = false;
        ASSERT_FALSE(character->m_IsGrounded) << power;
        ASSERT_TRUE(runUntil([&] { return character->m_IsGrounded; }, 200)) << power;
        frames(15);
        EXPECT_TRUE(character->m_IsGrounded) << power;
        EXPECT_TRUE(animator->isName("Grounded")) << power;
        EXPECT_NEAR(hero->transform().position().y, 0.f, 0.05f) << power;
    }
}

TEST_F(ThirdPersonCharacterTest, AHeroAtRestWithTheShortProbeFindsTheFloorAgain) {
    // Caught "airborne" with no vertical speed at all (resting where the probe missed): the
    // probe must not stay at its rising length, or he never lands.
    frames(30);
    character->m_IsGrounded = false;
    character->m_GroundCheckDistance = 0.01f;
    frames(3);
    EXPECT_TRUE(character->m_IsGrounded);
    EXPECT_FLOAT_EQ(character->m_GroundCheckDistance, 0.3f);
}

TEST_F(ThirdPersonCharacterTest, SwingCarriesTheBodyAlongTheAnimatedArc) {
    driver->jump = true;
    ASSERT_TRUE(runUntil([&] { return body->velocity().y < 0.f; }, 100));  // the top of the jump
    animator->setTrigger("swingTrigger");
    frames(1);
    ASSERT_TRUE(animator->isName("Swing"));
    const Vec3 start = hero->transform().position();
    float lowest = start.y;
    ASSERT_TRUE(runUntil(
        [&] {
            lowest = std::min(lowest, hero->transform().position().y);
            return !animator->isName("Swing");
        },
        200));
    const Vec3 end = hero->transform().position();
    // The body follows the clip's own motion, not gravity: down through the arc and back up.
    EXPECT_NEAR(end.z - start.z, content::kSwingLength, 1.5f);
    EXPECT_NEAR(start.y - lowest, content::kSwingDip, 1.f);
    EXPECT_NEAR(end.y, start.y, 1.f);
}

TEST_F(ThirdPersonCharacterTest, StaysCrouchedUnderALowCeilingAndStandsOnceOutFromUnderIt) {
    // Crouch in the open, then go under the ceiling (standing, the capsule would not fit).
    driver->crouch = true;
    frames(10);
    ASSERT_TRUE(character->m_Crouching);
    EXPECT_NEAR(capsuleHeight(), content::kHeroHeight / 2.f, 1e-4f);
    hero->transform().setPosition(content::kHeroTestCeilingCentre);
    frames(5);

    driver->crouch = false;  // no room to stand
    frames(20);
    EXPECT_TRUE(character->m_Crouching);
    EXPECT_NEAR(capsuleHeight(), content::kHeroHeight / 2.f, 1e-4f);
    EXPECT_TRUE(animator->getBool("Crouch"));

    // Walk out from under it, still crouched by the ceiling, and stand up in the open.
    driver->move = {0, 0, 1};
    ASSERT_TRUE(runUntil([&] { return !character->m_Crouching; }, 400));
    const Vec3 p = hero->transform().position();
    EXPECT_GT(p.z - content::kHeroTestCeilingCentre.z,
              content::kHeroTestCeilingHalfWidth - content::kHeroRadius);
    EXPECT_NEAR(capsuleHeight(), content::kHeroHeight, 1e-4f);
}

TEST_F(ThirdPersonCharacterTest, NoMovementAfterDeath) {
    // A scene event kills the hero in the middle of a frame's physics steps.
    struct Killer : Behaviour {
        Ref<ThirdPersonCharacter> victim;
        bool armed = false;
        void fixedUpdate() override {
            if (armed && victim) victim->OnDeath();
            armed = false;
        }
    };
    auto& killer = hero->addComponent<Killer>();
    killer.victim = character;
    driver->move = {0, 0, 1};
    frames(30);

    // A turn request from here on would turn the hero at once (the extra turn rotation).
    driver->move = {1, 0, 0};
    killer.armed = true;
    const Quat facing = hero->transform().rotation();
    engine.frame(0.06);  // three physics steps: the death comes in the first, after its move
    EXPECT_EQ(hero->getComponent<ThirdPersonCharacter>(), nullptr);  // gone at the end of the frame
    EXPECT_TRUE(animator->isName("KB_MidKO_Back"));                  // at once: zero fade
    EXPECT_FALSE(animator->isInTransition());
    const float turned = Quaternion::angle(hero->transform().rotation(), facing);
    EXPECT_LT(turned, 10.f);  // one step of turning at most, not three

    const Quat dying = hero->transform().rotation();
    driver->jump = true;
    frames(100);
    EXPECT_LT(Quaternion::angle(hero->transform().rotation(), dying), 0.01f);
    EXPECT_LT(Vector3::magnitude(body->velocity()), 0.5f);  // came to rest, nothing drives it
    EXPECT_LT(body->velocity().y, 1.f);
    EXPECT_TRUE(animator->isName("KB_MidKO_Back"));
}
