#pragma once
// On a mission's intro canvas: the intro (its `intro` child) shows the first time only. The
// pizza delivery shows the mission's canvas again; by then the intro and its START are done
// with, and pressing START again would start the first leg over.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace content {

class IntroShownOnce : public bm::Behaviour {
public:
    bm::Ref<bm::GameObject> intro;

    void onEnable() override;

private:
    bool shown_ = false;
};

}  // namespace content
