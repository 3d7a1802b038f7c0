#pragma once
// The police of the chase: the police car that chase cars drive (the vehicle models' police car
// with its light bar flashing and its siren on, on a body that drifts and leans) and the police
// shooter, the street enemy in uniform, that it drops onto the two seats beside its doors.
#include "content/vehicles/VehicleModels.h"
#include "engine/core/Math.h"

namespace bm {
class GameObject;
class Scene;
}  // namespace bm
class ECCCar_Miami;

namespace content {

// Templates, as a scene file would hold them. A police car without a shooter drives alone.
bm::GameObject& buildPoliceShooterTemplate(bm::Scene& scene);
bm::GameObject& buildPoliceCarTemplate(bm::Scene& scene, bm::GameObject* shooter, bm::GameObject* explosion);

// Makes `car` (an empty object or template) a chase car with the body of `model`: a kinematic
// body, a box reaching down to the feelers, the drifting "Base" over the leaning chassis, the
// wheels, the feelers tuned for these streets, standing on the ground layer.
ECCCar_Miami& dressChaseCar(bm::Scene& scene, bm::GameObject& car, VehicleModel model, bm::Vec4 paint);

}  // namespace content
