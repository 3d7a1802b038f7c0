#pragma once
// What the monkey (a headless run with random input) watches for in every scene with a hero:
// the hero fallen below the world or wandered out of it.
namespace content {

// Registers the watch with the monkey; once per process is enough, more is harmless.
void watchHeroInsideWorld();

// Whether the active hero stands more than 20 m below the lowest ground or more than 1.5 km
// from the middle of the world (no hero: false).
bool heroOutsideWorld();

}  // namespace content
