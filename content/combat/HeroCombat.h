#pragma once
// The hero's fighting kit: his CombatScript (attack hold 0.5 s, pain sounds, the "Bump"
// shake), the fight controls, the super kick's sphere volume at his right foot (closed until a
// kick or a blow with no enemy left opens it), the run hit volume ahead of him while he
// sprints, and the motion trail of his striking limb.
namespace content {

struct HeroParts;

void addHeroCombat(HeroParts& hero);

}  // namespace content
