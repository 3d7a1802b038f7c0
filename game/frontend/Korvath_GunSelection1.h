#pragma once
// The gun screen of the main menu: one gun model shown at a time with its name and stats,
// browsed with the arrows and bought with cash; the last owned gun shown becomes "Gunz". It
// always opens on gun 0. The first activation seeds the gun prices (once per installation,
// before anything reads them).
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/IndexGuard.h"

class Korvath_GunSelection1 : public bm::Behaviour {
public:
    std::vector<bm::Ref<bm::GameObject>> Guns;  // the gun models, one active
    std::vector<std::string> gunnames;
    std::vector<int> cost;
    bm::Ref<bm::GameObject> buybutton;
    bm::Ref<bm::Text> guncost, guntext;
    std::vector<bm::Ref<bm::Slider>> specs;  // damage, range, stability
    std::vector<int> Damage, Range, Stability;
    bm::Ref<bm::GameObject> selectedgun;
    bm::Ref<bm::GameObject> nocash;
    bm::ClipRef buttonSound;
    int i = 0;

    void onEnable() override;

    void gunselected(int index);
    void left();
    void right();
    void buygun();

private:
    bool initialised_ = false;
    IndexGuard guard_;
};
