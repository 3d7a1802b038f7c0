// The blob shadow under the hero where the quality level draws no shadow map.
#include <gtest/gtest.h>

#include "content/world/BlobShadow.h"
#include "engine/render/QualitySettings.h"
#include "tests/game/player/HeroPlayFixture.h"

using namespace bm;

struct BlobShadowTest : test::HeroPlayFixture {
    ~BlobShadowTest() override { QualitySettings::setLevel(QualitySettings::levelCount() - 1); }
    GameObject* disc() { return GameObject::find("BlobShadow"); }
};

TEST_F(BlobShadowTest, LiesOnTheGroundUnderTheHeroOnlyWithoutAShadowMapAndShrinksAsHeRises) {
    ASSERT_NE(hero->getComponent<content::BlobShadow>(), nullptr);
    frames(1);
    EXPECT_EQ(disc(), nullptr);  // found only while active: the shadow map draws his shadow
    QualitySettings::setLevel(0);
    frames(1);
    GameObject* blob = disc();
    ASSERT_NE(blob, nullptr);
    const Vec3 at = blob->transform().position();
    EXPECT_NEAR(at.x, position().x, 1e-3f);
    EXPECT_NEAR(at.z, position().z, 1e-3f);
    EXPECT_NEAR(at.y, position().y, 0.1f);  // on the floor he stands on, not inside him
    const float standing = blob->transform().localScale().x;

    hero->transform().setPosition(position() + Vec3(0.f, 4.f, 0.f));  // lifted: he is falling now
    frames(1);
    EXPECT_LT(blob->transform().localScale().x, standing);
    EXPECT_LT(blob->transform().position().y, position().y - 3.f);

    QualitySettings::setLevel(2);
    frames(1);
    EXPECT_FALSE(blob->activeSelf());
}
