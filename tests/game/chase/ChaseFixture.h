#pragma once
// Chase cars on a flat test ground: the health fixture's engine and game manager, a ground slab
// on its own layer, a target to chase and builders of chase cars and of their police shooter.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/chase/ECCCar_Miami.h"
#include "game/combat/EnemyScript.h"
#include "tests/game/combat/HealthFixture.h"

namespace bm::test {

struct ChaseFixture : HealthFixture {
    static constexpr int kGroundLayer = 8;
    static constexpr int kCarLayer = 11;

    // A slab whose top is at `height`, 400 m across, centred on the origin.
    GameObject& ground(float height = 0.f) {
        GameObject& g = GameObject::create("Ground");
        g.setLayer(kGroundLayer);
        g.transform().setPosition({0.f, height - 0.5f, 0.f});
        g.addComponent<BoxCollider>().setSize({400.f, 1.f, 400.f});
        return g;
    }
    GameObject& target(Vec3 at) {
        GameObject& t = GameObject::create("Target");
        t.transform().setPosition(at);
        return t;
    }
    // A chase car as the police car's template has it: a kinematic body, a box, the body "Base"
    // with its chassis, four wheels and two seats. A live car is made inactive first so its
    // fields are set before it wakes, as a scene file would; activate() it when ready.
    static ECCCar_Miami& car(Vec3 at = Vec3(0.f)) {
        GameObject& o = GameObject::create("ChaseCar");
        o.setActive(false);
        return dress(o, at);
    }
    ECCCar_Miami& carTemplate() {
        return dress(engine->scenes().activeScene().createTemplate("PoliceCar"), {});
    }
    static ECCCar_Miami& dress(GameObject& car, Vec3 at) {
        car.setTag("Vehicle");
        car.setLayer(kCarLayer);
        car.transform().setPosition(at);
        car.addComponent<Rigidbody>().setIsKinematic(true);
        auto& box = car.addComponent<BoxCollider>();
        box.setSize({1.8f, 1.3f, 4.4f});
        box.setCenter({0.f, 0.75f, 0.f});
        GameObject& base = GameObject::create("Base");
        base.transform().setParent(&car.transform(), false);
        GameObject& chassis = GameObject::create("Chassis");
        chassis.transform().setParent(&base.transform(), false);
        auto& chase = car.addComponent<ECCCar_Miami>();
        chase.chassis = &chassis.transform();
        chase.groundLayer = LayerMask(1 << kGroundLayer);
        chase.chaseAngleRange = {0.f, 0.f};
        chase.speedVariation = 0.f;
        for (int i = 0; i < 4; ++i) {
            GameObject& wheel = GameObject::create("Wheel");
            wheel.transform().setParent(&chassis.transform(), false);
            chase.wheels.emplace_back(&wheel.transform());
        }
        for (float side : {-1.f, 1.f}) {
            GameObject& seat = GameObject::create("Seat");
            seat.transform().setParent(&car.transform(), false);
            seat.transform().setLocalPosition({side * 1.6f, 0.f, 0.3f});
            chase.Activpos.emplace_back(&seat);
        }
        return chase;
    }
    static ECCCar_Miami& activate(ECCCar_Miami& car) {
        car.gameObject().setActive(true);
        return car;
    }
    // An officer: an animator-less enemy with the two sounds a crew member needs.
    GameObject& shooterTemplate() {
        GameObject& t = engine->scenes().activeScene().createTemplate("Shooter");
        t.addComponent<AudioSource>().playOnAwake = false;
        auto& script = t.addComponent<EnemyScript>();
        script.shooter = true;
        script.chaseshooter = true;
        script.deathSoundClips = {SoundSynth::click(), SoundSynth::click()};
        return t;
    }
};

}  // namespace bm::test
