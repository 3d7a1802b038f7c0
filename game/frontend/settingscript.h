#pragma once
// The settings panel: music and effects volume, graphics quality, and what players tune
// beside them - look sensitivity, inverted vertical look, the resting field of view, vibration
// and the on-screen controls' size and opacity. Each control writes its own saved key the
// moment it changes; play reads them through PlayerSettings. Every control is optional.
//
// A saved quality outside the engine's levels is brought into them (logged once); without a
// music source the music level is still saved and heard by every music source.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

class settingscript : public bm::Behaviour {
public:
    bm::Ref<bm::Slider> Musicslider, Soundslider, QualitySlider;
    std::vector<bm::Ref<bm::AudioSource>> Music;  // the music tracks
    bm::Ref<bm::AudioSource> Sound;               // the effects source
    // --- beyond music, sound and quality ---
    bm::Ref<bm::Slider> SensitivitySlider, FovSlider, ButtonSizeSlider, ButtonOpacitySlider;
    bm::Ref<bm::Toggle> InvertToggle, VibrationToggle;

    void start() override;

    // --- bound to the controls' value changes ---
    void MusicSelector();
    void volumeSelector();
    void Qualityset();
    void Sensitivityset();
    void Invertset();
    void Fovset();
    void Vibrationset();
    void ButtonSizeset();
    void ButtonOpacityset();

    // The engine's quality level for a slider or saved value: the nearest whole level (a half
    // goes to the even neighbour), inside the engine's levels.
    static int levelFor(float quality);

private:
    void show(const bm::Ref<bm::Slider>& slider, float value);
    bool loggedQuality_ = false, loggedMusic_ = false;
};
