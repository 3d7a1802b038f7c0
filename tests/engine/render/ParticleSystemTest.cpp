#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace bm;

namespace {

// A binary fraction, so ages add up exactly.
constexpr double kDt = 0.125;

struct ParticleSystemTest : test::RenderSceneTest {
    ParticleSystem* ps = nullptr;
    void make(const std::function<void(ParticleSystem&)>& setup) {
        load([&](Scene& s) {
            s.createGameObject("Cam").addComponent<Camera>();
            auto& o = s.createGameObject("Sparks");
            o.transform().setPosition({0.f, 1.f, 10.f});
            ps = &o.addComponent<ParticleSystem>();
            ps->rateOverTime = 0.f;
            ps->startLifetime = 1.f;
            setup(*ps);
        });
    }
    void frames(int n) { engine.run(n, kDt); }
};

}  // namespace

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndParticlesExpireAfterTheirLifetime) {
    make([](ParticleSystem& p) {
        p.duration = 2.f;
        p.bursts = {{0.f, 10}, {0.5f, 5}};
    });
    frames(1);  // cycle time 0..0.125: the first burst
    EXPECT_EQ(ps->particleCount(), 10);
    frames(4);  // past 0.5: the second
    EXPECT_EQ(ps->particleCount(), 15);
    frames(4);  // born in the first frame, the ten die in the ninth at age 1
    EXPECT_EQ(ps->particleCount(), 5);
    frames(8);  // a new cycle at 2 s
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, RateEmitsOverTimeAndNonLoopingSystemsStop) {
    make([](ParticleSystem& p) {
        p.rateOverTime = 20.f;
        p.looping = false;
        p.duration = 1.f;
        p.startLifetime = 0.5f;
    });
    frames(8);  // one second of emission at 20 a second, each living half a second
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 10);
    frames(4);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isAlive());
    ps->play();
    frames(2);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystemTest, StopKeepsLiveParticlesAndClearRemovesThem) {
    make([](ParticleSystem& p) { p.rateOverTime = 16.f; });
    frames(2);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    frames(2);
    EXPECT_EQ(ps->particleCount(), 4);  // no new ones, the old ones live on
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongForwardUnderGravity) {
    make([](ParticleSystem& p) {
        p.coneAngle = 0.f;
        p.startSpeed = 4.f;
        p.gravityModifier = 1.f;
        p.bursts = {{0.f, 1}};
        p.startLifetime = 5.f;
    });
    frames(1);
    frames(8);  // one second after birth
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.position.z, 10.f + 4.f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-4f);
    // Semi-implicit steps: a little below the exact -g/2 t^2.
    EXPECT_LT(p.position.y, 1.f - 4.9f);
    EXPECT_GT(p.position.y, 1.f - 6.2f);
}

TEST_F(ParticleSystemTest, QualityThinsWhatIsDrawnNotWhatIsSimulated) {
    make([](ParticleSystem& p) {
        p.bursts = {{0.f, 200}};
        p.coneAngle = 10.f;
        p.startSpeed = 0.1f;
    });
    frames(1);
    auto quads = [&] {
        const CameraView& v = render().buildFrame().views.at(0);
        return v.opaque.empty() ? size_t(0) : v.opaque[0].mesh->positions.size() / 4;
    };
    const int saved = QualitySettings::level();
    QualitySettings::setLevel(QualitySettings::levelCount() - 1);
    EXPECT_EQ(quads(), 200u);
    QualitySettings::setLevel(0);
    const size_t low = quads();
    EXPECT_GT(low, 60u);
    EXPECT_LT(low, 140u);
    EXPECT_EQ(ps->particleCount(), 200);
    QualitySettings::setLevel(saved);
}
