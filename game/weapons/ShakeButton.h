#pragma once
// Shakes every camera once with its preset, for buttons and animation events: from a point
// when `fromPosition` is set (full strength there, none `fromPositionDistance` metres from the
// main camera), else everywhere alike.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "kits/shake/ShakePreset.h"

class ShakeButton : public bm::Behaviour {
public:
    bm::shake::ShakePreset shakePreset;
    bm::Ref<bm::Transform> fromPosition;
    float fromPositionDistance = 40.f;

    ShakeButton();
    void UIShakeOnce();
};
