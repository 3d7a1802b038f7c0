#pragma once
// TrafficLight: the lights of one junction. Its approaches form two groups that take turns:
// group A has Go, then Wait, while group B has Stop; then B has Go and Wait while A has Stop.
// The light writes the mode on the road nodes where each group's cars wait and shows the
// matching lamp of each head facing that group. It runs on scaled time, so it stands still
// behind a pause like the cars it holds.
#include <vector>

#include "engine/core/GameObject.h"
#include "kits/traffic/RoadNode.h"

namespace bm::traffic {

// The three lamps of one head; the lit one is shown, the others hidden.
struct LightHead {
    Ref<GameObject> go;
    Ref<GameObject> wait;
    Ref<GameObject> stop;
};

class TrafficLight : public Behaviour {
public:
    std::vector<Ref<RoadNode>> phaseA, phaseB;
    std::vector<LightHead> headsA, headsB;
    float goSeconds = 12.f;
    float waitSeconds = 3.f;
    // Seconds into the cycle at the start, so the city's lights do not all change together.
    float offset = 0.f;

    // The mode group 0 (A) or 1 (B) has now.
    TrafficMode modeOf(int group) const { return group == 0 ? a_ : b_; }
    float cycleSeconds() const { return 2.f * (goSeconds + waitSeconds); }

    void start() override;
    void update() override;

private:
    void advance(float seconds);
    void apply();

    float clock_ = 0.f;
    TrafficMode a_ = TrafficMode::Go;
    TrafficMode b_ = TrafficMode::Stop;
    bool applied_ = false;
};

}  // namespace bm::traffic
