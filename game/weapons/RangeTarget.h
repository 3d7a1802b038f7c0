#pragma once
// A target of the shooting range: once its health is gone it pays its money reward to the
// game manager's coin count (once), bursts with its health component's effect and is taken
// away `clearDelay` seconds later, so the range's spawner sends the next one.
#include "engine/core/Behaviour.h"

class RangeTarget : public bm::Behaviour {
public:
    float clearDelay = 0.3f;

    void update() override;
    bool beaten() const { return beaten_; }

private:
    void clear();
    bool beaten_ = false;
    bool noManagerLogged_ = false;
};
