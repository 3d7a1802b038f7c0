#include "content/demo/DemoChaseLeg.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/combat/DamageManager.h"
#include "game/vehicles/police_Activated.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"

namespace content {

using namespace bm;

namespace {

constexpr float kNear = 16.f;   // metres: a police car this close has come for the hero
constexpr float kFacing = 8.f;  // degrees off the view: in the picture

// The first street enemy still standing.
DamageManager* standingEnemy() {
    for (DamageManager* health : findObjectsOfType<DamageManager>())
        if (health->gameObject().compareTag("Enemyfighter") && health->HP > 0) return health;
    return nullptr;
}

// The police car nearest the hero, when one has come within kNear.
const GameObject* policeNear() {
    const police_Activated* police = police_Activated::ins;
    if (!police || !police->enabled() || !police->playerObject) return nullptr;
    const GameObject* best = nullptr;
    float bestDistance = kNear;
    for (const Ref<GameObject>& car : police->SpawnCar) {
        if (!car) continue;
        const float d =
            Vector3::distance(car->transform().position(), police->playerObject->transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = car.get();
        }
    }
    return best;
}

// How far the view must turn (degrees, right positive) to look at a point.
float viewOff(Vec3 point) {
    const Camera* cam = Camera::main();
    if (!cam) return 0.f;
    Vec3 fwd = cam->transform().forward(), to = point - cam->transform().position();
    fwd.y = to.y = 0.f;
    if (glm::length(fwd) < 1e-4f || glm::length(to) < 1e-4f) return 0.f;
    return Vector3::signedAngle(Vector3::normalized(fwd), Vector3::normalized(to), Vector3::up);
}

}  // namespace

std::vector<AttractDemo::Step> chaseLeg() {
    return {
        {"police", 20,
         [](RawInput& in) {
             // Let go of a jump an earlier step may still hold: the police only come for an
             // offence while the hero stands on the ground.
             in.namedButtonEvent("Jump", false);
             if (DamageManager* enemy = standingEnemy()) enemy->ApplyDamage(enemy->HP);
         },
         [](RawInput& in, double) {
             // Turn the view to the car that has come for him.
             const GameObject* car = policeNear();
             in.namedAxis("Mouse X",
                          car ? std::clamp(viewOff(car->transform().position()) / 20.f, -1.f, 1.f) : 0.f);
         },
         [] {
             const GameObject* car = policeNear();
             return car && std::fabs(viewOff(car->transform().position())) < kFacing;
         }},
    };
}

}  // namespace content
