// The hero's button data: showing and hiding by role index, and the jump button's picture,
// on a scene whose list is shorter than the roles name.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/weapons/weapons.h"
#include "tests/support/LoggedWarnings.h"

using namespace bm;
using namespace bm::test;

TEST(weapons, ButtonsMissingFromTheListAreReportedOnceAndSkipped) {
    Engine engine;
    weapons* buttons = nullptr;
    engine.scenes().addToBuild("Buttons", [&](Scene& s) {
        buttons = &s.createGameObject("Hero").addComponent<weapons>();
        for (const char* name : {"Laser", "Punch", "Roll", "Jump"})
            buttons->firebuttons.emplace_back(&s.createGameObject(name));
        GameObject& picture = s.createGameObject("JumpPicture");
        picture.transform().setParent(&buttons->firebuttons[static_cast<int>(FireButton::Jump)]->transform(),
                                      false);
        picture.addComponent<Image>();
        buttons->jumper = {Sprite{Texture::solid(Vec4(1.f)), Vec4(0.f), "jump"}};
    });
    engine.scenes().loadScene(0);
    LoggedWarnings warnings;

    buttons->setButtonsActive(0, 16, false);  // the air's "every button" on a list of four
    buttons->setButtonActive(FireButton::RocketFire, true);
    buttons->setJumpSprite(2);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(buttons->firebuttons[i]->activeSelf()) << i;
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(warnings.count("weapons has no fire button 4"), 1);

    buttons->setJumpSprite(0);
    EXPECT_EQ(buttons->firebuttons[static_cast<int>(FireButton::Jump)]
                  ->transform()
                  .getChild(0)
                  ->gameObject()
                  .getComponent<Image>()
                  ->sprite,
              buttons->jumper[0]);
}
