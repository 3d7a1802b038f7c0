#pragma once
// Opens the world round its object by distance: kWaitSeconds after the start it activates
// `ai` and then, every kCheckSeconds, makes the parent of every entry of `paths` active
// within kPathsRange of this object and inactive beyond. DistanceChecker1 does the same over
// `areaz` with kAreasRange, activating the entries themselves; nothing starts it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class objopener2 : public bm::Behaviour {
public:
    static constexpr float kWaitSeconds = 3.f;
    static constexpr float kCheckSeconds = 2.f;
    static constexpr float kPathsRange = 70.f;
    static constexpr float kAreasRange = 200.f;

    bm::Ref<bm::GameObject> ai;
    std::vector<bm::Ref<bm::GameObject>> paths;
    std::vector<bm::Ref<bm::GameObject>> areaz;
    float dist = 0.f;  // the last distance measured

    void start() override;
    void wait();
    void DistanceChecker();
    void DistanceChecker1();
};
