#pragma once
// Keeps fast bodies from ending a step deep inside static geometry. Bullet's discrete step
// moves a body its whole velocity × dt and then pushes it out over several steps; its own
// continuous collision only works for single convex shapes, and our bodies are compounds. A hero
// landing from a jump at 12 m/s (0.24 m a step) ended 0.2 m inside the floor, out of reach of
// the ground probe that starts 0.1 m above the feet. So after each step the shapes of bodies
// that moved far are swept along their motion against static and kinematic colliders; one that
// went further into something than the contact margin allows is put back just inside the
// contact; the contact of the next step then stops it, bounce included.
#include <vector>

#include "engine/physics/internal/BulletMath.h"

namespace bm::detail {

class WorldImpl;
struct BodyProxy;

class ContinuousCollision {
public:
    // Before the step: remembers where the bodies that may move far start.
    void before(WorldImpl& world, float dt);
    // After the step, before transforms are written back.
    void after(WorldImpl& world);

private:
    struct Start {
        BodyProxy* body;
        btTransform pose;
    };
    std::vector<Start> starts_;
};

}  // namespace bm::detail
