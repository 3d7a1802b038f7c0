/*
 * Places chase cars on a circle round the player's car, facing it, and hands each one its target
 * and speed factor. start() sends the first batch directly and then repeats SendCop(), which tests
 * its conditions afresh on each call. The counter `sent` both caps the number of cars and sets how
 * fast the next one is.
 */
#include "game/chase/ChaseCopSpawner.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/chase/ECCCar_Miami.h"
#include "game/chase/ECCGameController_Miami.h"

using namespace bm;

void ChaseCopSpawner::start() {
    for (int i = 0; i < firstCops; ++i) SendCop();
    invokeRepeating(&ChaseCopSpawner::SendCop, interval, interval);
}

void ChaseCopSpawner::SendCop() {
    if (!controller || !controller->playerObject || controller->isGameOver || sent >= maxCops) return;
    if (!copTemplate || !copTemplate->getComponent<ECCCar_Miami>()) {
        Log::warning("chase: the cop template has no chase car; no police come");
        cancelInvoke(&ChaseCopSpawner::SendCop);
        return;
    }
    const Transform& player = controller->playerObject->transform();
    // Spread round the player, mostly ahead and to the sides: one that starts straight behind
    // a car as fast as itself would never close in.
    const float angle = (Random::range(-135.f, 135.f) + player.eulerAngles().y) * kDeg2Rad;
    const Vec3 at = player.position() + Vec3(std::sin(angle), 0.f, std::cos(angle)) * distance;
    Vec3 toPlayer = player.position() - at;
    toPlayer.y = 0.f;
    GameObject& cop = instantiate(*copTemplate, at, Quaternion::lookRotation(Vector3::normalized(toPlayer)));
    auto* car = cop.getComponent<ECCCar_Miami>();
    car->chaseTarget = &controller->playerObject->transform();
    // `sent` does not yet include this car: with heat 0.04 the first drives at factor 1.0 and the
    // fourth at 1.12.
    car->speedMultiplier = 1.f + heat * static_cast<float>(sent);
    ++sent;
}
