#pragma once
// The "HeroTest" scene (HeroTestRun.h) as the player meets it: the hero with his input, the
// follow camera, the on-screen controls and the buildings to climb, driven through the named
// controls the way a script presses them. The control mode is touch unless a test says
// otherwise.
#include <string>

#include "game/player/FreeLookCam.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/weapons/weapons.h"
#include "kits/vehicles/ControlManager.h"
#include "tests/game/player/HeroTestRun.h"

namespace bm::test {

struct HeroPlayFixture : testing::Test, HeroTestRun {
    ThirdPersonUserControl* input = hero->getComponent<ThirdPersonUserControl>();
    weapons* buttons = hero->getComponent<weapons>();
    FreeLookCam* rig = GameObject::find("FreeLookCameraRig")->getComponent<FreeLookCam>();
    vehicles::ControlManager* controls = vehicles::ControlManager::instance();

    HeroPlayFixture() { controls->controlMode = vehicles::ControlMode::Touch; }
    // Starts everything and lets the hero settle on the floor.
    void SetUp() override { frames(25); }

    void hold(const std::string& button, bool down = true) { engine.input().namedButtonEvent(button, down); }
    void letGo(const std::string& button) { hold(button, false); }
    // Pressed for one frame.
    void tap(const std::string& button) {
        hold(button);
        frames(1);
        letGo(button);
    }
    void axis(const std::string& name, float value) { engine.input().namedAxis(name, value); }
    // Puts the hero somewhere, standing, facing `yaw`, and lets him settle there.
    void standAt(Vec3 position, float yaw) {
        hero->transform().setPositionAndRotation(position, Quaternion::euler(0.f, yaw, 0.f));
        body->setVelocity(Vec3(0.f));
        frames(10);
    }
    Vec3 position() const { return hero->transform().position(); }
    // Signed pitch of the hero, degrees in -180..180 (positive looks down).
    float pitch() const { return Mathf::deltaAngle(0.f, hero->transform().eulerAngles().x); }
    bool crawling() const { return character->CameraMode == CharacterCameraMode::Crawller; }
};

}  // namespace bm::test
