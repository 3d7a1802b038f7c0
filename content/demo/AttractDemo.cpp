#include "content/demo/AttractDemo.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "content/demo/AttractDemoStep.h"
#include "content/demo/DemoChaseLeg.h"
#include "content/demo/DemoDrivingLeg.h"
#include "content/demo/DemoEndlessChaseLeg.h"
#include "content/demo/DemoFightLeg.h"
#include "content/demo/DemoGarageLeg.h"
#include "content/demo/DemoLookup.h"
#include "content/demo/DemoMapLeg.h"
#include "content/demo/DemoMissionLeg.h"
#include "content/demo/DemoNightLeg.h"
#include "content/demo/DemoRewardLeg.h"
#include "content/demo/DemoSteering.h"
#include "content/demo/DemoWeaponsLeg.h"
#include "content/frontend/MenuCatalogue.h"
#include "content/world/GameLayers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Trace.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Brusk_Loading.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"
#include "game/player/ThirdPersonCharacter.h"

namespace content {

using namespace bm;

namespace {

ThirdPersonCharacter* hero() {
    auto* h = findObjectOfType<ThirdPersonCharacter>();
    return h && h->gameObject().activeInHierarchy() ? h : nullptr;
}

bool active(const char* name) {
    return shownNamed(name) != nullptr;
}

bool inScene(std::string_view name) {
    return SceneManager::active().name() == name;
}

bool heroState(const char* state) {
    ThirdPersonCharacter* h = hero();
    return h && h->m_Animator && h->m_Animator->isName(state);
}

// How far the view must turn (degrees, positive to the right) to look along a world direction.
float turnToward(Vec3 world) {
    Camera* cam = Camera::main();
    if (!cam) return 0.f;
    Vec3 fwd = cam->transform().forward();
    fwd.y = 0;
    world.y = 0;
    return Vector3::signedAngle(Vector3::normalized(fwd), Vector3::normalized(world), Vector3::up);
}

// Whether the hero's own probe for a wall to jump at (3 m up, along his facing, within his
// reach) meets a building, with room to spare on both sides: a ray that grazes a corner may
// miss by a hair when the hero makes it.
bool facesWallSquarely(const ThirdPersonCharacter& h) {
    const Transform& t = h.transform();
    for (float side : {-0.3f, 0.f, 0.3f}) {
        const Vec3 from = t.position() + t.up() * 3.f + t.right() * side;
        if (!Physics::raycast(from, t.forward(), h.jumpRange, LayerMask(1 << layers::Crawlable)))
            return false;
    }
    return true;
}

// The nearest building face around the hero: the direction and distance to it.
bool nearestWall(Vec3& direction, float& distance) {
    ThirdPersonCharacter* h = hero();
    if (!h) return false;
    // At the height of the hero's own probe for a wall to jump at: a low wall at knee height
    // is nothing he can attach to.
    const Vec3 from = h->transform().position() + Vec3(0.f, 3.f, 0.f);
    bool found = false;
    distance = 1e9f;
    for (int i = 0; i < 16; ++i) {
        const float a = i * kPi / 8.f;
        const Vec3 dir(std::sin(a), 0.f, std::cos(a));
        RaycastHit hit;
        if (Physics::raycast(from, dir, hit, 60.f, LayerMask(1 << layers::Crawlable)) &&
            hit.distance < distance) {
            distance = hit.distance;
            direction = -hit.normal;  // straight at the face
            found = true;
        }
    }
    return found;
}

// The skin the tour buys: the cheapest one not yet owned (-1: every skin is owned).
int cheapestLockedSkin() {
    int best = -1;
    for (int i = 0; i < 16; ++i) {
        const int price = SavedKeys::costgun.get(i);
        if (price > 0 && (best < 0 || price < SavedKeys::costgun.get(best))) best = i;
    }
    return best;
}

// A first start has no cash yet: the tour brings what its purchase costs, and only to a save
// that has never bought anything (every price still as the shop seeded it), so a player's own
// progress never gains from a demo run.
void payForTheTour(int price) {
    if (SavedKeys::Cash.get() >= price) return;
    const std::pair<IndexedIntKey, const std::vector<catalogue::Item>*> kinds[] = {
        {SavedKeys::costgun, &catalogue::skins()},
        {SavedKeys::costHead, &catalogue::heads()},
        {SavedKeys::costBand, &catalogue::bracelets()},
        {SavedKeys::costgunz, &catalogue::guns()}};
    for (const auto& [key, items] : kinds)
        for (size_t i = 0; i < items->size(); ++i)
            if (key.get(static_cast<int>(i)) != (*items)[i].price &&
                Prefs::hasKey(key.name(static_cast<int>(i))))
                return;
    SavedKeys::Cash.set(price);
    Log::info("attract demo: " + std::to_string(price) + " cash for the shop visit");
}

}  // namespace

AttractDemo::AttractDemo(std::string shotsDir) : shotsDir_(std::move(shotsDir)) {
    // The tour plays in the touch control mode (the default) even where a player's settings
    // chose the simple one, in which the hero reads only his jumps.
    Settings::set("vehicles.controlMode", "2");
    if (!shotsDir_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(shotsDir_, ec);
    }
    traceListener_ = Trace::addListener([this](const nlohmann::json& r) {
        const std::string type = r.value("type", "");
        if (type == "scene") scenes_.push_back(r.value("name", ""));
        if (type == "prefs") {
            const std::string key = r.value("key", "");
            if (std::find(keysWritten_.begin(), keysWritten_.end(), key) == keysWritten_.end())
                keysWritten_.push_back(key);
        }
    });

    // Shared between steps of the tour.
    auto origin = std::make_shared<Vec3>(0.f);
    auto wall = std::make_shared<Vec3>(0.f);
    auto pressed = std::make_shared<int>(0);
    auto item = std::make_shared<int>(-1);
    auto markOrigin = [origin](RawInput&) {
        if (ThirdPersonCharacter* h = hero()) *origin = h->transform().position();
    };
    auto movedFromOrigin = [origin](float metres) {
        ThirdPersonCharacter* h = hero();
        return h && Vector3::distance(h->transform().position(), *origin) > metres;
    };
    // Walks to the nearest building, faces it squarely and jumps at it until he sticks.
    auto approachWall = [wall, pressed](RawInput& in) {
        float distance = 0;
        if (!nearestWall(*wall, distance)) return;
        ThirdPersonCharacter* h = hero();
        if (*pressed == 0) {
            steer(in, *wall);
            // Close and squarely facing it: jump at it.
            if (distance <= 4.f && h && h->m_IsGrounded && facesWallSquarely(*h)) {
                in.namedButtonEvent("Jump", true);
                *pressed = 1;
            }
        } else if (*pressed == 1) {
            in.namedButtonEvent("Jump", false);
            stopSteering(in);
            *pressed = 2;
        } else if (h && h->m_IsGrounded && h->CameraMode != CharacterCameraMode::Crawller) {
            *pressed = 0;  // came down without sticking: walk on and try again
        }
    };

    // Jumping off a surface and coming down: twice in the tour.
    const Step leaveSurface{"", 4,
                            [](RawInput& in) {
                                in.namedAxis("VCrawlJoystick", 0.f);
                                in.namedButtonEvent("Jump", true);
                            },
                            [](RawInput& in, double t) {
                                if (t > 0.1) in.namedButtonEvent("Jump", false);
                            },
                            [] { return hero() && hero()->CameraMode == CharacterCameraMode::Adventure; }};
    const Step landed{"", 10, nullptr, nullptr, [] { return hero() && hero()->m_IsGrounded; }};

    steps_ = {
        {"consent", 10, nullptr,
         [pressed](RawInput& in, double) {
             // A returning player has answered before and never sees the question.
             if (*pressed == 0 && active("consentad_untickpanel")) {
                 in.queueTap("On_tickbutton");
                 *pressed = 1;
             } else if (*pressed == 1 && active("consenttad_tickpanel")) {
                 in.queueTap("Okbutton");
                 *pressed = 2;
             }
         },
         [] { return SavedKeys::ConsentAd.get() == 1 && active("UserSplash"); },
         // The picture shows the question (a returning player's shows the splash).
         [] { return active("consentad_untickpanel") || active("consenttad_tickpanel"); }},
        {"splash", 2, nullptr, nullptr, [] { return active("UserSplash"); }},
        {"menu", 20, nullptr, nullptr, [] { return inScene(SceneNames::MainMenu); }},
        {"", 2,
         [](RawInput& in) {
             if (active("FlagPanel")) in.queueTap("flagSelectbtn0");  // a first start asks for a language
         },
         nullptr, [] { return !active("FlagPanel"); }},
        {"shop", 5, [](RawInput& in) { in.queueTap("Play"); }, nullptr,
         [] { return active("Korvath_GunSelection"); }},
        {"buy", 6,
         [item, pressed](RawInput& in) {
             *pressed = 0;
             *item = cheapestLockedSkin();
             if (*item >= 0) in.queueTap("SkinItem" + std::to_string(*item));
         },
         [item, pressed](RawInput& in, double t) {
             if (*item >= 0 && t > 1.5 && *pressed == 0) {  // a look at the suit first
                 payForTheTour(SavedKeys::costgun.get(*item));
                 in.queueTap("buygun");
                 *pressed = 1;
             }
         },
         [item] {
             return *item >= 0 && SavedKeys::costgun.get(*item) == 0 && SavedKeys::Gun.get() == *item;
         }},
        {"guns", 3, [](RawInput& in) { in.queueTap("Next"); }, nullptr,
         [] { return active("Korvath_GunSelection1"); }},
        {"mission select", 3, [](RawInput& in) { in.queueTap("Next2"); }, nullptr,
         [] { return active("category_select"); }},
        {"", 8, nullptr, nullptr, [] { return !active("ad_loading"); }},  // the short ad break
        {"play", 30, nullptr,
         [](RawInput& in, double) {
             // The break ends with an interstitial: close it, then choose the open world.
             if (GameObject::find("HouseAdFullscreen"))
                 in.queueTap("AdCloseButton");
             else if (!active("loadingpanel"))
                 in.queueTap("OpenWorld");
         },
         [] { return inScene(SceneNames::OpenWorld); },
         // The picture shows the loading screen on its way.
         [] {
             const Brusk_Loading* loading = findObjectOfType<Brusk_Loading>();
             return loading && loading->loadingSlider && loading->loadingSlider->value() > 0.4f;
         }},
        {"", 12, nullptr, nullptr,
         [] { return hero() != nullptr && hero()->m_IsGrounded; }},  // the intro flight
        {"", 8, nullptr,
         [](RawInput& in, double) {
             // Play may open on an interstitial (the ads' screen outlives scene loads, so it is
             // looked for in every scene): close it before the tour goes on under it.
             if (GameObject::find("HouseAdFullscreen")) in.queueTap("AdCloseButton");
         },
         [] { return GameObject::find("HouseAdFullscreen") == nullptr; }},
        {"walk", 6, markOrigin, [](RawInput& in, double) { in.namedAxis("Vertical", 1.f); },
         [movedFromOrigin] { return movedFromOrigin(3.f); }},
        {"sprint", 4, markOrigin,
         [](RawInput& in, double) {
             in.namedAxis("Vertical", 1.f);
             in.namedButtonEvent("Sprint", true);
         },
         [movedFromOrigin] {
             return hero() && hero()->m_MoveSpeedMultiplier >= 2.f && movedFromOrigin(3.f);
         }},
        {"", 1,
         [](RawInput& in) {
             in.namedButtonEvent("Sprint", false);
             stopSteering(in);
         },
         nullptr, [] { return true; }},
        {"jump", 2, [](RawInput& in) { in.namedButtonEvent("Jump", true); },
         [](RawInput& in, double t) {
             if (t > 0.1) in.namedButtonEvent("Jump", false);
         },
         [] { return hero() && !hero()->m_IsGrounded; }},
        {"swing", 3,
         [pressed](RawInput& in) {
             in.namedButtonEvent("Jump", false);  // let go in the air first
             *pressed = 0;
         },
         [pressed](RawInput& in, double t) {
             // The second press in the air starts the rope swing.
             if (*pressed == 0 && t > 0.15) {
                 in.namedButtonEvent("Jump", true);
                 *pressed = 1;
             } else if (*pressed == 1 && t > 0.3) {
                 in.namedButtonEvent("Jump", false);
                 *pressed = 2;
             }
         },
         [] { return heroState("Swing") || (hero() && hero()->Swing); }},
        {"", 10, [](RawInput& in) { in.namedButtonEvent("Jump", false); }, nullptr,
         [] { return hero() && hero()->m_IsGrounded && heroState("Grounded"); }},  // back on the ground
        {"wall", 20, [pressed](RawInput&) { *pressed = 0; },
         [approachWall](RawInput& in, double) { approachWall(in); },
         [] { return hero() && hero()->CameraMode == CharacterCameraMode::Crawller; }},
        {"crawl", 20,
         [markOrigin, pressed](RawInput& in) {
             in.namedButtonEvent("Jump", false);
             stopSteering(in);
             markOrigin(in);
             *pressed = 3;  // on the wall
         },
         [approachWall, markOrigin, pressed](RawInput& in, double) {
             ThirdPersonCharacter* h = hero();
             if (h && h->CameraMode == CharacterCameraMode::Crawller) {
                 if (*pressed != 3) markOrigin(in);  // back on a wall: count from here
                 *pressed = 3;
                 in.namedAxis("VCrawlJoystick", 1.f);
                 return;
             }
             // Off the wall before crawling far (a surface that ended or moved away): walk back
             // to a building and jump at it again.
             in.namedAxis("VCrawlJoystick", 0.f);
             if (*pressed == 3) *pressed = 0;
             approachWall(in);
         },
         [movedFromOrigin] {
             return hero() && hero()->CameraMode == CharacterCameraMode::Crawller && movedFromOrigin(1.5f);
         }},
        leaveSurface,
        landed,
        {"zip", 8, [pressed](RawInput&) { *pressed = 0; },
         [wall, pressed](RawInput& in, double) {
             // Turn the view to the nearest building, then shoot the rope along it.
             float distance = 0;
             if (*pressed == 0 && !nearestWall(*wall, distance)) return;
             if (*pressed == 0) {
                 const float off = turnToward(*wall);
                 in.namedAxis("Mouse X", std::clamp(off / 20.f, -1.f, 1.f));
                 // The rope goes where the view looks: level it first, or a view tilted down at
                 // the street shoots the rope into the pavement.
                 const Camera* cam = Camera::main();
                 const float down = cam ? -cam->transform().forward().y : 0.f;
                 in.namedAxis("Mouse Y", std::clamp(down * 4.f, -1.f, 1.f));
                 if (std::fabs(off) < 4.f && down < 0.15f) {
                     in.namedAxis("Mouse X", 0.f);
                     in.namedAxis("Mouse Y", 0.f);
                     in.namedButtonEvent("Dock", true);
                     *pressed = 1;
                 }
             } else {
                 in.namedButtonEvent("Dock", false);
                 // A rope that found no wall: aim again.
                 if (++*pressed > 10) *pressed = 0;
             }
         },
         [] { return hero() && (hero()->jumping || heroState("DockFly")); }},
        {"", 4, [](RawInput& in) { in.namedAxis("Mouse X", 0.f); }, nullptr,
         [] { return hero() && !hero()->jumping; }},  // the zip arrives
        leaveSurface,
        landed,
        {"pause", 3, [](RawInput& in) { in.queueTap("Paused"); }, nullptr,
         [] { return active("pausedpanel"); }},
        {"resume", 10, nullptr,
         [](RawInput& in, double) {
             // The pause panel lies under the ad-loading overlay (and, online, an interstitial)
             // for a few seconds: tap what a player could.
             if (ui::tapRefusal("Resume").empty())
                 in.queueTap("Resume");
             else if (ui::tapRefusal("AdCloseButton").empty())
                 in.queueTap("AdCloseButton");
         },
         // Running again (the air's slow motion may still hold if he was not on the ground).
         [] { return !active("pausedpanel") && Time::timeScale() > 0.f; }},
        {"quit", 1, nullptr, nullptr, [] { return true; }},  // endFrame() ends the run
    };
    // Still by the start, the hero takes a parked car round the block before he jumps.
    const auto jump =
        std::find_if(steps_.begin(), steps_.end(), [](const Step& s) { return s.milestone == "jump"; });
    std::vector<Step> leg = drivingLeg();
    std::vector<Step> police = chaseLeg();   // out of the car, he brings the police on himself
    std::vector<Step> reward = rewardLeg();  // and a rewarded video calls them off
    police.insert(police.end(), std::make_move_iterator(reward.begin()),
                  std::make_move_iterator(reward.end()));
    leg.insert(leg.end(), std::make_move_iterator(police.begin()), std::make_move_iterator(police.end()));
    std::vector<Step> fight = fightLeg();  // and takes on the rest of the gang
    leg.insert(leg.end(), std::make_move_iterator(fight.begin()), std::make_move_iterator(fight.end()));
    std::vector<Step> weapons = weaponsLeg();  // then he tries his weapons
    leg.insert(leg.end(), std::make_move_iterator(weapons.begin()), std::make_move_iterator(weapons.end()));
    std::vector<Step> mission = missionLeg();  // a side mission, back to the same spot after
    leg.insert(leg.end(), std::make_move_iterator(mission.begin()), std::make_move_iterator(mission.end()));
    steps_.insert(jump, std::make_move_iterator(leg.begin()), std::make_move_iterator(leg.end()));
    spliceBefore("pause", mapLeg());       // a look at the big map, by day
    std::vector<Step> night = nightLeg();  // the last of the city, before the pause, is at night
    steps_.insert(
        std::find_if(steps_.begin(), steps_.end(), [](const Step& s) { return s.milestone == "pause"; }),
        std::make_move_iterator(night.begin()), std::make_move_iterator(night.end()));
    std::vector<Step> endless = endlessChaseLeg();  // after the open world, the car chase
    steps_.insert(
        std::find_if(steps_.begin(), steps_.end(), [](const Step& s) { return s.milestone == "quit"; }),
        std::make_move_iterator(endless.begin()), std::make_move_iterator(endless.end()));
    spliceBefore("shop", menuPanelsLeg());
    spliceBefore("mission select", garageLeg());
}

void AttractDemo::spliceBefore(const std::string& milestone, std::vector<Step> leg) {
    const auto at =
        std::find_if(steps_.begin(), steps_.end(), [&](const Step& s) { return s.milestone == milestone; });
    steps_.insert(at, std::make_move_iterator(leg.begin()), std::make_move_iterator(leg.end()));
}

AttractDemo::~AttractDemo() {
    Trace::removeListener(traceListener_);
}

void AttractDemo::begin(Step& s) {
    begun_ = true;
    stepStarted_ = Engine::current().clock().realtimeSinceStartup();
    if (s.start) s.start(Engine::current().input());
}

void AttractDemo::feedInput(RawInput& input) {
    if (finished()) return;
    // A full-screen ad covers the hero's buttons, so nothing of the tour's input acts under it:
    // close it as a player would (the tap waits until its close button takes it). The ads'
    // canvas outlives scene loads, so it is not among the active scene's objects.
    if (GameObject::find("HouseAdFullscreen") && !rewardedVideoToWatch()) input.queueTap("AdCloseButton");
    const double now = Engine::current().clock().realtimeSinceStartup();
    // A step's condition is checked in the frame after it began, so its first input has
    // reached the game.
    for (int guard = 0; guard < 4 && !finished(); ++guard) {
        Step& s = steps_[step_];
        if (!begun_) {
            begin(s);
            if (s.drive) s.drive(input, 0);
            return;
        }
        const double elapsed = now - stepStarted_;
        if (s.pictureWhen && !stepPictured_ && s.pictureWhen()) {
            // Nothing is pressed this frame, so the picture shows what the player sees.
            stepPictured_ = true;
            takePicture(s.milestone, reached_.size() + 1);
            return;
        }
        const bool ok = s.done && s.done();
        if (!ok && elapsed < s.timeout) {
            if (s.drive) s.drive(input, elapsed);
            return;
        }
        if (!s.milestone.empty()) {
            if (ok)
                reach(s.milestone);
            else {
                missed_.push_back(s.milestone);
                Log::warning("attract demo: missed \"" + s.milestone + "\"");
            }
        }
        ++step_;
        begun_ = false;
        stepPictured_ = false;
        // The picture shows the milestone, not the next step's first press.
        if (!pendingShot_.empty()) return;
    }
}

void AttractDemo::reach(const std::string& milestone) {
    reached_.push_back(milestone);
    Log::info("attract demo: " + milestone);
    if (!stepPictured_) takePicture(milestone, reached_.size());
}

void AttractDemo::takePicture(const std::string& milestone, size_t number) {
    if (shotsDir_.empty()) return;
    char name[64];
    std::snprintf(name, sizeof name, "%02d-%s.png", static_cast<int>(number), milestone.c_str());
    pendingShot_ = (std::filesystem::path(shotsDir_) / name).string();
}

void AttractDemo::endFrame() {
    if (finished()) Engine::current().requestQuit();
    if (pendingShot_.empty()) return;
    RenderSystem* r = RenderSystem::find();
    if (r && r->hasBackend()) {
        std::string error;
        if (r->captureNow(pendingShot_, &error))
            ++shots_;
        else
            Log::warning("attract demo: no picture: " + error);
    }
    pendingShot_.clear();
}

bool AttractDemo::finished() const {
    return step_ >= steps_.size();
}

bool AttractDemo::succeeded() const {
    return finished() && missed_.empty();
}

int AttractDemo::report(std::FILE* out) const {
    const Clock& clock = Engine::current().clock();
    std::fprintf(out, "attract demo: %lld frames, %.1f s\n", clock.frameCount(),
                 clock.realtimeSinceStartup());
    std::string scenes;
    for (auto& s : scenes_) scenes += (scenes.empty() ? "" : ", ") + s;
    std::fprintf(out, "  scenes loaded: %s\n", scenes.c_str());
    size_t total = 0;
    for (auto& s : steps_) total += !s.milestone.empty();
    std::string reached, missed;
    for (auto& m : reached_) reached += " " + m;
    for (auto& m : missed_) missed += " " + m;
    std::fprintf(out, "  milestones reached: %zu of %zu:%s\n", reached_.size(), total, reached.c_str());
    if (!missed_.empty()) std::fprintf(out, "  missed:%s\n", missed.c_str());
    if (!finished()) std::fprintf(out, "  the tour did not finish (the run ended first)\n");
    std::string keys;
    for (auto& k : keysWritten_) keys += (keys.empty() ? "" : ", ") + k;
    std::fprintf(out, "  saved keys changed: %s\n", keys.empty() ? "none" : keys.c_str());
    if (!shotsDir_.empty()) std::fprintf(out, "  pictures: %d in %s\n", shots_, shotsDir_.c_str());
    return succeeded() ? 0 : 1;
}

}  // namespace content
