#pragma once
// The police of the chase: the police car that chase cars drive (the vehicle models' police car
// with its light bar flashing and its siren on, on a body that drifts and leans) and the police
// shooter, the street enemy in uniform, that it drops onto the two seats beside its doors.
namespace bm {
class GameObject;
class Scene;
}  // namespace bm

namespace content {

// Templates, as a scene file would hold them.
bm::GameObject& buildPoliceShooterTemplate(bm::Scene& scene);
bm::GameObject& buildPoliceCarTemplate(bm::Scene& scene, bm::GameObject& shooter, bm::GameObject* explosion);

}  // namespace content
