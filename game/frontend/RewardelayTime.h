#pragma once
// The short countdown (4 s of scaled time) shown before a rewarded-ad offer. When it runs out
// it opens the offer: on the vehicle screen (`carselect`) the unlock-by-ad offer for the
// vehicle shown, elsewhere its `loadpanel`. Hidden before the end (the player browsed away),
// it starts again from 4 the next time it shows. A pause holds it.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class RewardelayTime : public bm::Behaviour {
public:
    static constexpr float kSeconds = 4.f;
    static RewardelayTime* ins;  // the countdown that became active last
    static bool starttimer;      // a countdown is running

    float timeToCompleteLevel = kSeconds;
    bm::Ref<bm::Text> timeTM;
    float timetaken = 0;  // a second time shown beside it (scene setting)
    bm::Ref<bm::Text> timetakentext;
    bool carselect = false;
    bm::Ref<bm::GameObject> loadpanel;

    void onEnable() override;
    void update() override;
    void onDisable() override;
};
