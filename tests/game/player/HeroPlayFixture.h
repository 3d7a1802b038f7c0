#pragma once
// The "HeroTest" scene as the player meets it: the hero with his input, the follow camera,
// the on-screen controls and the buildings to climb, driven through the named controls the
// way a script presses them. Frames are 0.02 s; at time scale 1 every frame has one physics
// step. Saved progress lives in a fresh in-memory store.
#include <gtest/gtest.h>

#include <memory>

#include "content/RegisterScenes.h"
#include "engine/anim/Animator.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/player/FreeLookCam.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/player/ThirdPersonUserControl.h"
#include "game/weapons/weapons.h"
#include "kits/vehicles/ControlManager.h"

namespace bm::test {

struct HeroPlayFixture : testing::Test {
    static constexpr double kDt = 0.02;
    Engine engine;
    GameObject* hero = nullptr;
    ThirdPersonCharacter* character = nullptr;
    ThirdPersonUserControl* input = nullptr;
    weapons* buttons = nullptr;
    Animator* animator = nullptr;
    Rigidbody* body = nullptr;
    FreeLookCam* rig = nullptr;
    vehicles::ControlManager* controls = nullptr;

    HeroPlayFixture() {
        Prefs::use(std::make_shared<MemoryPrefStore>());
        installEngineSystems(engine);
        content::registerScenes(engine.scenes());
        EXPECT_TRUE(engine.scenes().loadScene("HeroTest"));
        hero = GameObject::find("Hero");
        character = hero->getComponent<ThirdPersonCharacter>();
        input = hero->getComponent<ThirdPersonUserControl>();
        buttons = hero->getComponent<weapons>();
        animator = hero->getComponent<Animator>();
        body = hero->getComponent<Rigidbody>();
        rig = GameObject::find("FreeLookCameraRig")->getComponent<FreeLookCam>();
        controls = vehicles::ControlManager::instance();
        controls->controlMode = vehicles::ControlMode::Touch;
    }
    ~HeroPlayFixture() override { Prefs::use(nullptr); }
    // Starts everything and lets the hero settle on the floor.
    void SetUp() override { frames(25); }

    void frames(int n) { engine.run(n, kDt); }
    template <class Done>
    bool runUntil(Done done, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.frame(kDt);
        }
        return done();
    }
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
