#include "content/hero/HeroRope.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/LineRenderer.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/player/linecontroller.h"

namespace content {

using namespace bm;

namespace {

constexpr int kRopeFrames = 4;
constexpr int kTextureSize = 16;

// Diagonal twists, shifted a little further each frame so the rope seems to spin.
std::shared_ptr<Texture> ropeFrame(int frame) {
    auto t = std::make_shared<Texture>(kTextureSize, kTextureSize);
    const Vec4 light{0.95f, 0.95f, 0.98f, 1.f}, dark{0.55f, 0.6f, 0.7f, 1.f};
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x)
            t->setPixel(x, y, ((x + y + frame * kTextureSize / kRopeFrames) / 4) % 2 ? dark : light);
    t->touch();
    t->name = "Rope_" + std::to_string(frame);
    return t;
}

std::shared_ptr<const AnimatorController> anchorSway() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "AnchorSway";
    clip->duration = kRopeAnchorSwayPeriod;
    clip->loop = true;
    // One cycle out to one side, across to the other and back: the anchor never wanders off.
    constexpr int kKeys = 16;
    for (int i = 0; i <= kKeys; ++i) {
        const float t = static_cast<float>(i) / kKeys;
        clip->rootCurve.push_back({t, {kRopeAnchorSway * std::sin(2.f * kPi * t), 0.f, 0.f}, 0.f});
    }
    auto c = std::make_shared<AnimatorController>("RopeAnchor");
    c->addState("Sway", clip);
    return c;
}

}  // namespace

void dressHeroRope(HeroParts& hero) {
    ThirdPersonCharacter& c = *hero.character;
    GameObject& rope = *hero.rope;
    auto& line = *c.Rope;
    line.textureMode = LineTextureMode::Tile;
    line.setMaterial(Material::make(ShaderKind::Unlit, {1.f, 1.f, 1.f, 1.f}));
    auto& animation = rope.addComponent<linecontroller>();
    for (int i = 0; i < kRopeFrames; ++i) animation.textures.push_back(ropeFrame(i));
    line.material()->setMainTexture(animation.textures.front());

    // Still until the hero first leaves the ground; the character switches it on in the air.
    auto& sway = c.RefRopeEnd->gameObject().addComponent<Animator>();
    sway.setController(anchorSway());
    sway.setEnabled(false);
}

}  // namespace content
