#pragma once
// One step of the attract demo's tour: what it presses when it begins and on every frame, and
// the game state that ends it; a step with a milestone is reported (and pictured) when done.
#include <functional>
#include <string>

#include "content/demo/AttractDemo.h"
#include "engine/input/RawInput.h"

namespace content {

struct AttractDemo::Step {
    std::string milestone;  // empty: a step of the tour that is not reported
    double timeout = 5;     // unscaled seconds
    std::function<void(bm::RawInput&)> start;
    std::function<void(bm::RawInput&, double elapsed)> drive;
    std::function<bool()> done;
    // When set, the step's picture is taken in the first frame this holds (the moment worth
    // showing may pass before the milestone, like the consent question); else at the milestone.
    std::function<bool()> pictureWhen = nullptr;
};

}  // namespace content
