#include "content/demo/DemoMissionLeg.h"

#include "content/demo/DemoLookup.h"
#include "content/demo/DemoSteering.h"

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/vehicles/Korvath_LevelManager.h"
#include "game/world/Objective_Games.h"
#include "game/world/TimeController.h"
#include "game/world/Trigger_Functions.h"

namespace content {

using namespace bm;

namespace {

constexpr float kWalkIn = 5.f;  // metres the hero walks to the destination after the cut

GameObject* heroObject() {
    Trigger_Functions* t = Trigger_Functions::ins;
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
}

bool shown(const char* name) {
    return shownNamed(name) != nullptr;
}

// Shown, and its typed message written out in full (the picture shows it whole).
bool typedOut(const char* name) {
    GameObject* o = shownNamed(name);
    auto* typing = o ? o->getComponentInChildren<Objective_Games>() : nullptr;
    return typing && typing->currentText == typing->fullText;
}

// Puts the hero `metres` short of `place`, on the side he comes from.
void cutTo(Vec3 place, float metres) {
    if (GameObject* hero = heroObject()) content::cutTo(*hero, place, metres);
}

void walkTowards(RawInput& input, Vec3 point) {
    if (GameObject* hero = heroObject()) steerTowards(input, hero->transform(), point);
}

Vec3 startPoint() {
    Trigger_Functions* t = Trigger_Functions::ins;
    return t && !t->Missions_GetPoints.empty() && t->Missions_GetPoints[0]
               ? t->Missions_GetPoints[0]->transform().position()
               : Vec3(0.f);
}

Vec3 destination() {
    Korvath_LevelManager* level = Korvath_LevelManager::instance.get();
    return level && !level->target.empty() && level->target[0] ? level->target[0]->position() : Vec3(0.f);
}

}  // namespace

std::vector<AttractDemo::Step> missionLeg() {
    struct Spot {
        Vec3 position{0.f};
        Quat facing{1.f, 0.f, 0.f, 0.f};
    };
    auto home = std::make_shared<Spot>();
    auto quiet = std::make_shared<int>(0);  // frames since the mission went with no ad showing
    return {
        // A start point stands on a sidewalk by the buildings: the cut goes to its edge.
        {"mission", 8,
         [home](RawInput&) {
             if (GameObject* hero = heroObject())
                 *home = {hero->transform().position(), hero->transform().rotation()};
             cutTo(startPoint(), 1.f);
         },
         [](RawInput& in, double) { walkTowards(in, startPoint()); },
         [] { return typedOut("missioncanvas"); }},
        {"missionleg", 6,
         [](RawInput& in) {
             stopSteering(in);
             in.queueTap("Mission_Start");
         },
         nullptr,
         [] {
             Trigger_Functions* t = Trigger_Functions::ins;
             // The start message has been read and has gone.
             return TimeController::starttimer && shown("Timer_br") && t && t->Arrow_follow &&
                    t->Arrow_follow->activeInHierarchy() && !shown("Start_Mission_msg");
         }},
        // The destination is a crossing, open on every side.
        {"missiondone", 8, [](RawInput&) { cutTo(destination(), kWalkIn); },
         [](RawInput& in, double) { walkTowards(in, destination()); },
         [] { return typedOut("Complete_Mission_msg"); }},
        // CLAIM takes the reward (the message goes), CONTINUE goes on playing in the city.
        {"", 3,
         [](RawInput& in) {
             stopSteering(in);
             in.queueTap("Success");
         },
         nullptr, [] { return shown("successpanel") && !shown("Complete_Mission_msg"); }},
        {"", 3, [](RawInput& in) { in.queueTap("Mission"); }, nullptr,
         [] { return !shown("successpanel") && Time::timeScale() == 1.f; }},
        // The won mission is cleared away 6 s after the win, and the interstitial that follows
        // (online) is closed, before the tour goes on where it left off.
        {"", 10, [](RawInput& in) { stopSteering(in); },
         [quiet](RawInput&, double) {
             const Trigger_Functions* t = Trigger_Functions::ins;
             const bool cleared = !t || !t->Active_Mission;
             *quiet = cleared && !GameObject::find("HouseAdFullscreen") ? *quiet + 1 : 0;
         },
         [quiet] { return *quiet > 30; }},
        // Back to where the tour left off, for the rest of it.
        {"", 1,
         [home](RawInput&) {
             if (GameObject* hero = heroObject())
                 hero->transform().setPositionAndRotation(home->position, home->facing);
         },
         nullptr, [] { return true; }},
    };
}

}  // namespace content
