#include "game/combat/EnemyScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"

using namespace bm;

void EnemyScript::Death() {
    shooterdead = true;
    stopAllSequences();
    if (auto* controller = getComponent<CharacterController>()) controller->setEnabled(false);
    if (auto* animator = getComponent<Animator>()) animator->setTrigger("Death");
    playDeathSound();
}

void EnemyScript::playDeathSound() {
    auto* source = getComponent<AudioSource>();
    if (!source || deathSoundClips.empty()) return;
    const int pick = Random::range(0, static_cast<int>(deathSoundClips.size()));
    if (deathSoundClips[static_cast<size_t>(pick)])
        source->playOneShot(deathSoundClips[static_cast<size_t>(pick)]);
}
