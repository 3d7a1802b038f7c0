#pragma once
// The murmur of the street: one looping source (on this object) as loud as the crowd round
// the listener is big. An empty street is silent, `fullCrowd` people or more within
// `hearing` metres are heard in full at `loudest`; the level glides there at `glide` per
// second rather than jumping as people come and go. Silent, the source stops (the mixer pays
// nothing for it); it starts again as people come near.
#include "engine/core/Behaviour.h"

namespace content {

class CrowdMurmur : public bm::Behaviour {
public:
    float hearing = 30.f;
    int fullCrowd = 12;
    float loudest = 0.45f;
    float glide = 0.3f;           // volume per second (real time: the street goes on under a pause)
    float countInterval = 0.25f;  // seconds between counts of the people near

    void update() override;

    // The level the crowd near the listener asks for, 0..loudest.
    float wanted() const { return wanted_; }

private:
    void count();

    float wanted_ = 0.f;
    float clock_ = 0.f;
};

}  // namespace content
