// The blasts of the weapons and the cars: fire, smoke and sparks for the big ones, sparks alone
// for a bullet's hit, and a copy that lasts as long as its last particle.
#include <algorithm>

#include "content/weapons/WeaponEffects.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace bm;
using content::blastLook;
using content::BurstLook;

namespace {

// True when at least one layer uses the sprite; a look without layers wears none.
bool wears(const BurstLook& look, ParticleSprite sprite) {
    return std::any_of(look.layers.begin(), look.layers.end(), [&](auto& l) { return l.sprite == sprite; });
}

}  // namespace

TEST(BlastLook, BigBlastsBurnAndSmokeSmallOnesSparkAndNoneEndsBeforeItsLastParticle) {
    struct Case {
        float size;
        bool fireAndSmoke;
    };
    // The sizes lie on both sides of the change from sparks to fire; where between 0.2 and 0.5 it
    // happens is left open.
    for (Case c :
         {Case{0.12f, false}, {0.15f, false}, {0.2f, false}, {0.5f, true}, {1.f, true}, {1.3f, true}}) {
        SCOPED_TRACE(c.size);
        const BurstLook look = blastLook(c.size);
        EXPECT_TRUE(wears(look, ParticleSprite::Spark));
        EXPECT_EQ(wears(look, ParticleSprite::FireBall), c.fireAndSmoke);
        EXPECT_EQ(wears(look, ParticleSprite::Smoke), c.fireAndSmoke);
        // A particle born at the very end of the duration still has its whole life ahead: 0.5 s of
        // duration and 1.2 s of life need a lifeTime of at least 1.7 s.
        for (const auto& layer : look.layers) EXPECT_GE(look.lifeTime, look.duration + layer.life);
    }
    EXPECT_GT(blastLook(1.f).layers[0].burst, blastLook(0.15f).layers[0].burst);
}

struct BurstTemplateTest : test::RenderSceneTest {};

TEST_F(BurstTemplateTest, ACopyThrowsEveryLayerAtOnce) {
    GameObject* copy = nullptr;
    load([&](Scene& s) {
        GameObject& t = content::burstTemplate(s, "Blast", blastLook(1.f));
        copy = &instantiate(t, Vec3(0.f, 1.f, 0.f), Quat(1.f, 0.f, 0.f, 0.f));
    });
    // Two frames are only a thirtieth of a second, so particles in every system show that no layer
    // waits for its turn.
    engine.run(2, 1.0 / 60.0);
    const auto systems = copy->getComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(systems.size(), blastLook(1.f).layers.size());
    for (const ParticleSystem* p : systems) {
        EXPECT_GT(p->particleCount(), 0);
        EXPECT_NE(p->sprite, ParticleSprite::Whole);
    }
}
