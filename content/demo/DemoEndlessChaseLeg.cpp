#include "content/demo/DemoEndlessChaseLeg.h"

#include <memory>

#include "content/demo/DemoLookup.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/chase/ECCCar_Miami.h"
#include "game/chase/ECCGameController_Miami.h"
#include "game/core/SceneNames.h"

namespace content {

using namespace bm;

namespace {

constexpr double kDrive = 20.0;   // s at the wheel
constexpr double kAgain = 12.0;   // s a catch costs: the game-over screen, AGAIN's loading screen
constexpr float kWorry = 35.f;    // m: a police car nearer than this is steered away from
constexpr float kPicture = 14.f;  // m: a police car this near makes the picture

bool activeNamed(const char* name) {
    return shownNamed(name) != nullptr;
}

ECCGameController_Miami* chase() {
    return findObjectOfType<ECCGameController_Miami>();
}

// The police car nearest the player's car, and how far it is.
const ECCCar_Miami* nearestCop(float& distance) {
    const ECCGameController_Miami* game = chase();
    distance = 1e9f;
    if (!game || !game->playerObject) return nullptr;
    const ECCCar_Miami* best = nullptr;
    for (const ECCCar_Miami* car : findObjectsOfType<ECCCar_Miami>()) {
        if (car == game->playerObject.get()) continue;
        const float d =
            Vector3::distance(car->transform().position(), game->playerObject->transform().position());
        if (d < distance) {
            distance = d;
            best = car;
        }
    }
    return best;
}

}  // namespace

std::vector<AttractDemo::Step> endlessChaseLeg() {
    auto started = std::make_shared<float>(0.f);
    return {
        {"home", 25, nullptr,
         [](RawInput& in, double) {
             // The pause panel lies under the ad-loading overlay (and online an interstitial)
             // for a few seconds, and the way home may pass another: tap what a player could.
             if (SceneManager::active().name() != SceneNames::OpenWorld) {
                 if (ui::tapRefusal("AdCloseButton").empty()) in.queueTap("AdCloseButton");
             } else if (!activeNamed("pausedpanel")) {
                 if (ui::tapRefusal("Paused").empty()) in.queueTap("Paused");
             } else if (ui::tapRefusal("Home").empty()) {
                 in.queueTap("Home");
             } else if (ui::tapRefusal("AdCloseButton").empty()) {
                 in.queueTap("AdCloseButton");
             }
         },
         [] { return SceneManager::active().name() == SceneNames::MainMenu && activeNamed("EndlessChase"); }},
        {"car chase", 25, nullptr,
         [](RawInput& in, double) {
             if (ui::tapRefusal("AdCloseButton").empty())
                 in.queueTap("AdCloseButton");
             else if (SceneManager::active().name() == SceneNames::MainMenu &&
                      !activeNamed("loading_chase") && ui::tapRefusal("EndlessChase").empty())
                 in.queueTap("EndlessChase");
         },
         [started] {
             const bool in = SceneManager::active().name() == SceneNames::EndlessChase && chase();
             if (in) *started = Time::time();
             return in;
         },
         // The picture shows the mode choice with the chase on it.
         [] { return activeNamed("EndlessChase") && !GameObject::find("HouseAdFullscreen"); }},
        {"chase", kDrive + 10 + 2 * kAgain, nullptr,
         [](RawInput& in, double) {
             const ECCGameController_Miami* game = chase();
             // Caught before the time is up: again (the chase stands still behind the loading
             // screen, so the time at the wheel still counts to kDrive).
             if (game && game->banked() && ui::tapRefusal("Restart").empty()) in.queueTap("Restart");
             float distance = 0.f;
             const ECCCar_Miami* cop = nearestCop(distance);
             float steer = 0.f;
             if (cop && game && game->playerObject && distance < kWorry) {
                 const Transform& car = game->playerObject->transform();
                 // Turn away from the side it comes from.
                 steer = car.inverseTransformPoint(cop->transform().position()).x > 0.f ? -1.f : 1.f;
             }
             in.namedAxis("Horizontal", steer);
         },
         [started] { return Time::time() - *started >= kDrive; },
         [] {
             float distance = 0.f;
             const ECCGameController_Miami* game = chase();
             return game && !game->isGameOver && nearestCop(distance) && distance < kPicture;
         }},
        {"", 1, [](RawInput& in) { in.namedAxis("Horizontal", 0.f); }, nullptr, [] { return true; }},
    };
}

}  // namespace content
