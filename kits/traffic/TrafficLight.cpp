/*
 * Runs a junction's light as one repeating clock. start() and update() both go through advance(),
 * which turns the clock into a mode for each group and calls apply() only when a mode changed.
 */
#include "kits/traffic/TrafficLight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace bm::traffic {

namespace {

void show(const LightHead& head, TrafficMode mode) {
    const auto set = [](const Ref<GameObject>& lamp, bool on) {
        if (lamp && lamp->activeSelf() != on) lamp->setActive(on);
    };
    set(head.go, mode == TrafficMode::Go);
    set(head.wait, mode == TrafficMode::Wait);
    set(head.stop, mode == TrafficMode::Stop);
}

}  // namespace

void TrafficLight::start() {
    advance(offset);
}

void TrafficLight::update() {
    advance(Time::deltaTime());
}

void TrafficLight::advance(float seconds) {
    const float cycle = cycleSeconds();
    // A cycle of zero or NaN would make fmod give NaN, which the clock could never leave.
    if (!(cycle > 0.f) || !std::isfinite(seconds)) return;
    clock_ = std::fmod(clock_ + std::max(seconds, 0.f), cycle);
    const float go = goSeconds, wait = goSeconds + waitSeconds;
    // With 12 s go and 3 s wait the cycle is 30 s: A has Go to 12 and Wait to 15, then B has Go to
    // 27 and Wait to 30.
    TrafficMode a = TrafficMode::Stop, b = TrafficMode::Stop;
    if (clock_ < go)
        a = TrafficMode::Go;
    else if (clock_ < wait)
        a = TrafficMode::Wait;
    else if (clock_ < wait + go)
        b = TrafficMode::Go;
    else
        b = TrafficMode::Wait;
    // `a_` and `b_` begin as Go and Stop, so without `applied_` a light starting in that phase
    // would not write its nodes and lamps.
    if (applied_ && a == a_ && b == b_) return;
    a_ = a;
    b_ = b;
    apply();
}

void TrafficLight::apply() {
    applied_ = true;
    for (const auto& node : phaseA)
        if (node) node->trafficMode = a_;
    for (const auto& node : phaseB)
        if (node) node->trafficMode = b_;
    for (const LightHead& head : headsA) show(head, a_);
    for (const LightHead& head : headsB) show(head, b_);
}

}  // namespace bm::traffic
