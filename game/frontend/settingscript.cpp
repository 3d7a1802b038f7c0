/*
 * Loads the saved settings into the controls once in `start`, then saves each control's value from
 * its own handler when the player changes it. Quality passes through `levelFor` both ways, so the
 * engine gets a whole level from a saved value or a slider. Handlers for volume and button
 * settings save first and then call `PlayerSettings::applyToEngine`.
 */
#include "game/frontend/settingscript.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/core/PlayerSettings.h"
#include "game/core/SavedKeys.h"

using namespace bm;

int settingscript::levelFor(float quality) {
    // NaN would pass through the clamp, and converting it to int is undefined, so anything not
    // finite becomes level 0.
    if (!std::isfinite(quality)) return 0;
    // nearbyint rounds a half to the even neighbour under the default rounding mode.
    const float whole = std::nearbyint(quality);
    // Keeps the upper bound from falling below the lower one when the engine reports no levels.
    // With 6 levels, 2.5 gives 2, 3.5 gives 4 and 9 gives 5.
    const int top = std::max(Application::qualityLevelCount() - 1, 0);
    return static_cast<int>(std::clamp(whole, 0.f, static_cast<float>(top)));
}

void settingscript::show(const Ref<Slider>& slider, float value) {
    // Putting the saved value on a slider is not the player changing it.
    if (slider) slider->setValueWithoutNotify(value);
}

void settingscript::start() {
    const float quality = SavedKeys::quality.get();
    const int level = levelFor(quality);
    // Compared with the rounded value, so with 6 levels a saved 2.4 is accepted quietly as 2,
    // while 9 is logged. NaN equals nothing and is logged too.
    if (static_cast<float>(level) != std::nearbyint(quality) && !loggedQuality_) {
        loggedQuality_ = true;
        Log::warning("settings: saved quality " + std::to_string(quality) + " is not a level; using " +
                     std::to_string(level));
    }
    // The slider shows the corrected level, but the saved key keeps its old value until
    // `Qualityset` writes it.
    show(QualitySlider, static_cast<float>(level));

    const float music = PlayerSettings::music();
    for (auto& track : Music)
        if (track) track->volume = music;
    // Only the first entry counts here: if it is empty, the slider takes the saved level directly,
    // even when later tracks exist.
    if (Music.empty() || !Music.front()) {
        if (!loggedMusic_)
            Log::info("settings: no music source on the panel; the music level applies to every track");
        loggedMusic_ = true;
        show(Musicslider, music);
    } else {
        show(Musicslider, Music.front()->volume);
    }
    const float sound = PlayerSettings::sound();
    if (Sound) Sound->volume = sound;
    show(Soundslider, sound);
    Application::setQualityLevel(level);

    show(SensitivitySlider, PlayerSettings::lookSensitivity());
    show(FovSlider, PlayerSettings::fieldOfView());
    show(ButtonSizeSlider, PlayerSettings::buttonSize());
    show(ButtonOpacitySlider, PlayerSettings::buttonOpacity());
    if (InvertToggle) InvertToggle->setIsOnWithoutNotify(PlayerSettings::invertLook());
    if (VibrationToggle) VibrationToggle->setIsOnWithoutNotify(PlayerSettings::vibration());
    PlayerSettings::applyToEngine();
}

void settingscript::MusicSelector() {
    if (!Musicslider) return;
    const float v = Musicslider->value();
    for (auto& track : Music)
        if (track) track->volume = v;
    // `applyToEngine` takes no argument, so the new level has to be saved before the call.
    SavedKeys::music.set(v);
    PlayerSettings::applyToEngine();
}

void settingscript::volumeSelector() {
    if (!Soundslider) return;
    const float v = Soundslider->value();
    if (Sound) Sound->volume = v;
    SavedKeys::sound.set(v);
    PlayerSettings::applyToEngine();
}

void settingscript::Qualityset() {
    if (!QualitySlider) return;
    // The whole level is saved, not the raw slider position: 2.6 is applied and stored as 3.
    const int level = levelFor(QualitySlider->value());
    Application::setQualityLevel(level);
    SavedKeys::quality.set(static_cast<float>(level));
}

// Sensitivity, inverted look and field of view are only saved by their handlers, with no call to
// `applyToEngine`.
void settingscript::Sensitivityset() {
    if (SensitivitySlider) SavedKeys::lookSensitivity.set(SensitivitySlider->value());
}

void settingscript::Invertset() {
    if (InvertToggle) SavedKeys::invertLook.set(InvertToggle->isOn() ? 1 : 0);
}

void settingscript::Fovset() {
    if (FovSlider) SavedKeys::fieldOfView.set(FovSlider->value());
}

void settingscript::Vibrationset() {
    if (!VibrationToggle) return;
    // `start` sets this toggle without notifying, so loading a saved "on" does not buzz.
    SavedKeys::vibration.set(VibrationToggle->isOn() ? 1 : 0);
    // A short buzz says it is on.
    if (VibrationToggle->isOn()) Application::vibrate(0.5f, 0.15f);
}

void settingscript::ButtonSizeset() {
    if (!ButtonSizeSlider) return;
    SavedKeys::buttonSize.set(ButtonSizeSlider->value());
    PlayerSettings::applyToEngine();
}

void settingscript::ButtonOpacityset() {
    if (!ButtonOpacitySlider) return;
    SavedKeys::buttonOpacity.set(ButtonOpacitySlider->value());
    PlayerSettings::applyToEngine();
}
