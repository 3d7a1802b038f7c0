#pragma once
// The fight's shared references (the group, the hero's input and combat, what counts as an
// enemy, the input direction, the current target, the camera), kept on one object of the
// fight scene for the components that need them. It has no behaviour of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace bm {
class Camera;
}
class CombatScript;
class EnemyManager;
class EnemyScript;
class ThirdPersonUserControl;

class EnemyDetection : public bm::Behaviour {
public:
    bm::Ref<EnemyManager> enemyManager;
    bm::Ref<ThirdPersonUserControl> input;
    bm::Ref<CombatScript> playerCombat;
    bm::LayerMask layerMask;
    bm::Vec3 inputDirection{0.f};
    bm::Ref<EnemyScript> currentTarget;
    bm::Ref<bm::Camera> cam;
};
