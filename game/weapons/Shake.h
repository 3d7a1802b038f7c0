#pragma once
// Shakes every camera once with its preset: for buttons and animation events of the scene
// ("UIShakeOnce").
#include "engine/core/Behaviour.h"
#include "kits/shake/ShakePreset.h"

class Shake : public bm::Behaviour {
public:
    bm::shake::ShakePreset shakePreset;

    Shake();
    void UIShakeOnce();
};
