#pragma once
// The game's physics and render layers, named in this one place. Scenes call
// defineGameLayers() before they put objects on them; calling it again changes nothing.
namespace content::layers {

inline constexpr int Ground = 8;
inline constexpr int Crawlable = 9;  // buildings: the hero can attach to and crawl on them
inline constexpr int Player = 10;
inline constexpr int Vehicle = 11;
inline constexpr int Pickup = 12;   // mission starts, coins, health packs, reward pickups
inline constexpr int Ragdoll = 13;  // the bones of ragdolls: they meet the world, not each other
// Live pedestrians: their agents hold them on the ground, so they meet only what moves (the
// hero, vehicles, each other), never the ground or the buildings.
inline constexpr int Pedestrian = 14;
// The maps' plane and markers, far under the city: only the map cameras draw this layer.
inline constexpr int Map = 15;

void defineGameLayers();

}  // namespace content::layers
