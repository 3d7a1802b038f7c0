#pragma once
// One street enemy of a fight. For now only its death is here, as its health component calls
// it: the enemy stops (sequences, character controller), plays its "Death" trigger and one of
// its death sounds. Still missing: circling, winding up, punching, reacting to the hero's
// blows and counters, the shooter variant and its place in the enemy group; they come with
// the fight.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

class EnemyScript : public bm::Behaviour {
public:
    // Hit and death sounds; one is picked at random each time. A police officer's list has at
    // least two: its health component plays the second when the officer's car is destroyed.
    std::vector<bm::ClipRef> deathSoundClips;
    bool shooterdead = false;   // set on death; stops firing
    bool chaseshooter = false;  // not a member of an enemy group

    void Death();

    // A random clip of deathSoundClips on the enemy's audio source (none: nothing plays).
    void playDeathSound();
};
