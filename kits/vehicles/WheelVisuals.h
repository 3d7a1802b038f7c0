#pragma once
// WheelVisuals: the drawn wheels of a vehicle follow its RaycastVehicle's wheels every frame,
// spinning with the road and turning with the steering. Each entry names the wheel object and
// the index of the wheel ray it shows (a bike shows one of each pair of close rays; a tank's
// road wheels may be fewer than its rays).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bm::vehicles {

class WheelVisuals : public Behaviour {
public:
    struct Entry {
        Ref<Transform> wheel;
        int index = 0;
        // Between the pair's ray and the drawn wheel (a bike's wheel sits between its rays).
        Vec3 offset{0.f};  // chassis-local
    };
    std::vector<Entry> wheels;

    void lateUpdate() override;
};

}  // namespace bm::vehicles
