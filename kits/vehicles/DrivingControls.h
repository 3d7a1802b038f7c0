#pragma once
// The player's driving controls, read from the named controls every source feeds (keyboard,
// gamepad, the on-screen pedals and steering buttons, a script):
//   "Vertical" (W S, left stick) and the buttons "Accelerate" / "Reverse": throttle and brake;
//   "Horizontal" (A D, left stick) and "SteerLeft" / "SteerRight": steering, or the
//   helicopter's turn;
//   "Handbrake"; "Ascend" / "Descend": the helicopter's climb;
//   "LookBack": the vehicle camera looks behind.
// Keyboard and pad steering arrive all or nothing; it is eased in over a few tenths of a
// second so a tap does not throw the car sideways.
#include "kits/vehicles/DriveInput.h"

namespace bm::vehicles {

namespace controls {
inline constexpr const char* kAccelerate = "Accelerate";
inline constexpr const char* kReverse = "Reverse";
inline constexpr const char* kSteerLeft = "SteerLeft";
inline constexpr const char* kSteerRight = "SteerRight";
inline constexpr const char* kHandbrake = "Handbrake";
inline constexpr const char* kAscend = "Ascend";
inline constexpr const char* kDescend = "Descend";
inline constexpr const char* kLookBack = "LookBack";
// The get-in buttons drive this name; the leave button drives "GetOut".
inline constexpr const char* kGetIn = "GetIn";
inline constexpr const char* kGetOut = "GetOut";
}  // namespace controls

class DrivingControls {
public:
    // The raw request of this frame, unsmoothed.
    static DriveInput read();
    // Eases steering and throttle towards the raw request: dt in seconds.
    DriveInput smoothed(float dt);

private:
    DriveInput last_;
};

}  // namespace bm::vehicles
