#pragma once
// The shop's five guns on the hero's gun launcher: each with its shot (damage, speed, tracer),
// fire rate, scatter and model, and the shop's price, in a GunRack (game/weapons/GunRack.h).
namespace bm {
class GameObject;
class Scene;
}  // namespace bm
class GunRack;

namespace content {

// `gun` is the launcher object of the gun slot; `spark` the hit spark the shots leave.
GunRack& rackShopGuns(bm::Scene& scene, bm::GameObject& gun, bm::GameObject& spark);

}  // namespace content
