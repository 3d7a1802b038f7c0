// What the hero's moves and the hits show in the "HeroTest" scene: dust where he lands (and a
// shake when he lands hard), the streak behind the rope hand, the speed lines of the sprint
// and the zip, and the flash of a hit body. Each comes with what causes it and is gone after.
#include <memory>

#include "content/combat/HitFlash.h"
#include "content/hero/LandingDust.h"
#include "content/hero/RopeTrail.h"
#include "content/hero/SpeedLines.h"
#include "content/scenes/HeroTestPlayArea.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "game/combat/DamageManager.h"
#include "game/core/SavedKeys.h"
#include "kits/shake/ShakeSystem.h"
#include "tests/game/player/HeroPlayFixture.h"

using namespace bm;
using namespace bm::test;
using content::HitFlash;
using content::LandingDust;

namespace {

struct HeroFeedbackTest : HeroPlayFixture {
    LandingDust* landing = hero->getComponent<LandingDust>();
    shake::ShakeSystem* shakes = shake::ShakeSystem::current();

    void SetUp() override {
        controls->controlMode = vehicles::ControlMode::Simple;
        SavedKeys::firstswing.set(1);  // no automatic swing unless a test wants one
        HeroPlayFixture::SetUp();
    }
    int dust() const { return landing->dust->particleCount(); }
    // Runs until the hero stands again after having left the ground.
    bool landed(int limit = 600) {
        runUntil([&] { return !character->m_IsGrounded; }, 60);
        return runUntil([&] { return character->m_IsGrounded; }, limit);
    }
    Vec4 emission(const Renderer& r) const { return r.materials[0]->getColor("_EmissionColor", Vec4(0.f)); }
};

}  // namespace

TEST_F(HeroFeedbackTest, LandingRaisesDustByTheFallAndOnlyAHardLandingShakesTheView) {
    ASSERT_NE(landing, nullptr);
    ASSERT_NE(shakes, nullptr);
    struct Case {
        const char* what;
        float dropFrom;  // m above the floor; 0: a jump from it
        bool shakes;
    };
    for (const Case& c : {Case{"a jump", 0.f, false}, Case{"a fall from a roof", 16.f, true}}) {
        const int before = landing->landings();
        if (c.dropFrom > 0.f)
            standAt({0.f, c.dropFrom, 4.f}, 0.f);
        else
            tap("Jump");
        ASSERT_TRUE(landed()) << c.what;
        frames(1);
        EXPECT_EQ(landing->landings(), before + 1) << c.what;
        EXPECT_GT(dust(), 0) << c.what;
        EXPECT_EQ(shakes->activeShakes() > 0, c.shakes) << c.what << " at " << landing->lastLandingSpeed();
        frames(60);  // the puff settles and fades
        EXPECT_EQ(dust(), 0) << c.what;
        EXPECT_EQ(shakes->activeShakes(), 0) << c.what;
    }
    // Walking about raises none.
    const int before = landing->landings();
    axis("Vertical", 1.f);
    frames(60);
    EXPECT_EQ(landing->landings(), before);
    EXPECT_GT(LandingDust::puffSize(15.f), LandingDust::puffSize(4.f));
}

TEST_F(HeroFeedbackTest, TheRopeHandLeavesATrailOnlyWhileTheRopeIsOut) {
    auto* trail = hero->getComponent<content::RopeTrail>()->trail.get();
    ASSERT_NE(trail, nullptr);
    controls->controlMode = vehicles::ControlMode::Touch;  // the rope is the touch mode's
    hold("Jump");
    frames(10);
    letGo("Jump");
    frames(2);
    hold("Jump");  // a second press in the air throws the rope
    ASSERT_TRUE(runUntil([&] { return character->Rope->gameObject().activeSelf(); }, 10));
    letGo("Jump");
    const int landings = landing->landings();
    frames(15);
    EXPECT_TRUE(trail->emitting);
    EXPECT_GT(trail->positionCount(), 3);
    // The rope holds him "grounded" while it carries him: no dust in mid-air for that.
    EXPECT_EQ(landing->landings(), landings);
    ASSERT_TRUE(
        runUntil([&] { return character->m_IsGrounded && !character->Rope->gameObject().activeSelf(); }));
    frames(40);
    EXPECT_FALSE(trail->emitting);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(HeroFeedbackTest, SpeedLinesRushPastInTheSprintAndTheZipAndGoWhenTheyEnd) {
    auto* lines = hero->getComponent<content::SpeedLines>();
    ASSERT_NE(lines, nullptr);
    Image& sprint = *lines->sprintLines;
    Image& zip = *lines->zipLines;
    EXPECT_FALSE(sprint.gameObject().activeInHierarchy());
    EXPECT_FALSE(zip.gameObject().activeInHierarchy());
    EXPECT_FALSE(sprint.raycastTarget);  // never in the way of a tap

    hold("Sprint");
    frames(2);
    ASSERT_TRUE(sprint.gameObject().activeInHierarchy());
    const Vec4 shown = sprint.sprite.rect;
    frames(10);
    EXPECT_NE(sprint.sprite.rect, shown);  // the streaks flicker
    letGo("Sprint");
    frames(2);
    EXPECT_FALSE(sprint.gameObject().activeInHierarchy());

    // A zip at the block's face: the lines show for the flight and go when he is on the wall.
    standAt({0.f, 0.f, content::kHeroTestBlockFaceZ + 12.f}, 180.f);
    character->Cam->transform().lookAt({0.f, 4.f, content::kHeroTestBlockFaceZ});
    hold("Dock");
    ASSERT_TRUE(runUntil([&] { return character->jumping; }, 3));
    letGo("Dock");
    frames(5);
    EXPECT_TRUE(zip.gameObject().activeInHierarchy());
    ASSERT_TRUE(runUntil([&] { return !character->jumping; }, 200));
    frames(1);
    EXPECT_FALSE(zip.gameObject().activeInHierarchy());
}

TEST_F(HeroFeedbackTest, AHitFlashesTheBodyForAMomentAndShakesTheViewOnlyWhenTheHeroIsHit) {
    struct Case {
        const char* who;
        bool shakes;
    };
    for (const Case& c : {Case{"TrainingDummy", false}, Case{"Hero", true}}) {
        GameObject* body = GameObject::find(c.who);
        ASSERT_NE(body, nullptr) << c.who;
        auto* flash = body->getComponent<HitFlash>();
        auto* skin = body->getComponent<SkinnedMeshRenderer>();
        ASSERT_NE(flash, nullptr) << c.who;
        ASSERT_NE(skin, nullptr) << c.who;
        body->getComponent<DamageManager>()->ApplyDamage(10);
        frames(1);
        EXPECT_TRUE(flash->flashing()) << c.who;
        EXPECT_GT(emission(*skin).x, 0.5f) << c.who;
        // The bar over its head is no part of the body: it keeps its colour.
        int unlit = 0;
        for (MeshRenderer* r : body->getComponentsInChildren<MeshRenderer>())
            if (r->materials[0]->shader == ShaderKind::Unlit) {
                ++unlit;
                EXPECT_EQ(emission(*r), Vec4(0.f)) << r->gameObject().name();
            }
        if (!c.shakes) {
            EXPECT_GT(unlit, 0);  // the dummy's bar
        }
        EXPECT_EQ(shakes->activeShakes() > 0, c.shakes) << c.who;
        frames(15);  // 0.3 s
        EXPECT_FALSE(flash->flashing()) << c.who;
        EXPECT_EQ(emission(*skin), Vec4(0.f)) << c.who;
    }
}
