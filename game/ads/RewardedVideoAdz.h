#pragma once
// The one place where the game's rewarded offers meet the ad manager. A button names its
// reward by a reward type ("Missile", "Police_Off", ...) or asks for cash, an outfit item or
// the game mode; a reward loading panel (Reward_Ad_Loading) fills for a moment and then asks
// here for the video; once the ad manager reports it watched, on the frame after, the reward
// is carried out. One lives in each scene that offers rewards and publishes itself in `Ins`.
//
// A reward is decided when it is asked for: the type, tab and item are taken at the press and
// travel with the request, so a pickup or another offer writing `rewardType` while the panel
// fills or the video plays changes nothing. Each request pays at most once.
//
// No video to show (none loaded yet, no network, no ad manager) opens `noRewardPanel`; the
// offer can be taken again. A target the reward needs that is not in this scene (the mission
// manager in the open world, the HUD, the garage, the laser) is skipped with a log line.
//
// The phone's call (GameUI::CallNow) is the offer "Mobile_Reward"; its reward dials.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

class Ads_Manager;
class Korvath_GunSelection;
class WeaponController;
class EGA_LaserNew;
class carselection;
class GameUI;

class RewardedVideoAdz : public bm::Behaviour {
public:
    static constexpr int kCoinsReward = 1000;
    static RewardedVideoAdz* Ins;

    bm::Ref<Ads_Manager> mediation;               // found when it awakes
    std::string rewardType;                       // the reward now offered; pickups write it too
    bm::Ref<bm::GameObject> LoadingPanel;         // reward panel of item and economy offers
    bm::Ref<bm::GameObject> loading_Daily;        // reward panel of the daily double
    bm::Ref<bm::GameObject> Rewardcount;          // panel opened by Reward_withcounting
    bm::Ref<bm::GameObject> carlaodreward;        // reward panel of the vehicle unlock
    bm::Ref<bm::GameObject> ModeUnlock;           // the lock cover over the game mode an ad unlocks
    bm::Ref<bm::GameObject> congrats_panel;       // shown after the cash reward
    bm::Ref<bm::GameObject> noRewardPanel;        // shown when no video could be played
    bm::Ref<Korvath_GunSelection> heroselection;  // the outfit screen, in the menu
    bm::Ref<carselection> vehicleScreen;          // the garage, in the menu
    bm::Ref<WeaponController> weaponcontrol;      // in gameplay scenes
    bm::Ref<EGA_LaserNew> lasers;                 // in gameplay scenes
    // In play: active (it holds the game paused) while a rewarded video is on the screen.
    bm::Ref<bm::GameObject> videoPause;
    int i = 0, j = 0, k = 0;  // skin, head and bracelet to unlock
    int typeselected = 0;     // outfit tab open: 0 skins, 1 heads, 2 bracelets

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // --- offers, bound to buttons ---
    void Buttons_Economy(const std::string& RewardType);
    void Buttons_Economy_Cars(const std::string& RewardType);
    void Buttons_EconomyDaily(const std::string& RewardType);
    void Reward_withcounting(const std::string& RewardType);
    void Reward_GP(const std::string& RewardType);
    void Reward_loading(int value);
    void Reward_loading_GP(int value);
    void Reward_loading_simple();
    void UnlockMode();

    // --- video requests, called by the reward panels when their bar is full ---
    void Unlock_functionality();
    void CoinsReward();
    void SkinReward(int value);
    void Modeunlock();

    // --- the rewards themselves ---
    void Coins();
    void ApplySkin(int index);
    void ApplyHead(int index);
    void ApplyBraclet(int index);
    void getomde();
    // The reward of `type` (exact, case-sensitive); an unknown or empty type gives nothing.
    void GiveReward(const std::string& type);

private:
    // Shows `panel` for an offer of `type` taken now.
    void offer(const std::string& type, const bm::Ref<bm::GameObject>& panel);
    // Shows the default reward panel with these flags (an offer of cash, an item or the mode).
    void offerFlags(bool coins, bool skins, bool mode, int value);
    // Asks for the video; `reward` runs at most once, and only when it was watched.
    void requestVideo(const std::string& what, std::function<void()> reward);
    void noVideo(const std::string& why);
    bool adsHere();
    void skipped(const std::string& type, const std::string& missing);
    GameUI* hud(const std::string& type);

    std::string offered_;  // the type taken at the last press, until its panel asks
    bool offerOpen_ = false;
    int offeredTab_ = 0;
};
