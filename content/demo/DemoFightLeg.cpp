#include "content/demo/DemoFightLeg.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "game/combat/CombatScript.h"
#include "game/combat/DamageManager.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/EnemyScript.h"
#include "game/player/ThirdPersonCharacter.h"

namespace content {

using namespace bm;

namespace {

constexpr const char* kGangTrigger = "SquareGangTrigger";
constexpr int kHeldBack = 80;  // the last one's health at which the blows wait for the others to go
constexpr int kBlow = 20;      // what one blow takes off a street enemy

CombatScript* combat() {
    auto* c = findObjectOfType<CombatScript>();
    return c && c->gameObject().activeInHierarchy() ? c : nullptr;
}

EnemyManager* gang() {
    CombatScript* c = combat();
    return c ? c->enemyManager.get() : nullptr;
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

// The enemy still on its feet once the others are down (null while two or more stand).
EnemyScript* lastStanding() {
    EnemyManager* g = gang();
    if (!g || g->AvailableEnemyCount() != 1) return nullptr;
    for (const EnemyStruct& e : g->allEnemies)
        if (e.enemyScript && e.enemyAvailability) return e.enemyScript.get();
    return nullptr;
}

// The walk stick set so the hero heads for a point, whatever way the camera faces.
void walkTowards(RawInput& input, Vec3 point) {
    const CombatScript* c = combat();
    const Camera* cam = Camera::main();
    if (!c || !cam) return;
    Vec3 fwd = cam->transform().forward();
    fwd.y = 0.f;
    fwd = Vector3::normalized(fwd);
    const Vec3 right(fwd.z, 0.f, -fwd.x);
    Vec3 to = point - c->transform().position();
    to.y = 0.f;
    to = Vector3::normalized(to);
    input.namedAxis("Horizontal", glm::dot(to, right));
    input.namedAxis("Vertical", glm::dot(to, fwd));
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
    walkTowards(input, target);
}

// A press of `control` whenever the hero is free to take it: down one frame, up the next.
void pressWhenFree(RawInput& input, const char* control, bool& down) {
    const CombatScript* c = combat();
    if (down || !c || !free(*c)) {
        input.namedButtonEvent("combo", false);
        input.namedButtonEvent("Counter", false);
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
    auto blows = [down](RawInput& in) {
        EnemyManager* g = gang();
        EnemyScript* last = lastStanding();
        const int lastHealth = last && last->dm ? last->dm->HP : 0;
        // Once one enemy is left to pick but the others' bodies still lie there, a low one is
        // left standing until they are cleared away: only the last of a fight gets the final
        // blow, and striking on would fell it without one.
        const bool holdBack = g && last && g->AliveEnemyCount() > 1 && lastHealth <= kHeldBack;
        // A wind-up is countered (the punch would cost him half his health), unless that
        // counter's blow would fell the last one too early.
        if (windingUp() && !(holdBack && lastHealth <= kBlow)) {
            pressWhenFree(in, "Counter", *down);
            return;
        }
        if (holdBack) {
            pressWhenFree(in, nullptr, *down);
            return;
        }
        pressWhenFree(in, "combo", *down);
    };
    std::vector<AttractDemo::Step> leg;
    auto route = std::make_shared<Route>();
    auto origin = std::make_shared<Vec3>(0.f);
    leg.push_back({"", 40,
                   [route, origin](RawInput&) {
                       *route = {};
                       if (const CombatScript* c = combat()) *origin = c->transform().position();
                   },
                   [route](RawInput& in, double elapsed) {
                       if (GameObject* trigger = GameObject::find(kGangTrigger))
                           followRoute(in, *route, trigger->transform().position(), elapsed);
                   },
                   [] { return gang() != nullptr; }});
    leg.push_back({"", 1,
                   [](RawInput& in) {
                       in.namedAxis("Horizontal", 0.f);
                       in.namedAxis("Vertical", 0.f);
                   },
                   nullptr, [] { return true; }});
    for (const char* milestone : {"strike", "strike 2", "strike 3"}) leg.push_back(strike(milestone));
    leg.push_back({"counter", 12,
                   [pressed, down](RawInput& in) {
                       *pressed = false;
                       *down = false;
                       in.namedButtonEvent("combo", false);
                   },
                   [pressed](RawInput& in, double) {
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
                   // The final blow's slow motion lasts a moment: the picture is taken in it.
                   [finalBlow] {
                       *finalBlow = *finalBlow || Time::timeScale() == CombatScript::kFinalBlowTimeScale;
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
    // Back where he started, so the tour goes on from there.
    leg.push_back(
        {"", 20, [route](RawInput&) { *route = {}; },
         [route, origin](RawInput& in, double elapsed) { followRoute(in, *route, *origin, elapsed); },
         [origin] {
             const CombatScript* c = combat();
             Vec3 off = c ? c->transform().position() - *origin : Vec3(0.f);
             off.y = 0.f;
             return c && glm::length(off) < kCornerReached;
         }});
    leg.push_back({"", 1,
                   [](RawInput& in) {
                       in.namedAxis("Horizontal", 0.f);
                       in.namedAxis("Vertical", 0.f);
                   },
                   nullptr, [] { return true; }});
    return leg;
}

}  // namespace content
