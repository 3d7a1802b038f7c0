#pragma once
// The heavy punch's impact: a ring of pale sparks thrown out low round the hero where he
// stands, gone by itself a second later. A template; the hero's animation events copy it.
namespace bm {
class GameObject;
class Scene;
}  // namespace bm

namespace content {

bm::GameObject& heroPunchBurstTemplate(bm::Scene& scene);

}  // namespace content
