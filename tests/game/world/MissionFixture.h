/*
 * Builds a small mission scene by hand and lets a test drive it. The constructor installs the
 * preference store and the engine. build() then wires the objects together and activates the
 * manager last. From there a test moves time with frames() or seconds(), feeds colliders to the
 * hero through enter() and leave(), and reads the result from the wired objects. The pointers to
 * the manager, hero, triggers and countdown are null until build() has run, so it must come first.
 */
#pragma once
// A headless engine on an in-memory store with one game manager (the missions' or the open
// world's) wired to plain objects: the hero with his mission triggers, health and sound, the
// HUD canvas, the countdown bar, the panels and messages, and nine mission templates with a
// child each. Frames are 0.02 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/EngineSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/DamageManager.h"
#include "game/core/SavedKeys.h"
#include "game/world/Korvath_MyGameManager.h"
#include "game/world/Korvath_MyGameManager_Mission.h"
#include "game/world/TimeController.h"
#include "game/world/Trigger_Functions.h"

namespace bm::test {

struct MissionFixture : testing::Test {
    std::unique_ptr<Engine> engine;
    // These raw pointers own nothing. They point at objects and components of the engine's scene
    // and must not be used once the engine is reset.
    Korvath_MyGameManager* gm = nullptr;
    Korvath_MyGameManager_Mission* missions = nullptr;  // set when the missions' manager runs
    Trigger_Functions* triggers = nullptr;
    TimeController* countdown = nullptr;
    GameObject* hero = nullptr;

    MissionFixture() {
        // The store goes in before the engine exists, so whatever the engine or the game reads
        // from the preferences comes from this empty store and not from an earlier test.
        Prefs::use(std::make_shared<MemoryPrefStore>());
        Prefs::setInt("first", 1);
        Log::setEcho(false);
        engine = std::make_unique<Engine>();
        installEngineSystems(*engine);
    }
    ~MissionFixture() override {
        // The engine goes while the in-memory store is still in place, so a preference touched
        // during teardown still lands there. The log echo and the store are global and are put
        // back for the next test.
        engine.reset();
        Log::setEcho(true);
        Prefs::use(nullptr);
    }

    void frames(int n) { engine->run(n, 0.02); }
    // Adding 0.5 before the cast rounds to the nearest frame. 2.1 s is 105 frames even if the
    // division yields 104.999.
    void seconds(double s) { frames(static_cast<int>(s / 0.02 + 0.5)); }

    // An object made here is inactive while its components are added and their fields set, so code
    // that runs on activation finds them filled in.
    static GameObject& hidden(const std::string& name) {
        GameObject& o = GameObject::create(name);
        o.setActive(false);
        return o;
    }

    // The manager of `category` (0 the open world, 1 the missions) and everything it reaches.
    void build(int category) {
        // Code that chooses a manager by the saved category must see the same one that is built
        // below, so it is set first.
        SavedKeys::Category_.set(category);
        GameObject& heroObject = hidden("Hero");
        heroObject.setTag("Player");
        heroObject.addComponent<AudioSource>().playOnAwake = false;
        // The health pack test counts from this 100.
        heroObject.addComponent<DamageManager>().HP = 100;
        triggers = &heroObject.addComponent<Trigger_Functions>();
        triggers->Arrow_follow = &hidden("Arrow");
        for (int m = 0; m < Trigger_Functions::kMissions; ++m) {
            // Names count from 1 and list indices from 0, so index 3 holds "Mission_4" and
            // "MissionObject4". A point and its mission must share an index. The points start
            // hidden and build() does not show them itself. The rules tests expect them visible
            // afterwards, which is left to the code that runs on activation and in the first
            // frame.
            GameObject& point = hidden("Mission_" + std::to_string(m + 1));
            point.setTag(point.name());
            point.addComponent<BoxCollider>().setIsTrigger(true);
            // The order matters: a test finds the sign as child 2.
            for (const char* child : {"Ring", "Beam", "Sign"})
                GameObject::create(child).transform().setParent(&point.transform(), false);
            triggers->Missions_GetPoints.emplace_back(&point);
            GameObject& mission =
                engine->scenes().activeScene().createTemplate("MissionObject" + std::to_string(m + 1));
            triggers->Missions.emplace_back(&mission);
        }
        hero = &heroObject;

        GameObject& managerObject =
            hidden(category == 1 ? "Korvath_MyGameManager_Mission" : "Korvath_MyGameManager");
        managerObject.addComponent<AudioSource>().playOnAwake = false;
        if (category == 1) {
            missions = &managerObject.addComponent<Korvath_MyGameManager_Mission>();
            // Both kinds of manager are reached through gm, so a test of shared behaviour need not
            // know which one was built.
            gm = missions;
            missions->victory_reward = &GameObject::create("victory_reward").addComponent<Text>();
            for (int m = 0; m < Trigger_Functions::kMissions; ++m) {
                GameObject& marker = GameObject::create("playerpos" + std::to_string(m));
                // The markers stand 10 apart on x, so each mission has its own place: index 3 is
                // at (30, 0, 5).
                marker.transform().setPosition(Vec3(10.f * static_cast<float>(m), 0.f, 5.f));
                missions->playerpos.emplace_back(&marker);
            }
        } else {
            gm = &managerObject.addComponent<Korvath_MyGameManager>();
        }
        gm->Hero_Player = &heroObject;
        gm->mysound = {SoundSynth::coinChime(), SoundSynth::uiBeep(), SoundSynth::explosion()};
        GameObject& hud = hidden("Main_Canvas");
        hud.addComponent<Canvas>();
        gm->Main_Canvas = &hud;
        GameObject& bar = hidden("Timer_br");
        countdown = &bar.addComponent<TimeController>();
        countdown->timeTM = &bar.addComponent<Text>();
        GameObject& tick = GameObject::create("timer");
        tick.transform().setParent(&bar.transform(), false);
        // The tick's source starts disabled, so a test that finds it enabled knows the countdown
        // switched it on.
        tick.addComponent<AudioSource>().setEnabled(false);
        countdown->timer = &tick;
        gm->Timer_br = &bar;
        // These objects start inactive, so shown() turns true for one of them only after something
        // has activated it.
        for (auto [field, name] :
             std::initializer_list<std::pair<Ref<GameObject> Korvath_MyGameManager::*, const char*>>{
                 {&Korvath_MyGameManager::successpanel, "successpanel"},
                 {&Korvath_MyGameManager::failpanel, "failpanel"},
                 {&Korvath_MyGameManager::pausedpanel, "pausedpanel"},
                 {&Korvath_MyGameManager::missionpanel, "missionpanel"},
                 {&Korvath_MyGameManager::timeuppanel, "timeuppanel"},
                 {&Korvath_MyGameManager::Failed_Mission_msg, "Failed_Mission_msg"},
                 {&Korvath_MyGameManager::Complete_Mission_msg, "Complete_Mission_msg"},
                 {&Korvath_MyGameManager::Ad_loading, "Ad_loading"},
                 {&Korvath_MyGameManager::gameplaycontrols, "gameplaycontrols"}})
            gm->*field = &hidden(name);
        for (auto [field, name] :
             std::initializer_list<std::pair<Ref<GameObject> GameManager::*, const char*>>{
                 {&GameManager::RewardGet_btn, "RewardGet_btn"},
                 {&GameManager::LockVehicleGet_btn, "LockVehicleGet_btn"},
                 {&GameManager::bombOff_, "bombOff_"},
                 {&GameManager::poilice_offbtn, "poilice_offbtn"},
                 {&GameManager::Start_Mission_msg, "Start_Mission_msg"}})
            gm->*field = &hidden(name);
        gm->poilceBar = &GameObject::create("poilceBar").addComponent<Image>();
        gm->poilceBar->setFillAmount(0.f);
        // Activation waits until every field above is set, since the manager's start-up code may
        // use them. The single frame after it lets first-frame work finish before the test acts.
        managerObject.setActive(true);
        frames(1);
    }

    // An empty or destroyed reference counts as not shown, and so does an active object under an
    // inactive parent.
    bool shown(const Ref<GameObject>& o) const { return o && o->activeInHierarchy(); }
    // A volume of that tag and name, as the world has them.
    static Collider& volume(const std::string& tag, const std::string& name) {
        GameObject& o = GameObject::create(name);
        o.setTag(tag);
        auto& box = o.addComponent<BoxCollider>();
        box.setIsTrigger(true);
        return box;
    }
    // The hero walks into (or out of) a volume.
    void enter(Collider& volume) { triggers->onTriggerEnter(volume); }
    // Both helpers call the handler directly, with no physics step and no check that the hero is
    // near. Entering twice without leaving is therefore possible, and one test relies on it.
    void leave(Collider& volume) { triggers->onTriggerExit(volume); }
};

}  // namespace bm::test
