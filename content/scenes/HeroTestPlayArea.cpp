/*
 * Turns the bare hero scene into a playable one. The climbing blocks come first, then the camera
 * rig, controls, weapons and yard, in an order set by what each step hands on: the controls need
 * the rig, while the weapons and the yard need the controls' canvas. The weapons' aim guns reach
 * the game manager last, once the yard has created it.
 */
#include "content/scenes/HeroTestPlayArea.h"

#include <string>

#include "content/hero/HeroCameraRig.h"
#include "content/hero/HeroControls.h"
#include "content/hero/HeroRope.h"
#include "content/scenes/HeroTestRange.h"
#include "content/scenes/HeroTestYard.h"
#include "content/scenes/PlayerCameraRig.h"
#include "content/scenes/StaticBlock.h"
#include "content/weapons/HeroWeapons.h"
#include "content/world/GameLayers.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/world/Korvath_MyGameManager.h"
#include "kits/vehicles/ControlManager.h"

namespace content {

using namespace bm;

namespace {

// Puts the block on the crawlable layer, which is what lets the hero climb it; a plain staticBlock
// call leaves that out.
void building(Scene& scene, std::string name, Vec3 centre, Vec3 size, Vec4 colour) {
    staticBlock(scene, std::move(name), centre, size, Vec3(0.f), colour).setLayer(layers::Crawlable);
}

}  // namespace

void addHeroTestPlayArea(Scene& scene, HeroParts& hero) {
    layers::defineGameLayers();
    const float blockHeight = kHeroTestBlockRoofY;
    // The face constant is the front, so the centre lies half a depth behind it: z = -17 - 3 =
    // -20, with the block running from -17 to -23.
    building(scene, "RoofBlock", {0.f, blockHeight * 0.5f, kHeroTestBlockFaceZ - kHeroTestBlockDepth * 0.5f},
             {kHeroTestBlockHalfWidth * 2.f, blockHeight, kHeroTestBlockDepth}, {0.62f, 0.5f, 0.42f, 1.f});
    // Half the width of 8 is taken off the face at x = -16, giving a centre at -20.
    building(scene, "WestTower", {kHeroTestTowerEastFaceX - 4.f, 12.5f, -15.f}, {8.f, 25.f, 8.f},
             {0.45f, 0.5f, 0.58f, 1.f});
    // Raised by half the slab's thickness of 0.5, so the underside stays at y = 6. In x it runs
    // from -16 to -10 and so meets the west tower's face.
    const Vec3 canopy = kHeroTestCanopyUnderside + Vec3(0.f, 0.25f, 0.f);
    building(scene, "Canopy", canopy, {kHeroTestCanopyHalfWidth * 2.f, 0.5f, 8.f}, {0.7f, 0.35f, 0.3f, 1.f});
    building(scene, "EastTower", {kHeroTestEastTowerFaceX + 4.f, 15.f, kHeroTestEastTowerCentreZ},
             {8.f, 30.f, 8.f}, {0.5f, 0.55f, 0.5f, 1.f});
    // A mask of this single layer: surfaces on other layers are not in it.
    hero.character->CrawlerGround = LayerMask(1 << layers::Crawlable);

    // The control mode comes from the setting or the device; the tests pick theirs.
    scene.createGameObject("ControlManager").addComponent<vehicles::ControlManager>();
    FreeLookCam& rig = addHeroCameraRig(scene, hero);
    GameObject& roofTarget = scene.createGameObject("RoofTarget");
    roofTarget.transform().setPosition(
        {0.f, kHeroTestBlockRoofY, kHeroTestBlockFaceZ - kHeroTestBlockDepth * 0.5f});
    addGuidanceArrow(scene, hero.hero->transform(), &roofTarget.transform());
    const HeroControls controls = addHeroControls(scene, hero, rig);
    dressHeroRope(hero);
    const HeroArsenal arsenal = armHero(scene, hero, *controls.canvas, rig);
    const HeroTestYard yard = addHeroTestYard(scene, hero, *controls.canvas);
    // With no manager, or one without the component, gm is null and the guns are not handed over.
    if (auto* gm = yard.manager ? yard.manager->getComponent<Korvath_MyGameManager>() : nullptr)
        gm->AimGuns = arsenal.aimGuns;
    addHeroTestRange(scene);
}

}  // namespace content
