#include "content/hero/HeroClips.h"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "content/hero/HeroRig.h"
#include "engine/anim/Animator.h"

namespace content {

using namespace bm;
namespace B = HeroBones;

namespace {

using Keys = std::vector<std::pair<float, Vec3>>;  // (normalised time, Euler degrees)

BoneCurve keyed(std::string_view bone, const Keys& keys) {
    BoneCurve c{std::string(bone), {}};
    for (const auto& [t, euler] : keys) c.keys.push_back({t, Quaternion::euler(euler)});
    return c;
}

// Rotations about x at evenly spaced keys over one cycle (the first and last usually equal).
BoneCurve swingX(std::string_view bone, const std::vector<float>& degrees) {
    Keys keys;
    for (size_t i = 0; i < degrees.size(); ++i)
        keys.push_back(
            {static_cast<float>(i) / static_cast<float>(degrees.size() - 1), {degrees[i], 0.f, 0.f}});
    return keyed(bone, keys);
}

BoneCurve hold(std::string_view bone, Vec3 euler) {
    return keyed(bone, {{0.f, euler}, {1.f, euler}});
}

std::shared_ptr<AnimationClip> makeClip(std::string name, float duration, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->duration = duration;
    c->loop = loop;
    return c;
}

// A straight root path along z with an ease in and out.
std::vector<RootKey> glide(float distance, float yaw = 0.f) {
    return {{0.f, {0, 0, 0}, 0.f},
            {0.25f, {0, 0, distance * 0.15f}, yaw * 0.15f},
            {0.75f, {0, 0, distance * 0.85f}, yaw * 0.85f},
            {1.f, {0, 0, distance}, yaw}};
}

// Locomotion follows the parameters instead of a path: "Forward" drives the speed along the
// hero's facing and "Turn" its turn rate.
RootVelocityFunction followInputs(float speed) {
    return [speed](const Animator& a) {
        return RootVelocity{{0.f, 0.f, speed * a.getFloat("Forward")},
                            kHeroRootTurnRate * a.getFloat("Turn")};
    };
}

// An attack: the striking limb winds up, hits at `impact` and recovers.
std::shared_ptr<AnimationClip> attack(std::string name, std::string_view limb, float strikeDegrees,
                                      bool shake) {
    constexpr float impact = 0.45f;
    auto c = makeClip(std::move(name), 0.9f, false);
    c->bones = {keyed(limb, {{0.f, {0, 0, 0}},
                             {0.3f, {30, 0, 0}},
                             {impact, {strikeDegrees, 0, 0}},
                             {0.75f, {strikeDegrees * 0.5f, 0, 0}},
                             {1.f, {0, 0, 0}}}),
                keyed(B::Spine, {{0.f, {0, 0, 0}}, {impact, {0, 25, 0}}, {1.f, {0, 0, 0}}})};
    c->events = {{impact, "HitEvent"}};
    if (shake) c->events.push_back({impact, "UIShakeOnce"});
    c->rootCurve = glide(0.6f);
    return c;
}

}  // namespace

HeroClips makeHeroClips() {
    HeroClips clips;
    auto add = [&](std::shared_ptr<AnimationClip> c) { clips[c->name] = std::move(c); };

    // Run cycle: the right leg leads in the first half of the cycle, which the character's
    // leading-leg rule relies on for "JumpLeg".
    auto grounded = makeClip("Grounded", 0.8f, true);
    grounded->rootVelocity = followInputs(kHeroRunSpeed);
    grounded->bones = {
        swingX(B::RightUpperLeg, {-35, 0, 35, 0, -35}),
        swingX(B::LeftUpperLeg, {35, 0, -35, 0, 35}),
        swingX(B::RightLowerLeg, {10, 60, 10, 60, 10}),
        swingX(B::LeftLowerLeg, {10, 60, 10, 60, 10}),
        keyed(B::RightUpperArm, {{0.f, {30, 0, 8}}, {0.5f, {-30, 0, 8}}, {1.f, {30, 0, 8}}}),
        keyed(B::LeftUpperArm, {{0.f, {-30, 0, -8}}, {0.5f, {30, 0, -8}}, {1.f, {-30, 0, -8}}}),
        hold(B::RightLowerArm, {-60, 0, 0}),
        hold(B::LeftLowerArm, {-60, 0, 0}),
        hold(B::Spine, {8, 0, 0})};
    add(grounded);

    // A jump: knees tucked up, arms drawn in; "Fall" takes over once he drops fast.
    auto airborne = makeClip("Airborne", 0.6f, true);
    airborne->bones = {hold(B::Spine, {14, 0, 0}),           hold(B::Head, {-10, 0, 0}),
                       hold(B::RightUpperLeg, {-75, 0, 4}),  hold(B::LeftUpperLeg, {-55, 0, -4}),
                       hold(B::RightLowerLeg, {105, 0, 0}),  hold(B::LeftLowerLeg, {95, 0, 0}),
                       hold(B::RightUpperArm, {-35, 0, 20}), hold(B::LeftUpperArm, {-25, 0, -20}),
                       hold(B::RightLowerArm, {-80, 0, 0}),  hold(B::LeftLowerArm, {-80, 0, 0})};
    add(airborne);

    // Falling: legs reaching for the ground, arms out for balance, paddling a little.
    auto fall = makeClip("Fall", 0.9f, true);
    fall->bones = {
        keyed(B::RightUpperArm, {{0.f, {-25, 0, 65}}, {0.5f, {-35, 0, 80}}, {1.f, {-25, 0, 65}}}),
        keyed(B::LeftUpperArm, {{0.f, {-35, 0, -80}}, {0.5f, {-25, 0, -65}}, {1.f, {-35, 0, -80}}}),
        hold(B::RightLowerArm, {-35, 0, 0}),
        hold(B::LeftLowerArm, {-35, 0, 0}),
        swingX(B::RightUpperLeg, {-30, -15, -30}),
        swingX(B::LeftUpperLeg, {-5, -20, -5}),
        hold(B::RightLowerLeg, {45, 0, 0}),
        hold(B::LeftLowerLeg, {25, 0, 0}),
        hold(B::Spine, {-6, 0, 0}),
        hold(B::Head, {12, 0, 0})};
    add(fall);

    auto crouching = makeClip("Crouching", 1.f, true);
    crouching->rootVelocity = followInputs(kHeroCrouchSpeed);
    crouching->bones = {swingX(B::RightUpperLeg, {-80, -60, -80}),
                        swingX(B::LeftUpperLeg, {-60, -80, -60}),
                        hold(B::RightLowerLeg, {100, 0, 0}),
                        hold(B::LeftLowerLeg, {100, 0, 0}),
                        hold(B::Spine, {30, 0, 0}),
                        hold(B::RightUpperArm, {-30, 0, 0}),
                        hold(B::LeftUpperArm, {-30, 0, 0})};
    add(crouching);

    // The rope swing: down through the bottom of the arc and back up, hands on the rope.
    auto swing = makeClip("Swing", 1.6f, false);
    constexpr int kArcKeys = 9;
    for (int i = 0; i < kArcKeys; ++i) {
        const float t = static_cast<float>(i) / (kArcKeys - 1);
        swing->rootCurve.push_back({t, {0.f, -kSwingDip * std::sin(kPi * t), kSwingLength * t}, 0.f});
    }
    // The right hand holds the rope overhead; the left arm and the legs ride the arc.
    swing->bones = {
        hold(B::RightUpperArm, {-172, 0, -6}),
        hold(B::RightLowerArm, {-8, 0, 0}),
        keyed(B::LeftUpperArm, {{0.f, {-20, 0, -40}}, {0.5f, {-55, 0, -30}}, {1.f, {-20, 0, -45}}}),
        hold(B::LeftLowerArm, {-50, 0, 0}),
        keyed(B::Spine, {{0.f, {-12, 0, 0}}, {0.5f, {5, 0, 0}}, {1.f, {-8, 0, 0}}}),
        swingX(B::RightUpperLeg, {-15, -55, -20}),
        swingX(B::LeftUpperLeg, {-30, -70, -35}),
        swingX(B::RightLowerLeg, {25, 60, 30}),
        swingX(B::LeftLowerLeg, {50, 85, 55})};
    swing->events = {{0.02f, "Rope_Throw"}};
    add(swing);

    auto roll = makeClip("stand_to_roll", 0.9f, false);
    roll->rootCurve = glide(3.f);
    roll->bones = {keyed(B::Spine, {{0.f, {0, 0, 0}}, {0.5f, {120, 0, 0}}, {1.f, {0, 0, 0}}}),
                   keyed(B::RightUpperLeg, {{0.f, {0, 0, 0}}, {0.5f, {-110, 0, 0}}, {1.f, {0, 0, 0}}}),
                   keyed(B::LeftUpperLeg, {{0.f, {0, 0, 0}}, {0.5f, {-110, 0, 0}}, {1.f, {0, 0, 0}}})};
    add(roll);

    // The rope zip lasts 1.5 s: he dives at the wall behind his rope hand, the other arm and
    // a bent leg trailing.
    auto dockFly = makeClip("DockFly", 1.5f, false);
    dockFly->bones = {hold(B::Hips, {50, 0, 0}),
                      hold(B::Head, {-40, 0, 0}),
                      hold(B::RightUpperArm, {-135, 0, 8}),
                      hold(B::RightLowerArm, {-5, 0, 0}),
                      hold(B::LeftUpperArm, {25, 0, -25}),
                      hold(B::LeftLowerArm, {-20, 0, 0}),
                      hold(B::RightUpperLeg, {8, 0, 3}),
                      hold(B::RightLowerLeg, {12, 0, 0}),
                      hold(B::LeftUpperLeg, {-25, 0, -3}),
                      hold(B::LeftLowerLeg, {80, 0, 0})};
    add(dockFly);

    // Crawling: his up is the surface's normal, so the body lies forward along the surface,
    // limbs splayed like a spider's, hands and feet stepping in turn, head raised to look ahead.
    auto crawl = makeClip("Crawl", 1.f, true);
    crawl->bones = {
        hold(B::Hips, {88, 0, 0}),
        hold(B::Spine, {-6, 0, 0}),
        hold(B::Head, {-55, 0, 0}),
        swingX(B::RightUpperArm, {-160, -125, -160}),
        swingX(B::LeftUpperArm, {-125, -160, -125}),
        hold(B::RightLowerArm, {-35, 0, 0}),
        hold(B::LeftLowerArm, {-35, 0, 0}),
        keyed(B::RightUpperLeg, {{0.f, {-10, 90, 45}}, {0.5f, {-10, 90, 70}}, {1.f, {-10, 90, 45}}}),
        keyed(B::LeftUpperLeg, {{0.f, {-10, -90, -70}}, {0.5f, {-10, -90, -45}}, {1.f, {-10, -90, -70}}}),
        hold(B::RightLowerLeg, {90, 0, 0}),
        hold(B::LeftLowerLeg, {90, 0, 0})};
    add(crawl);

    // Knocked out on the back, and falling forward dead; both fall where the hero stands.
    auto knockout = makeClip("KB_MidKO_Back", 1.2f, false);
    knockout->bones = {keyed(B::Hips, {{0.f, {0, 0, 0}}, {0.6f, {-85, 0, 0}}, {1.f, {-90, 0, 0}}}),
                       hold(B::RightUpperArm, {0, 0, 80}), hold(B::LeftUpperArm, {0, 0, -80})};
    add(knockout);
    auto dead = makeClip("dead", 1.f, false);
    dead->bones = {keyed(B::Hips, {{0.f, {0, 0, 0}}, {0.7f, {85, 0, 0}}, {1.f, {90, 0, 0}}})};
    add(dead);

    auto kicking = makeClip("kicking", 1.f, false);
    kicking->bones = {keyed(B::RightUpperLeg,
                            {{0.f, {0, 0, 0}}, {0.4f, {-100, 0, 0}}, {0.7f, {-90, 0, 0}}, {1.f, {0, 0, 0}}}),
                      keyed(B::Spine, {{0.f, {0, 0, 0}}, {0.4f, {-20, 0, 0}}, {1.f, {0, 0, 0}}})};
    add(kicking);
    auto punch = makeClip("Punch", 0.8f, false);
    punch->bones = {keyed(B::RightUpperArm,
                          {{0.f, {0, 0, 0}}, {0.3f, {-20, 0, 0}}, {0.5f, {-95, 0, 0}}, {1.f, {0, 0, 0}}}),
                    keyed(B::RightLowerArm, {{0.f, {-90, 0, 0}}, {0.5f, {0, 0, 0}}, {1.f, {-90, 0, 0}}})};
    punch->events = {{0.5f, "Jump_Punch"}};
    add(punch);

    add(attack("AirKick", B::RightUpperLeg, -110.f, false));
    add(attack("AirKick2", B::LeftUpperLeg, -110.f, false));
    add(attack("AirKick3", B::RightUpperLeg, -130.f, true));
    add(attack("AirPunch", B::RightUpperArm, -100.f, true));

    auto dodge = makeClip("Dodge", 0.5f, false);
    dodge->rootCurve = glide(-1.5f);
    dodge->bones = {keyed(B::Spine, {{0.f, {0, 0, 0}}, {0.5f, {-25, 0, 20}}, {1.f, {0, 0, 0}}})};
    add(dodge);
    auto hit = makeClip("Hit", 0.5f, false);
    hit->bones = {keyed(B::Spine, {{0.f, {0, 0, 0}}, {0.3f, {-30, 0, 0}}, {1.f, {0, 0, 0}}}),
                  keyed(B::Head, {{0.f, {0, 0, 0}}, {0.3f, {-25, 0, 0}}, {1.f, {0, 0, 0}}})};
    add(hit);

    // The beam starts when the stance is up.
    auto laser = makeClip("laser", 1.f, true);
    laser->bones = {hold(B::RightUpperArm, {-90, 0, 0}), hold(B::LeftUpperArm, {-85, 0, 0})};
    laser->events = {{0.2f, "laser"}};
    add(laser);
    auto rage = makeClip("rage", 1.2f, false);
    rage->bones = {keyed(B::RightUpperArm, {{0.f, {0, 0, 0}}, {0.5f, {0, 0, 150}}, {1.f, {0, 0, 0}}}),
                   keyed(B::LeftUpperArm, {{0.f, {0, 0, 0}}, {0.5f, {0, 0, -150}}, {1.f, {0, 0, 0}}}),
                   keyed(B::Head, {{0.f, {0, 0, 0}}, {0.5f, {-30, 0, 0}}, {1.f, {0, 0, 0}}})};
    add(rage);

    auto seated = [&](std::string name) {
        auto c = makeClip(std::move(name), 1.f, true);
        c->bones = {hold(B::RightUpperLeg, {-90, 0, 0}), hold(B::LeftUpperLeg, {-90, 0, 0}),
                    hold(B::RightLowerLeg, {90, 0, 0}),  hold(B::LeftLowerLeg, {90, 0, 0}),
                    hold(B::RightUpperArm, {-50, 0, 0}), hold(B::LeftUpperArm, {-50, 0, 0})};
        add(c);
    };
    seated("DriveCar");
    seated("DriveBike");

    // The upper-body layer: aiming a gun and holding the phone.
    auto armsIdle = makeClip("ArmsIdle", 1.f, true);
    add(armsIdle);
    auto aim = makeClip("Aim", 1.f, true);
    aim->bones = {hold(B::RightUpperArm, {-90, 0, 0}), hold(B::RightLowerArm, {0, 0, 0})};
    add(aim);
    auto phone = makeClip("Phone", 1.f, true);
    phone->bones = {hold(B::LeftUpperArm, {-40, 0, -20}), hold(B::LeftLowerArm, {-110, 0, 0})};
    add(phone);
    auto call = makeClip("Call", 1.f, true);
    call->bones = {hold(B::LeftUpperArm, {-20, 0, -40}), hold(B::LeftLowerArm, {-150, 0, 0})};
    add(call);
    return clips;
}

}  // namespace content
