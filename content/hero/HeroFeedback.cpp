/*
 * Gives the hero landing dust, a rope trail and a hit flash that uses the "Bump" shake.
 */
#include "content/hero/HeroFeedback.h"

#include "content/combat/HitFlash.h"
#include "content/hero/LandingDust.h"
#include "content/hero/RopeTrail.h"
#include "engine/core/GameObject.h"

namespace content {

void addHeroFeedback(bm::GameObject& hero) {
    addLandingDust(hero);
    addRopeTrail(hero);
    hero.addComponent<HitFlash>().shakePreset = "Bump";
}

}  // namespace content
