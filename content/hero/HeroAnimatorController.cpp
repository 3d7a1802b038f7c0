#include "content/hero/HeroAnimatorController.h"

#include <string>

#include "content/hero/HeroClips.h"

namespace content {

using namespace bm;
using C = AnimatorCondition;

std::shared_ptr<const AnimatorController> makeHeroAnimatorController() {
    // The base layer has an IK pass so the hands can hold a gun's grips.
    auto c = std::make_shared<AnimatorController>("Hero", LayerDef{.ikPass = true});
    for (const char* f : {"Forward", "Turn", "Jump", "JumpLeg", "Yaw"}) c->addFloat(f);
    for (const char* b : {"Crouch", "OnGround", "Crawl", "swing", "shootchk", "laserchk", "DriveCar",
                          "DriveBike", "Mobile_on", "Call_Now"})
        c->addBool(b);
    for (const char* t :
         {"Roll", "swingTrigger", "AirKick", "AirKick2", "AirKick3", "AirPunch", "Dodge", "Hit"})
        c->addTrigger(t);

    const HeroClips clips = makeHeroClips();
    // "Grounded" first: it is where the hero starts.
    for (const char* s : {"Grounded", "Airborne", "Fall",          "Crouching", "Swing",   "stand_to_roll",
                          "DockFly",  "Crawl",    "KB_MidKO_Back", "dead",      "kicking", "Punch",
                          "AirKick",  "AirKick2", "AirKick3",      "AirPunch",  "Dodge",   "Hit",
                          "laser",    "rage",     "DriveCar",      "DriveBike"})
        c->addState(s, clips.at(s));

    // On foot.
    c->addTransition("Grounded", "Airborne", {.conditions = {C::isFalse("OnGround")}, .duration = 0.1f});
    c->addTransition("Airborne", "Grounded", {.conditions = {C::isTrue("OnGround")}, .duration = 0.1f});
    // "Jump" is his vertical speed while airborne: the tuck opens into the fall as he drops.
    c->addTransition("Airborne", "Fall",
                     {.conditions = {C::less("Jump", kHeroFallSpeed)}, .duration = 0.35f});
    c->addTransition("Fall", "Grounded", {.conditions = {C::isTrue("OnGround")}, .duration = 0.1f});
    c->addTransition("Grounded", "Crouching", {.conditions = {C::isTrue("Crouch")}, .duration = 0.15f});
    c->addTransition("Crouching", "Airborne", {.conditions = {C::isFalse("OnGround")}, .duration = 0.1f});
    c->addTransition("Crouching", "Grounded", {.conditions = {C::isFalse("Crouch")}, .duration = 0.15f});
    c->addTransition("Grounded", "stand_to_roll", {.conditions = {C::isTrue("Roll")}, .duration = 0.1f});
    c->addTransition("stand_to_roll", "Grounded", {.exitTime = 0.95f, .duration = 0.1f});

    // Surfaces and the rope. Crawling wins over everything while the hero is attached.
    c->addAnyStateTransition("Crawl", {.conditions = {C::isTrue("Crawl")}, .duration = 0.1f});
    c->addTransition("Crawl", "Airborne", {.conditions = {C::isFalse("Crawl")}, .duration = 0.1f});
    c->addAnyStateTransition("Swing", {.conditions = {C::isTrue("swingTrigger")}, .duration = 0.1f});
    c->addTransition("Swing", "Airborne", {.exitTime = 1.f, .duration = 0.2f});
    // The zip is entered by a cross-fade; it lands on the ground only once the flight is over.
    c->addTransition("DockFly", "Grounded",
                     {.conditions = {C::isTrue("OnGround")}, .exitTime = 1.f, .duration = 0.1f});
    c->addTransition("DockFly", "Airborne",
                     {.conditions = {C::isFalse("OnGround")}, .exitTime = 1.f, .duration = 0.1f});

    // Fighting: the combo attacks, the dodge and the hit are triggers from any state.
    for (const char* move : {"AirKick", "AirKick2", "AirKick3", "AirPunch", "Dodge", "Hit"}) {
        c->addAnyStateTransition(move, {.conditions = {C::isTrue(move)}, .duration = 0.05f});
        c->addTransition(move, "Grounded", {.exitTime = 0.9f, .duration = 0.1f});
    }
    for (const char* played : {"kicking", "Punch", "rage"})
        c->addTransition(played, "Grounded", {.exitTime = 0.9f, .duration = 0.15f});
    c->addAnyStateTransition("laser", {.conditions = {C::isTrue("laserchk")}, .duration = 0.1f});
    c->addTransition("laser", "Grounded", {.conditions = {C::isFalse("laserchk")}, .duration = 0.1f});

    // Sitting in a vehicle.
    for (const char* seat : {"DriveCar", "DriveBike"}) {
        c->addAnyStateTransition(seat, {.conditions = {C::isTrue(seat)}, .duration = 0.1f});
        c->addTransition(seat, "Grounded", {.conditions = {C::isFalse(seat)}, .duration = 0.1f});
    }
    // "KB_MidKO_Back" and "dead" are played by code and never left.

    // Upper body: aiming a gun and the phone override the arms of whatever the legs do.
    const int arms = c->addLayer("Arms", {.weight = 1.f});
    for (const char* s : {"ArmsIdle", "Aim", "Phone", "Call"}) c->addState(s, clips.at(s), {}, arms);
    c->addTransition("ArmsIdle", "Aim", {.conditions = {C::isTrue("shootchk")}, .duration = 0.15f}, arms);
    c->addTransition("Aim", "ArmsIdle", {.conditions = {C::isFalse("shootchk")}, .duration = 0.15f}, arms);
    c->addTransition("ArmsIdle", "Phone", {.conditions = {C::isTrue("Mobile_on")}, .duration = 0.2f}, arms);
    c->addTransition("Phone", "Call", {.conditions = {C::isTrue("Call_Now")}, .duration = 0.2f}, arms);
    c->addTransition("Phone", "ArmsIdle", {.conditions = {C::isFalse("Mobile_on")}, .duration = 0.2f}, arms);
    c->addTransition("Call", "ArmsIdle", {.conditions = {C::isFalse("Call_Now")}, .duration = 0.2f}, arms);
    return c;
}

}  // namespace content
