// Wall climbing and surface crawling in the "HeroTest" scene: attaching by a jump, the rope
// zip, crawling over a roof's edge, the ceiling, losing the surface and leaving it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/HeroTestPlayArea.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "tests/game/player/HeroPlayFixture.h"

using namespace bm;
using namespace bm::test;
using content::kHeroTestBlockFaceZ;
using content::kHeroTestBlockRoofY;

namespace {

const std::string kAttachLines[] = {"ssssssssssssssssssssssssssssssssssssssssssssssss",
                                    "ttttttttttttttttttttttttttttttttttttttttttttttttttttttttt",
                                    "wallllllllllllllllllllllllllllllllllllllllllllllll"};

struct WallClimbTest : HeroPlayFixture {
    std::vector<std::string> log;
    int listener = Log::addListener([this](LogLevel, const std::string& line) { log.push_back(line); });
    ~WallClimbTest() override { Log::removeListener(listener); }

    // The mechanics do not depend on the touch handling: simple mode reads the jump alone.
    void SetUp() override {
        controls->controlMode = vehicles::ControlMode::Simple;
        HeroPlayFixture::SetUp();
    }
    // Jumps at the block's face from `distance` away, facing it.
    void jumpAtTheBlock(float distance) {
        standAt({0.f, 0.f, kHeroTestBlockFaceZ + distance}, 180.f);
        tap("Jump");
        runUntil([&] { return !input->m_Jump; }, 3);  // taken by the next physics step
    }
    // Dock pressed with the camera looking at `target`, held until the zip starts (or for a
    // frame when nothing is hit).
    void zipAt(Vec3 target) {
        character->Cam->transform().lookAt(target);
        hold("Dock");
        runUntil([&] { return character->jumping; }, 2);
        letGo("Dock");
    }
    Vec3 up() const { return hero->transform().up(); }
    // Off the surface and down on the floor.
    void jumpOff() {
        tap("Jump");
        runUntil([&] { return !crawling() && character->m_IsGrounded; }, 600);
    }
    Vec3 cameraOffset() const { return character->Cam->transform().parent()->localPosition(); }
    bool shown(const Ref<touch::TouchJoystick>& stick) const { return stick->gameObject().activeSelf(); }
    int logged(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
};

}  // namespace

TEST_F(WallClimbTest, AJumpAttachesOnlyToAWallWithinReachAndOtherwiseIsAPlainJump) {
    jumpAtTheBlock(12.f);  // out of reach
    EXPECT_FALSE(crawling());
    EXPECT_FALSE(character->m_IsGrounded);
    EXPECT_GT(body->velocity().y, 5.f);
    for (const std::string& line : kAttachLines) EXPECT_EQ(logged(line), 0);
    ASSERT_TRUE(runUntil([&] { return character->m_IsGrounded; }, 300));
    frames(20);

    jumpAtTheBlock(7.f);
    ASSERT_TRUE(crawling());
    for (const std::string& line : kAttachLines) EXPECT_EQ(logged(line), 1) << line;
    EXPECT_LT(Vector3::distance(up(), Vector3::forward), 1e-3f);  // the face's normal
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(cameraOffset(), ThirdPersonCharacter::kJumpAttachCameraOffset);
    EXPECT_TRUE(shown(character->CrawlJoystick));
    EXPECT_FALSE(shown(character->WalkJoystick));
}

TEST_F(WallClimbTest, CrawlingOverTheRoofEdgeWalksOnTheFlatTopFromEitherSide) {
    struct Case {
        const char* name;
        Vec3 facing;  // along the face
        float crawl;  // the crawl joystick: forward or backward, always upwards
    };
    for (const Case& c :
         {Case{"facing up", Vector3::up, 1.f}, Case{"facing down, backwards", Vector3::down, -1.f}}) {
        SCOPED_TRACE(c.name);
        jumpAtTheBlock(7.f);
        ASSERT_TRUE(crawling());
        hero->transform().setRotation(Quaternion::lookRotation(c.facing, Vector3::forward));
        axis("VCrawlJoystick", c.crawl);
        float lastPitch = pitch();
        ASSERT_TRUE(runUntil(
            [&] {
                if (crawling()) lastPitch = pitch();
                return !crawling();
            },
            300));
        axis("VCrawlJoystick", 0.f);
        // The last crawling step was still tipped towards the side it came from.
        EXPECT_EQ(lastPitch<0.f, c.crawl> 0.f) << lastPitch;
        EXPECT_NEAR(pitch(), 0.f, 1e-3f);
        EXPECT_NEAR(Mathf::deltaAngle(0.f, hero->transform().eulerAngles().z), 0.f, 1e-3f);
        EXPECT_FLOAT_EQ(character->m_GroundCheckDistance, 0.3f);
        EXPECT_TRUE(body->useGravity());
        EXPECT_EQ(cameraOffset(), ThirdPersonCharacter::kOnFootCameraOffset);
        EXPECT_TRUE(shown(character->WalkJoystick));
        EXPECT_FALSE(shown(character->CrawlJoystick));
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);  // the crawl's slow motion ends with it
        frames(40);
        EXPECT_TRUE(character->m_IsGrounded);
        EXPECT_NEAR(position().y, kHeroTestBlockRoofY, 0.05f);
        EXPECT_LT(position().z, kHeroTestBlockFaceZ);  // on the roof, not fallen off
        EXPECT_GT(position().z, kHeroTestBlockFaceZ - content::kHeroTestBlockDepth);
    }
}

TEST_F(WallClimbTest, LosingTheSurfaceTurnsTheHeroToWorldUpAndKeepsHimCrawlingUntilLevel) {
    jumpAtTheBlock(7.f);
    ASSERT_TRUE(crawling());
    hero->transform().setPosition(position() +
                                  Vec3(0.f, 0.f, 3.f));  // off the face, out of the probe's reach
    frames(2);
    EXPECT_TRUE(crawling());
    EXPECT_EQ(character->surfaceNormal, Vector3::up);
    EXPECT_EQ(character->myNormal, Vector3::up);
    EXPECT_FALSE(character->isGrounded);
    // He turns upright step by step and stays on the crawl until he is level.
    float lastPitch = pitch();
    int frames = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            if (!crawling()) return true;
            lastPitch = pitch();
            ++frames;
            EXPECT_EQ(character->myNormal, Vector3::up);
            return false;
        },
        100));
    EXPECT_GT(frames, 5);
    EXPECT_LT(std::fabs(lastPitch), 8.f);
    EXPECT_NEAR(pitch(), 0.f, 1e-3f);
}

TEST_F(WallClimbTest, TurningSidewaysOnAWallKeepsHimOnIt) {
    jumpAtTheBlock(7.f);
    ASSERT_TRUE(crawling());
    // Sideways on the face, his up a hair's breadth above or below the wall's normal: his
    // pitch reads level, yet he is on a wall.
    for (float tilt : {1e-3f, -1e-3f}) {
        SCOPED_TRACE(tilt);
        hero->transform().setRotation(
            Quaternion::lookRotation(Vector3::right, Vector3::normalized(Vec3(0.f, tilt, 1.f))));
        frames(2);
        EXPECT_TRUE(crawling());
    }
    axis("HCrawlJoystick", 1.f);  // turning about the wall's normal, through every heading
    for (int i = 0; i < 120; ++i) {
        frames(1);
        ASSERT_TRUE(crawling()) << "frame " << i;
    }
    axis("HCrawlJoystick", 0.f);
}

TEST_F(WallClimbTest, AZipLeftMidFlightGivesTheHeroBackHisBody) {
    const Vec3 target{content::kHeroTestEastTowerFaceX, 10.f, content::kHeroTestEastTowerCentreZ};
    struct Case {
        const char* name;
        std::function<void(bool)> setOn;
    };
    for (const Case& c : {Case{"hero deactivated", [&](bool on) { hero->setActive(on); }},
                          Case{"character switched off", [&](bool on) { character->setEnabled(on); }}}) {
        SCOPED_TRACE(c.name);
        standAt({0.f, 0.f, -5.f}, 90.f);
        zipAt(target);
        ASSERT_TRUE(character->jumping);
        frames(20);
        c.setOn(false);
        frames(1);
        c.setOn(true);
        EXPECT_FALSE(character->jumping);
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(body->useGravity());
        EXPECT_FALSE(character->Rope->gameObject().activeSelf());
        EXPECT_FALSE(crawling());
        EXPECT_TRUE(shown(character->WalkJoystick));
        // Down on the floor, and he zips again.
        ASSERT_TRUE(runUntil([&] { return character->m_IsGrounded; }, 600));
        frames(10);
        zipAt(target);
        EXPECT_TRUE(character->jumping);
        ASSERT_TRUE(runUntil([&] { return crawling(); }, 200));
        jumpOff();
    }
}

TEST_F(WallClimbTest, AZipAtTheSkyDoesNothing) {
    standAt({0.f, 0.f, 0.f}, 0.f);
    rig->firstlook = true;
    const Vec3 from = position();
    zipAt({0.f, 400.f, 40.f});
    frames(5);
    EXPECT_FALSE(rig->firstlook);  // cleared before the aim is tested
    EXPECT_FALSE(character->jumping);
    EXPECT_FALSE(character->Rope->gameObject().activeSelf());
    EXPECT_FALSE(animator->isName("DockFly"));
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(crawling());
    EXPECT_LT(Vector3::distance(position(), from), 0.01f);
}

TEST_F(WallClimbTest, AZipFliesForASecondHoldsStillUntilOneAndAHalfAndThenCrawls) {
    const Vec3 target{content::kHeroTestEastTowerFaceX, 10.f, content::kHeroTestEastTowerCentreZ};
    standAt({0.f, 0.f, -5.f}, 90.f);
    zipAt(target);
    ASSERT_TRUE(character->jumping);
    const float started = Time::time() - static_cast<float>(kDt);  // the step of the press
    EXPECT_TRUE(animator->isName("DockFly"));
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(character->Rope->gameObject().activeSelf());
    EXPECT_LT(Vector3::distance(character->Rope->getPosition(0), target),
              1e-4f);  // where the aim met the face

    // Where he waits: off the face by distGround + 1.
    const Vec3 destination = target + Vector3::left * (character->distGround + 1.f);
    float arrived = -1.f;
    while (arrived < 0.f && Time::time() - started < 3.f) {
        frames(1);
        const float t = Time::time() - started;
        if (!character->jumping) {
            arrived = t;
            break;
        }
        EXPECT_EQ(cameraOffset(), ThirdPersonCharacter::kZipCameraOffset);
        EXPECT_TRUE(character->Rope->gameObject().activeSelf()) << t;
        const float off = Vector3::distance(position(), destination);
        if (t < 0.97f) {
            EXPECT_GT(off, 0.1f) << t;
        } else if (t > 1.03f) {
            EXPECT_LT(off, 1e-3f) << t;
        }
    }
    EXPECT_NEAR(arrived, 1.5f, 0.05f);
    EXPECT_TRUE(crawling());
    EXPECT_LT(Vector3::distance(up(), Vector3::left), 1e-3f);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(character->Rope->gameObject().activeSelf());
    EXPECT_EQ(cameraOffset(), ThirdPersonCharacter::kZipArrivalCameraOffset);
    EXPECT_TRUE(shown(character->CrawlJoystick));
    EXPECT_FALSE(shown(character->WalkJoystick));
    frames(50);
    EXPECT_TRUE(crawling());
}

TEST_F(WallClimbTest, AZipFromAWallFirstTurnsTheHeroAwayOnFootThenEndsOnTheNewWall) {
    jumpAtTheBlock(7.f);
    frames(10);
    ASSERT_TRUE(crawling());
    const Vec3 target{content::kHeroTestEastTowerFaceX, 10.f, content::kHeroTestEastTowerCentreZ};
    zipAt(target);
    ASSERT_TRUE(character->jumping);
    EXPECT_FALSE(crawling());
    // Turned half round after facing the target: his back is to it in the step of the press.
    EXPECT_LT(Vector3::dot(hero->transform().forward(), target - position()), 0.f);
    frames(1);
    EXPECT_GT(Vector3::dot(hero->transform().forward(), target - position()), 0.f);
    // From this face his right is square to the tower's face, so the arrival takes its
    // direction along the tower from the way he flies; he stays on it.
    ASSERT_TRUE(runUntil([&] { return !character->jumping; }, 150));
    frames(50);
    EXPECT_TRUE(crawling());
    EXPECT_LT(Vector3::distance(up(), Vector3::left), 1e-3f);
}

TEST_F(WallClimbTest, AZipToACeilingKeepsTheHeroUnderIt) {
    standAt({content::kHeroTestCanopyUnderside.x, 0.f, -4.f}, 180.f);
    zipAt(content::kHeroTestCanopyUnderside);
    ASSERT_TRUE(runUntil([&] { return !character->jumping; }, 150));
    ASSERT_TRUE(crawling());
    // Level, but upside down: a ceiling, not a floor to walk on.
    EXPECT_NEAR(pitch(), 0.f, 1e-3f);
    for (int i = 0; i < 100; ++i) {
        frames(1);
        ASSERT_TRUE(crawling()) << "frame " << i;
    }
    EXPECT_LT(Vector3::distance(up(), Vector3::down), 1e-3f);
    EXPECT_NEAR(position().y, content::kHeroTestCanopyUnderside.y, 0.05f);  // feet on the ceiling
}

namespace {

// The player's way: the touch handling runs, the camera looks where he jumps.
struct WallClimbByTouch : WallClimbTest {
    void SetUp() override { HeroPlayFixture::SetUp(); }
};

}  // namespace

TEST_F(WallClimbByTouch, AJumpOntoAWallHoldsUntilTheNextJumpWhichLeavesIt) {
    rig->m_LookAngle = 180.f;
    jumpAtTheBlock(7.f);
    ASSERT_TRUE(crawling());
    // Past the automatic swing's moment, with the camera's rig running all along.
    for (int i = 0; i < 100; ++i) {
        frames(1);
        ASSERT_TRUE(crawling()) << "frame " << i;
    }
    EXPECT_LT(Vector3::distance(up(), Vector3::forward), 1e-3f);
    // Facing up the wall, as he jumped at it (a landing run at the take-off turned him head
    // down).
    EXPECT_GT(hero->transform().forward().y, 0.999f);

    hold("Jump");
    ASSERT_TRUE(runUntil([&] { return !crawling(); }, 3));
    letGo("Jump");
    EXPECT_EQ(logged("called"), 1);
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(input->jumped);
    // Turned off the wall upright; in the air the rig turns him with the camera.
    EXPECT_NEAR(Mathf::deltaAngle(rig->m_LookAngle, hero->transform().localEulerAngles().y), 0.f, 1e-3f);
    EXPECT_NEAR(pitch(), 0.f, 1e-3f);
    EXPECT_EQ(cameraOffset(), ThirdPersonCharacter::kOnFootCameraOffset);
    EXPECT_TRUE(shown(character->WalkJoystick));
    ASSERT_TRUE(runUntil([&] { return character->m_IsGrounded && position().y < 0.1f; }, 300));
}
