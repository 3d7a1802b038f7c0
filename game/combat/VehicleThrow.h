#pragma once
// A vehicle taken out of traffic for good and thrown, the same way by a kick, a run into it
// and its own wreck: heavier (1000 kg), its traffic driver stopped and switched off, no longer
// driven, its centre of mass raised so that it tips over, and its body loose (a car moved by
// code too) with `push` added as a force for one physics step.
#include "engine/core/Math.h"

namespace bm {
class GameObject;
}

inline constexpr float kThrownVehicleMass = 1000.f;                   // kg
inline constexpr bm::Vec3 kThrownVehicleCentreOfMass{0.f, 2.f, 0.f};  // raised: it tips over

void throwVehicleOutOfTraffic(bm::GameObject& vehicle, bm::Vec3 push);
