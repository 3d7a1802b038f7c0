#pragma once
// The game manager of the open world. One lives in the scene and publishes itself in
// `instance`; the other gameplay components reach it there when "Category_" is 0.
//
// It starts play (the intro demo on the first entry after a mode choice, else the HUD, camera
// and hero at once), dresses the hero from the saved outfit keys, runs the 90 s ad countdown
// and the 150 s gift-box timer (scaled time: both stop while the game is paused), ends side
// missions, owns the result and pause panels and their buttons, applies the rewards bought
// with rewarded ads and switches the police chase on and off. Results go to saved progress at
// once.
//
// Every scene reference is set by the scene. A saved index that does not fit its array (an
// outfit key written by an older build, a damaged save) is logged once and item 0 is used.
//
// A side mission has one result: the first of success, time-out or death holds, a death in
// the 3 s before a beaten group's success cancels it, and either result stops the countdown.
// The clean-up 6 s after a win removes the mission that was won, not one started since.
// Waits behind a panel that stops the game (the failure panel after a time-up, the defused
// bomb's panel) run in real time, so those panels come and go.
//
// The missions' manager (Korvath_MyGameManager_Mission) is this manager's twin: it derives
// from it and replaces the operations that differ.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/GameManager.h"
#include "game/world/Trigger_Functions.h"

struct IntKey;
class Ads_Manager;
class SpawnItems;

class Korvath_MyGameManager : public GameManager {
public:
    static Korvath_MyGameManager* instance;

    // --- scene references (the shared ones are GameManager's) ---
    bm::Ref<bm::GameObject> MyDemo;        // template of the intro demo
    bm::Ref<bm::GameObject> playercamera;  // inactive until play starts
    bm::ClipRef buttonSound;
    bm::Ref<bm::GameObject> successpanel, failpanel, pausedpanel, missionpanel, timeuppanel;
    bm::Ref<bm::GameObject> gameplaycontrols;
    bm::Ref<bm::GameObject> Failed_Mission_msg, Complete_Mission_msg;
    bm::Ref<bm::GameObject> Ad_loading;  // activating it starts the ad-loading overlay
    bm::Ref<bm::GameObject> WarningMsg;  // "an ad follows", between a success and the interstitial
    bm::Ref<bm::Text> timebox, ad_warntime;
    std::vector<std::shared_ptr<bm::Texture>> herotextures;  // body textures by "Gun"
    std::vector<bm::Ref<bm::GameObject>> heromasks;
    bm::Ref<bm::Renderer> playerbody;    // its material receives the body texture
    bm::Ref<bm::GameObject> herocams;    // preview cameras: child 0 body, 1 head, 2 bracelet
    bm::Ref<bm::GameObject> loopReward;  // the rewarded-ad offer opened when the countdown ends
    std::vector<bm::Ref<bm::GameObject>> MySkins, MyHead, MyBraclet;  // world pickups by key index
    bm::Ref<bm::GameObject> itemthings;              // template of the item set (carries SpawnItems)
    std::vector<bm::Ref<bm::GameObject>> Myvehicle;  // locked reward vehicles by vehicle number
    bm::Ref<bm::GameObject> MyGift, MyGiftPos;
    std::vector<int> targetcoins;           // coin target per level
    bm::Ref<Ads_Manager> md;                // the ad manager, found at creation; may be absent
    bm::Ref<bm::GameObject> loadingScreen;  // the Brusk_Loading panel every scene change shows

    // --- play state ---
    float startTime = 90.f;  // ad countdown, seconds
    float GiftBoxTime = 150.f;
    int selectedlevel = 0;
    int selectedgun = 0;
    int coinsearned = 0;
    bm::Ref<bm::GameObject> Allitems;  // the item set made at creation
    bool soundchk = true;
    bool show_ad = false;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // --- called by other components ---
    void DemoEnd() override;
    void Failed();
    void failing() override;
    void EnemyFinished() override;
    void Mission_Success() override;
    void countdownRanOut() override;
    void ChasePoliceProgress() override;
    void Chase_Off() override;
    void Apply_Skins() override;
    void Apply_Heads() override;
    void Apply_Braclets() override;
    void Vehicle_Reward() override;
    void GiftReward() override;

    // --- bound to buttons ---
    virtual void Paused();
    virtual void Resume();
    virtual void Restart();
    virtual void Home();
    virtual void Next();
    void Next1();
    virtual void Startmission();
    virtual void Timeup();
    void Success();
    virtual void Mission();
    void times();
    void reset_time();
    void bombpanoff();
    virtual void Mission_Failed();
    void coinscount(int coinsreceived) override;

    // --- scheduled by name ---
    void adcall();
    void cam_off();
    void EndMission();
    virtual void FailNow();
    void offbomb();

    // One outfit slot: the saved key, the offered index, what the hero wears, the pickups and
    // the preview camera. The three outfit rewards differ only in this data.
    struct OutfitSlot;

protected:
    // Wears and saves the offered index; an index that fits no item is logged and refused.
    void applyOutfit(const OutfitSlot& slot);
    size_t outfitCount(const OutfitSlot& slot) const;
    void wear(const OutfitSlot& slot, int index);
    // The saved index under `key` when it fits `count` items, else 0 (logged once per key).
    int savedIndex(const IntKey& key, size_t count);
    void playButtonSound();
    void setLaunchersEnabled(bool on);
    void showPlay();
    // Steps 4 to 8 of the start of play: the saved outfit worn, its pickups hidden.
    void dressHero();
    Trigger_Functions* heroTriggers() const;
    // The result of the mission in progress (None without a hero), and setting it.
    Trigger_Functions::Outcome missionOutcome() const;
    void decideMission(Trigger_Functions::Outcome outcome);
    // `FailNow` after `seconds` of real time: it must come behind a stopped game too.
    void failAfterRealSeconds(float seconds);
    bm::Sequence failLater(float seconds);
    bm::Sequence closeBombPanelLater();
    SpawnItems* itemSet() const;
    void destroyMission();
    void showMissionStartPoints();
    // Every scene change goes through the loading screen (at once in a scene without one).
    void changeScene(std::string_view scene);

    // --- the ad manager and analytics: each call goes through one of these ---
    bool adsOnline() const;  // an ad manager is present and the network reachable
    void showBanner();
    void hideBanner();
    void hideRectBanner();
    void showInterstitial();
    // Skipped when there is no analytics instance.
    void logGPStarted(const std::string& mode, int levNo);
    void logLevelCompleted(const std::string& mode, int category, int levelNo);
    void logLevelFailed(const std::string& mode, int category, int levelNo);

    std::set<std::string> badIndexLogged_;
    bm::Ref<bm::GameObject> wonMission_;  // the mission the clean-up after a win removes
    bool coinTargetPaid_ = false;
};
