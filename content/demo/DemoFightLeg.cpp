#include "content/demo/DemoFightLeg.h"

#include "content/demo/DemoSteering.h"

#include <memory>
#include <string>

#include "content/combat/FightTrigger.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "game/combat/CombatScript.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/EnemyScript.h"
#include "game/player/ThirdPersonCharacter.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"

namespace content {

using namespace bm;

namespace {

constexpr const char* kGangTrigger = "SquareGangTrigger";
constexpr float kWalkIn = 3.f;        // metres outside the gang's reach the tour puts the hero
constexpr float kKickFrom = 1.4f;     // metres: the dash has brought him next to the enemy
constexpr float kKickReach = 2.2f;    // metres round him the kick could catch another
constexpr double kKickOpen = 1.2;     // seconds the kick's volume stays open, and a little more
constexpr double kBlowSpacing = 0.6;  // seconds: a strike's impact comes 0.4 s after the press

struct Spot {
    Vec3 position{0.f};
    Quat facing{1.f, 0.f, 0.f, 0.f};
};

const FightTrigger* gangTrigger() {
    const GameObject* o = GameObject::find(kGangTrigger);
    return o ? o->getComponent<FightTrigger>() : nullptr;
}

CombatScript* combat() {
    auto* c = findObjectOfType<CombatScript>();
    return c && c->gameObject().activeInHierarchy() ? c : nullptr;
}

EnemyManager* gang() {
    CombatScript* c = combat();
    return c ? c->enemyManager.get() : nullptr;
}

GameObject* heroObject() {
    CombatScript* c = combat();
    return c ? &c->gameObject() : nullptr;
}

// Puts the hero `metres` short of `place`, on the side he comes from.
void cutTo(Vec3 place, float metres) {
    if (GameObject* hero = heroObject()) content::cutTo(*hero, place, metres);
}

bool free(const CombatScript& c) {
    return !c.isAttackingEnemy && !c.isCountering;
}

// The health the gang has left, counting only those still standing.
int gangHealth() {
    int total = 0;
    if (EnemyManager* g = gang())
        for (const EnemyStruct& e : g->allEnemies)
            if (e.enemyScript && e.enemyScript->dm && e.enemyScript->dm->HP > 0)
                total += e.enemyScript->dm->HP;
    return total;
}

EnemyScript* windingUp() {
    if (EnemyManager* g = gang())
        for (const EnemyStruct& e : g->allEnemies)
            if (e.enemyScript && e.enemyScript->isPreparingAttack && !e.enemyScript->dead())
                return e.enemyScript.get();
    return nullptr;
}

float distanceTo(const EnemyScript& enemy) {
    const CombatScript* c = combat();
    return c ? glm::length(enemy.transform().position() - c->transform().position()) : 1e9f;
}

// Whether an enemy still standing other than `target` is near enough to be kicked too.
bool othersNear(const EnemyScript& target) {
    if (EnemyManager* g = gang())
        for (const EnemyStruct& e : g->allEnemies)
            if (e.enemyScript && e.enemyScript.get() != &target && e.enemyAvailability &&
                e.enemyScript->isActiveAndEnabled() && distanceTo(*e.enemyScript) < kKickReach)
                return true;
    return false;
}

// The way to the gang over the navigation mesh, asked for again now and then in case a
// passer-by pushed the hero off it.
// Street furniture is not in the mesh: a hero held up by a lamp post or a bench steps aside
// for a moment and goes on.
struct Route {
    NavMeshPath path;
    size_t next = 0;
    double askedAt = -1e9;
    Vec3 lastPlace{0.f};
    double lastMoved = 0.0;
    double asideUntil = -1.0;
};

constexpr double kRouteAge = 2.0;  // seconds
constexpr float kCornerReached = 1.2f;
constexpr double kHeldUp = 0.75;  // seconds without getting anywhere
constexpr double kAside = 0.8;    // seconds of stepping aside

void followRoute(RawInput& input, Route& route, Vec3 goal, double now) {
    const CombatScript* c = combat();
    if (!c) return;
    const Vec3 here = c->transform().position();
    if (now - route.askedAt > kRouteAge) {
        route.askedAt = now;
        route.next = 1;
        if (!NavMesh::calculatePath(here, goal, NavMesh::AllAreas, route.path))
            route.path.corners = {here, goal};
    }
    const std::vector<Vec3>& corners = route.path.corners;
    while (route.next + 1 < corners.size()) {
        Vec3 off = corners[route.next] - here;
        off.y = 0.f;
        if (glm::length(off) > kCornerReached) break;
        ++route.next;
    }
    Vec3 target = route.next < corners.size() ? corners[route.next] : goal;
    if (glm::length(here - route.lastPlace) > 0.3f) {
        route.lastPlace = here;
        route.lastMoved = now;
    } else if (now - route.lastMoved > kHeldUp && now > route.asideUntil) {
        route.asideUntil = now + kAside;
        route.lastMoved = now + kAside;
    }
    if (now < route.asideUntil) {
        Vec3 way = target - here;
        way.y = 0.f;
        target = here + Vec3(way.z, 0.f, -way.x);  // to his right of the way on
    }
    steer(input, target - here);
}

// Every body cleared away brings the police after him: the tour calls them off at once, by
// its own hand (its one rewarded call-off has been watched in the police leg).
void callPoliceOff() {
    GameManager* gm = liveGameManager();
    if (!gm || !gm->chaseActive) return;
    Log::info("attract demo: the police the fight brings are called off");
    gm->Chase_Off();
}

bool policeCalledOff() {
    const GameManager* gm = liveGameManager();
    return !gm || !gm->chaseActive;
}

// A press of `control` whenever the hero is free to take it: down one frame, up the next.
void pressWhenFree(RawInput& input, const char* control, bool& down) {
    callPoliceOff();
    const CombatScript* c = combat();
    if (down || !c || !free(*c)) {
        for (const char* button : {"combo", "Counter", "superkick"}) input.namedButtonEvent(button, false);
        down = false;
        return;
    }
    if (!control) return;  // nothing to press now
    input.namedButtonEvent(control, true);
    down = true;
}

// One blow of the combo: pressed once, done when it has landed.
AttractDemo::Step strike(const std::string& milestone) {
    auto before = std::make_shared<int>(0);
    auto down = std::make_shared<bool>(false);
    return {milestone, 6,
            [before, down](RawInput&) {
                *before = gangHealth();
                *down = false;
            },
            [down](RawInput& in, double) { pressWhenFree(in, "combo", *down); },
            [before] { return gangHealth() < *before; }};
}

}  // namespace

std::vector<AttractDemo::Step> fightLeg() {
    auto down = std::make_shared<bool>(false);
    auto pressed = std::make_shared<bool>(false);
    auto finalBlow = std::make_shared<bool>(false);
    auto kickedAt = std::make_shared<double>(-1e9);
    auto struckAt = std::make_shared<double>(-1e9);
    auto blows = [down, kickedAt, struckAt](RawInput& in) {
        EnemyManager* g = gang();
        const CombatScript* c = combat();
        const double now = Engine::current().clock().realtimeSinceStartup();
        // The kick's volume stays open a moment after the kick: a dash meanwhile would carry
        // it into the next enemy, so nothing is pressed until it has closed.
        if (now - *kickedAt < kKickOpen) {
            pressWhenFree(in, nullptr, *down);
            return;
        }
        // A wind-up is countered: the punch would cost him half his health.
        if (windingUp()) {
            pressWhenFree(in, "Counter", *down);
            return;
        }
        // While others stand, the enemy he dashed at is kicked down at once: it leaves the
        // fight there and then. No kick while another is within its reach.
        EnemyScript* target = c ? c->lockedTarget.get() : nullptr;
        if (!*down && c && g && g->AvailableEnemyCount() >= 2 && c->isAttackingEnemy && target &&
            !target->dead() && distanceTo(*target) < kKickFrom && !othersNear(*target)) {
            in.namedButtonEvent("superkick", true);
            *down = true;
            *kickedAt = now;
            return;
        }
        // The last one standing gets the final blow only once the others' bodies are gone,
        // and a blow must reach its impact before the next press: the last hit's hold is so
        // short that a new press would start the strike over.
        if ((g && g->AvailableEnemyCount() <= 1 && g->AliveEnemyCount() > g->AvailableEnemyCount()) ||
            now - *struckAt < kBlowSpacing) {
            pressWhenFree(in, nullptr, *down);
            return;
        }
        const bool wasDown = *down;
        pressWhenFree(in, "combo", *down);
        if (*down && !wasDown) *struckAt = now;
    };
    std::vector<AttractDemo::Step> leg;
    auto route = std::make_shared<Route>();
    auto home = std::make_shared<Spot>();
    // The square's gang stands far off: the tour cuts to a few steps short of it and walks in.
    leg.push_back({"", 10,
                   [route, home](RawInput&) {
                       *route = {};
                       if (GameObject* hero = heroObject())
                           *home = {hero->transform().position(), hero->transform().rotation()};
                       if (const FightTrigger* trigger = gangTrigger())
                           cutTo(trigger->transform().position(), trigger->radius + kWalkIn);
                   },
                   [route](RawInput& in, double elapsed) {
                       if (const FightTrigger* trigger = gangTrigger())
                           followRoute(in, *route, trigger->transform().position(), elapsed);
                   },
                   [] { return gang() != nullptr; }});
    leg.push_back({"", 1, [](RawInput& in) { stopSteering(in); }, nullptr, [] { return true; }});
    for (const char* milestone : {"strike", "strike 2", "strike 3"}) leg.push_back(strike(milestone));
    leg.push_back({"counter", 12,
                   [pressed, down](RawInput& in) {
                       *pressed = false;
                       *down = false;
                       in.namedButtonEvent("combo", false);
                   },
                   [pressed](RawInput& in, double) {
                       callPoliceOff();
                       const CombatScript* c = combat();
                       if (*pressed) {
                           in.namedButtonEvent("Counter", false);
                       } else if (c && free(*c) && windingUp()) {
                           in.namedButtonEvent("Counter", true);
                           *pressed = true;
                       }
                   },
                   [pressed] {
                       const CombatScript* c = combat();
                       return *pressed && c && !free(*c);
                   }});
    leg.push_back({"final blow", 40,
                   [finalBlow](RawInput& in) {
                       in.namedButtonEvent("Counter", false);
                       *finalBlow = false;
                   },
                   [blows](RawInput& in, double) { blows(in); }, [finalBlow] { return *finalBlow; },
                   // The final blow's slow motion lasts a moment: the picture is taken in it. A
                   // blow that fells the last two at once has no slow motion: that was the final one.
                   [finalBlow] {
                       EnemyManager* g = gang();
                       *finalBlow = *finalBlow || Time::timeScale() == CombatScript::kFinalBlowTimeScale ||
                                    (g && g->AliveEnemyCount() == 0);
                       return *finalBlow;
                   }});
    // The last one goes down, and the fight is over.
    leg.push_back({"", 10, nullptr, [blows](RawInput& in, double) { blows(in); },
                   [] { return gang() && gang()->AvailableEnemyCount() == 0; }});
    leg.push_back(
        {"", 1, [](RawInput& in) { in.namedButtonEvent("combo", false); }, nullptr, [] { return true; }});
    // The last blow plays out before he moves on.
    leg.push_back({"", 3, nullptr, nullptr, [] {
                       const CombatScript* c = combat();
                       const auto* h = c ? c->getComponent<ThirdPersonCharacter>() : nullptr;
                       return h && h->m_Animator && h->m_Animator->isName("Grounded") && free(*c);
                   }});
    // Back where the tour left off, for the rest of it.
    leg.push_back({"", 1,
                   [home](RawInput& in) {
                       stopSteering(in);
                       if (GameObject* hero = heroObject())
                           hero->transform().setPositionAndRotation(home->position, home->facing);
                   },
                   nullptr, [] { return true; }});
    // The last bodies are cleared away, and the police they bring are called off.
    leg.push_back({"", 8, nullptr, [](RawInput&, double) { callPoliceOff(); },
                   [] {
                       EnemyManager* g = gang();
                       return policeCalledOff() && g && g->AliveEnemyCount() == 0;
                   }});
    return leg;
}

}  // namespace content
