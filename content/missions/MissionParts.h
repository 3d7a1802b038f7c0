#pragma once
// The pieces the nine mission objects are made of: destination volumes with the marker a
// player looks for, the citizens who ride, order pizza or are held hostage, a gang standing
// round a place, the mission's intro canvas and the small screens it shows along the way.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class Korvath_LevelManager;
class EnemyManager;

namespace content::missionparts {

// A destination: a trigger volume tagged `tag` with a ring and a beam of light, inactive until
// its leg starts. `withDest` adds the Trigger_Dest reading it.
bm::GameObject& destination(bm::Scene& scene, bm::Transform& parent, const std::string& name,
                            const std::string& tag, bm::Vec3 at, bm::Vec3 size, bool withDest);

// A citizen: the mannequin in plain clothes with an animator that knows the passenger's states
// ("Idle", "GetCar", "Out_Car", "pizzaStand", "HumanoidRun"). `withPizza` gives her hands
// (her first child) a pizza box (their first child), hidden until it is handed over.
bm::GameObject& citizen(bm::Scene& scene, bm::Transform& parent, const std::string& name, bm::Vec3 at,
                        bm::Vec4 shirt, bool withPizza = false);

// A gang of `count` round `centre` under `parent`, `shooters` of them gunmen standing behind.
EnemyManager& gang(bm::Scene& scene, bm::Transform& parent, const std::string& name, bm::Vec3 centre,
                   int count, int shooters);

// The intro canvas: headline typed out, the briefing and START, which starts the first leg
// (and, for a mission with a car, puts the hero in it).
bm::GameObject& introCanvas(bm::Scene& scene, bm::Transform& parent, Korvath_LevelManager& level,
                            const std::string& headline, const std::string& briefing, bool withCar);

// A banner across the screen, inactive until the mission shows it.
bm::GameObject& banner(bm::Scene& scene, bm::Transform& parent, const std::string& name,
                       const std::string& text);

}  // namespace content::missionparts
