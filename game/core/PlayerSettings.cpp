/*
 * Turns saved preferences into values that play can use. The numeric getters read their key on
 * each call and pass it through fitted(), and the look, engine and camera helpers build on those
 * getters, not on the raw keys. A changed look setting therefore acts on the next call, while
 * volumes, button layout and field of view need their apply function to run again.
 */
#include "game/core/PlayerSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "game/core/SavedKeys.h"
#include "kits/shake/Shake.h"
#include "kits/touch/ControlLayout.h"

using namespace bm;

namespace PlayerSettings {

namespace {
// The finite test comes first because a NaN would pass through the clamp unchanged. For
// sensitivity, 5 becomes 3, while NaN or infinity becomes the fallback 1.
float fitted(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}
}  // namespace

float music() {
    return fitted(SavedKeys::music.get(), 0.f, 1.f, 1.f);
}

float sound() {
    return fitted(SavedKeys::sound.get(), 0.f, 1.f, 1.f);
}

float lookSensitivity() {
    return fitted(SavedKeys::lookSensitivity.get(), kMinSensitivity, kMaxSensitivity, 1.f);
}

bool invertLook() {
    return SavedKeys::invertLook.get() != 0;
}

float fieldOfView() {
    return fitted(SavedKeys::fieldOfView.get(), kMinFov, kMaxFov, kPlayRestFov);
}

bool vibration() {
    return SavedKeys::vibration.get() != 0;
}

float buttonSize() {
    return fitted(SavedKeys::buttonSize.get(), kMinButtonSize, kMaxButtonSize, 1.f);
}

float buttonOpacity() {
    return fitted(SavedKeys::buttonOpacity.get(), kMinButtonOpacity, 1.f, 1.f);
}

float lookX(float raw) {
    return raw * lookSensitivity();
}

float lookY(float raw) {
    return raw * lookSensitivity() * (invertLook() ? -1.f : 1.f);
}

void applyToEngine() {
    AudioListener::setChannelVolume(AudioSource::Channel::Music, music());
    AudioListener::setChannelVolume(AudioSource::Channel::Effects, sound());
    touch::ControlLayout::setButtonScale(buttonSize());
    touch::ControlLayout::setButtonOpacity(buttonOpacity());
}

void applyToCamera(Camera& camera) {
    // A chosen field of view of 60 gives an offset of 15, and the resting 45 gives 0.
    camera.fieldOfViewOffset = fieldOfView() - kPlayRestFov;
    camera.maxDrawnFieldOfView = kPlayWidestFov;
}

void installVibration() {
    // The setting is read at each shake, not at installation, so switching it needs no new
    // listener. Shakes shorter than 0.1 s still vibrate for 0.1 s.
    shake::setShakeListener([](float strength, float seconds) {
        if (vibration()) Application::vibrate(strength, std::max(seconds, 0.1f));
    });
}

}  // namespace PlayerSettings
