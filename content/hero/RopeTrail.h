#pragma once
// A streak of light behind the hero's rope hand while the rope is out (the swing and the zip):
// the arc he travels stays on screen for a moment after he has passed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace bm {
class GameObject;
class TrailRenderer;
}  // namespace bm

namespace content {

class RopeTrail : public bm::Behaviour {
public:
    bm::Ref<bm::TrailRenderer> trail;  // on the rope hand
    bm::Ref<bm::GameObject> rope;      // active while the rope is out

    void lateUpdate() override;
};

// The trail on the hero's rope hand (the character's RefRopeOrigin), following his rope.
RopeTrail& addRopeTrail(bm::GameObject& hero);

}  // namespace content
