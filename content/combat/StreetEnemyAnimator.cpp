/*
 * Builds the state machine the street enemies play, out of clips borrowed from the hero. Two
 * floats and a bool move an enemy between Idle and Walk, while three triggers cut in from whatever
 * state is playing. The controller is built on the first call and the same one is returned after
 * that, so a change to it reaches each enemy that uses it.
 */
#include "content/combat/StreetEnemyAnimator.h"

#include "content/hero/HeroClips.h"

namespace content {

using namespace bm;
using C = AnimatorCondition;

namespace {

// One of the hero's clips as the enemy plays it: no root motion (its controller moves it) and
// only the events given.
std::shared_ptr<AnimationClip> borrowed(const HeroClips& clips, const char* hero, const char* name,
                                        std::vector<AnimationEvent> events = {}) {
    // Works on a copy, so renaming the clip and replacing its events leaves the hero's own clip as
    // it was.
    auto c = std::make_shared<AnimationClip>(*clips.at(hero));
    c->name = name;
    c->rootCurve.clear();
    c->rootVelocity = nullptr;
    c->events = std::move(events);
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> streetEnemyAnimator() {
    // A function-local static is initialised once, even with concurrent first calls, so the clips
    // are made a single time.
    static const std::shared_ptr<const AnimatorController> shared = [] {
        const HeroClips clips = makeHeroClips();
        auto c = std::make_shared<AnimatorController>("StreetEnemy");
        c->addFloat("InputMagnitude");
        c->addFloat("StrafeDirection");
        c->addBool("Strafe");
        for (const char* t : {"AirPunch", "Hit", "Death"}) c->addTrigger(t);

        c->addState("Idle", borrowed(clips, "Crouching", "Idle"));
        c->addState("Walk", borrowed(clips, "Grounded", "Walk"));
        // The impact frame of the punch, a little past its middle.
        c->addState("AirPunch", borrowed(clips, "AirPunch", "AirPunch", {{0.45f, "HitEvent"}}));
        c->addState("Hit", borrowed(clips, "Hit", "Hit"));
        c->addState("Death", borrowed(clips, "dead", "Death"));

        // Conditions within one transition must all hold, so the alternatives are three separate
        // transitions: strafing, moving forward or moving back. The way back to Idle needs all
        // three to have ended: with Strafe off, 0.05 returns to Idle and -0.5 keeps walking.
        c->addTransition("Idle", "Walk", {.conditions = {C::isTrue("Strafe")}, .duration = 0.15f});
        c->addTransition("Idle", "Walk",
                         {.conditions = {C::greater("InputMagnitude", 0.1f)}, .duration = 0.15f});
        c->addTransition("Idle", "Walk",
                         {.conditions = {C::less("InputMagnitude", -0.1f)}, .duration = 0.15f});
        c->addTransition("Walk", "Idle",
                         {.conditions = {C::isFalse("Strafe"), C::less("InputMagnitude", 0.1f),
                                         C::greater("InputMagnitude", -0.1f)},
                          .duration = 0.15f});
        // Unlike the punch and the stagger below, Death gets no timed transition back to Idle, so
        // the body stays down when the clip ends.
        c->addAnyStateTransition("Death", {.conditions = {C::isTrue("Death")}, .duration = 0.1f});
        for (const char* move : {"AirPunch", "Hit"}) {
            c->addAnyStateTransition(move, {.conditions = {C::isTrue(move)}, .duration = 0.05f});
            // Leaves at 90% of the clip without any condition. An enemy who is still moving passes
            // through Idle and goes on to Walk from there.
            c->addTransition(move, "Idle", {.exitTime = 0.9f, .duration = 0.1f});
        }
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return shared;
}

}  // namespace content
