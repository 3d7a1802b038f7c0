#pragma once
// The player's own settings as the rest of the game uses them, read from their saved keys and
// brought into the ranges the game supports (a damaged or hand-edited value never reaches
// play): the volumes, how the view turns, the resting field of view, vibration and the
// on-screen controls' layout.
#include "engine/render/Camera.h"

namespace PlayerSettings {

inline constexpr float kMinSensitivity = 0.2f, kMaxSensitivity = 3.f;
inline constexpr float kMinFov = 35.f, kMaxFov = 75.f;
// The field of view play rests at; the player's choice moves every camera change by the same.
inline constexpr float kPlayRestFov = 45.f;
// The widest play itself goes (a sprint's widening stops at 91): a player's wider resting view
// moves play's changes up only as far as this, so a sprint never stretches the street further.
inline constexpr float kPlayWidestFov = 91.f;
inline constexpr float kMinButtonSize = 0.6f, kMaxButtonSize = 1.6f;
inline constexpr float kMinButtonOpacity = 0.2f;

float music();
float sound();
float lookSensitivity();
bool invertLook();
float fieldOfView();
bool vibration();
float buttonSize();
float buttonOpacity();

// The look axes of this frame as the player set them up: scaled, and y turned round when
// inverted.
float lookX(float raw);
float lookY(float raw);

// Puts the saved volumes on the listener's channels and the controls' layout on the touch
// controls; called when a scene starts and whenever the settings change.
void applyToEngine();
// The player's field of view on a play camera (an offset from play's resting one), drawn no
// wider than play's widest.
void applyToCamera(bm::Camera& camera);
// Pad vibration follows every camera shake while the player has it on.
void installVibration();

}  // namespace PlayerSettings
