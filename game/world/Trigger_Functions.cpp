#include "game/world/Trigger_Functions.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/combat/DamageManager.h"
#include "game/core/SavedKeys.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"

using namespace bm;

Trigger_Functions* Trigger_Functions::ins = nullptr;
namespace {
// A new run of the game starts with these as the process started with them.
const bool staticsReset = bm::resetAtEngineStart([] { Trigger_Functions::ins = nullptr; });

constexpr std::array<std::string_view, 18> kVehicles = {
    "VanVehicle", "BlueCar",  "YellowCar",          "pliceCar",     "Taxi",        "Bike",
    "Tank",       "Heli",     "Lamborghini_Sports", "OrangeSports", "BlueSports",  "Trion_Nemesis",
    "RedSports",  "BrownCAr", "Mclaren-722",        "MiniCarNew",   "pliceCarNew", "TaxiNew"};
constexpr std::array<std::string_view, 5> kSkins = {"Red", "LightBlue", "Green", "Blue", "Purple"};
// Heads and bracelets are numbered from 1: item 0 is the plain one the hero starts in.
constexpr std::array<std::string_view, 4> kHeads = {"White_", "HeadNok_", "Head_BW_", "Head_B_"};
constexpr std::array<std::string_view, 4> kBracelets = {"Brac_BR_", "Brac_BBlue_", "Brac_Brown_",
                                                        "Brac_yellow_"};

template <size_t N>
int lookUp(const std::array<std::string_view, N>& table, std::string_view name, int first) {
    const auto it = std::find(table.begin(), table.end(), name);
    return it == table.end() ? -1 : first + static_cast<int>(it - table.begin());
}

void setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

// "Mission_1" .. "Mission_9": the number, or 0 for any other tag.
int missionTag(std::string_view tag) {
    constexpr std::string_view stem = "Mission_";
    if (tag.size() != stem.size() + 1 || tag.substr(0, stem.size()) != stem) return 0;
    const char digit = tag.back();
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace

int Trigger_Functions::vehicleNumber(std::string_view name) {
    return lookUp(kVehicles, name, 0);
}
int Trigger_Functions::skinNumber(std::string_view name) {
    return lookUp(kSkins, name, 0);
}
int Trigger_Functions::headNumber(std::string_view name) {
    return lookUp(kHeads, name, 1);
}
int Trigger_Functions::braceletNumber(std::string_view name) {
    return lookUp(kBracelets, name, 1);
}

void Trigger_Functions::start() {
    ins = this;
    // Missions mode keeps the start points as its scene left them.
    if (SavedKeys::Category_.get() != 0) return;
    setStartPointsActive(true);
}

void Trigger_Functions::onDestroy() {
    if (ins == this) ins = nullptr;
}

void Trigger_Functions::setStartPointsActive(bool on) {
    for (auto& point : Missions_GetPoints) setActive(point, on);
}

bool Trigger_Functions::isHero() const {
    return gameObject().compareTag("Player") && gameObject().activeInHierarchy();
}

bool Trigger_Functions::missionUndecided() const {
    return Active_Mission && (outcome == Outcome::Running || outcome == Outcome::Winning);
}

void Trigger_Functions::SuccessNow() {
    if (GameManager* gm = liveGameManager("the mission's success", noManagerLogged_)) gm->Mission_Success();
}

void Trigger_Functions::Start_Mission(int MyMission) {
    if (missionUndecided()) {
        Log::warning(
            str("Mission ", Mission_number + 1, " is under way: mission ", MyMission + 1, " is not started"));
        return;
    }
    const auto templateOf = [this](int n) -> GameObject* {
        return n >= 0 && n < static_cast<int>(Missions.size()) ? Missions[static_cast<size_t>(n)].get()
                                                               : nullptr;
    };
    if (!templateOf(MyMission)) {
        if (!badMissionLogged_) {
            badMissionLogged_ = true;
            Log::warning(
                str("There is no mission ", MyMission, " (0..", Missions.size(), "): mission 0 starts"));
        }
        // With nothing to start, the HUD and the start points stay as they are: hiding them
        // would leave the player with no mission and no way on.
        if (!templateOf(0)) return;
        MyMission = 0;
    }
    Mission_number = MyMission;
    GameManager* gm = liveGameManager("the mission's start", noManagerLogged_);
    if (gm) {
        gm->active_Mission = MyMission;
        // The HUD waits behind the mission's own intro until that is closed.
        if (gm->Main_Canvas)
            if (auto* canvas = gm->Main_Canvas->getComponent<Canvas>()) canvas->setEnabled(false);
    }
    setStartPointsActive(false);
    const Vec3 at = misioPos ? misioPos->transform().position() : Vec3(0.f);
    Active_Mission = &instantiate(*templateOf(MyMission), at, Quat(1.f, 0.f, 0.f, 0.f));
    outcome = Outcome::Running;
    Log::info(str("misssions_", MyMission));
}

// ---------------------------------------------------------------------------------------
// Volumes

void Trigger_Functions::onTriggerEnter(Collider& other) {
    GameObject& volume = other.gameObject();
    if (!isHero() || !volume.activeInHierarchy()) return;
    GameManager* gm = liveGameManager("the pickups", noManagerLogged_);
    if (const int n = missionTag(volume.tag())) {
        // The fourth and fifth start points take their sign away while they run.
        if (n == 4 || n == 5)
            if (Transform* sign = volume.transform().getChild(2)) sign->gameObject().setActive(false);
        volume.setActive(false);
        Start_Mission(n - 1);
        return;
    }
    if (!gm) return;
    if (volume.compareTag("last_dest")) {
        volume.setActive(false);
        SuccessNow();
        return;
    }
    if (volume.compareTag("Bomb_defuse")) {
        volume.setActive(false);
        setActive(gm->bombOff_, true);
        // The open world stands still behind the defused bomb; mission play goes on.
        if (SavedKeys::Category_.get() == 0) Time::setTimeScale(0.f);
        return;
    }
    if (volume.compareTag("Coin")) {
        collect(volume, *gm, 0);
        SavedKeys::Cash.add(kCoinCash);
        return;
    }
    if (volume.compareTag("Health")) {
        collect(volume, *gm, 1);
        if (auto* health = getComponent<DamageManager>())
            health->HP = static_cast<int>(
                std::min<long long>(INT_MAX, static_cast<long long>(health->HP) + kHealthPack));
        return;
    }
    enterRewardPickup(volume, *gm);
}

// Taken at once: a second collider of the hero entering in the same step finds it gone.
void Trigger_Functions::collect(GameObject& volume, GameManager& gm, size_t sound) {
    volume.setActive(false);
    if (sound < gm.mysound.size() && gm.mysound[sound])
        if (auto* source = getComponent<AudioSource>()) source->playOneShot(gm.mysound[sound]);
}

void Trigger_Functions::enterRewardPickup(GameObject& volume, GameManager& gm) {
    struct Rule {
        std::string_view tag, type;
        int (*number)(std::string_view);
        int GameManager::*offered;
        Ref<GameObject> GameManager::*button;
    };
    static const Rule kRules[] = {
        {"GiftBox", "Gifts", nullptr, &GameManager::GiftGet, &GameManager::RewardGet_btn},
        {"LockVehicle", "Vehicles", &vehicleNumber, &GameManager::vehicleGet,
         &GameManager::LockVehicleGet_btn},
        {"Skins", "skinss", &skinNumber, &GameManager::skinget, &GameManager::RewardGet_btn},
        {"Head", "Headss", &headNumber, &GameManager::HeadGet, &GameManager::RewardGet_btn},
        {"Braclet", "Bracletss", &braceletNumber, &GameManager::BracletGet, &GameManager::RewardGet_btn},
    };
    for (const Rule& rule : kRules) {
        if (!volume.compareTag(rule.tag)) continue;
        redtype = std::string(rule.type);
        // The gift box offers itself by one name only; the others by their tables.
        const int offered = rule.number ? rule.number(volume.name()) : (volume.name() == "Gift_Box" ? 0 : -1);
        if (offered < 0) return;
        setActive(gm.*rule.button, true);
        gm.*rule.offered = offered;
        // The offer button's press takes this type; a video already under way keeps its own.
        if (RewardedVideoAdz::Ins) RewardedVideoAdz::Ins->Reward_GP(redtype);
        return;
    }
}

void Trigger_Functions::onTriggerExit(Collider& other) {
    if (!gameObject().compareTag("Player")) return;
    const GameObject& volume = other.gameObject();
    GameManager* gm = liveGameManager();
    if (!gm) return;
    for (std::string_view tag : {"Skins", "Head", "Braclet", "GiftBox"})
        if (volume.compareTag(tag)) setActive(gm->RewardGet_btn, false);
    if (volume.compareTag("LockVehicle")) setActive(gm->LockVehicleGet_btn, false);
}
