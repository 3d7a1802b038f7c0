#pragma once
// The flash and sparks of a vehicle blowing up, as a template for a health component's
// `Effect`: pooled where the scene has a pool, gone after 1.5 s.
namespace bm {
class GameObject;
class Scene;
}  // namespace bm

namespace content {

bm::GameObject& vehicleExplosionTemplate(bm::Scene& scene);

}  // namespace content
