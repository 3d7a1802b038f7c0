#include "content/world/CityPedestrians.h"

#include <cmath>
#include <memory>

#include "content/traffic/CityTraffic.h"
#include "content/world/CrowdMurmur.h"
#include "content/world/CrowdSounds.h"
#include "content/world/GameLayers.h"
#include "content/world/Pedestrian.h"
#include "content/world/SceneParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SlicedBuild.h"
#include "engine/core/Str.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/combat/DamageManager.h"
#include "game/vehicles/AICharacterControl.h"

namespace content {

using namespace bm;
using namespace bm::traffic;

namespace {
// How far from a point of the ring a sidewalk may be and still take it.
constexpr float kSidewalkReach = 6.f;
}  // namespace

CityPedestrians::CityPedestrians() {
    count = TrafficCount::Humans;
    minDistance = 45.f;
    maxDistance = 120.f;
    startMinDistance = 12.f;
    clearance = 0.6f;
    clearanceHeight = 1.f;
    // The slabs he stands on and the walls beside him are no obstacle.
    blockers = ~((1 << layers::Ground) | (1 << layers::Crawlable) | (1 << layers::Pickup));
}

void CityPedestrians::buildTemplates(Scene& scene) {
    for (int i = 0; i < kOutfits; ++i) {
        SlicedBuild::yield();
        templates_.emplace_back(&pedestrianTemplate(scene, i));
    }
}

bool CityPedestrians::pickPlace(Vec3 around, float nearest, float farthest, Rng& /*shared*/,
                                SpawnPlace& place) {
    // The crowd draws from a stream of its own, so the people leave what the rest of the game
    // draws (the cars' places among it) as it would be without them.
    Rng& rng = rng_;
    const float angle = rng.range(0.f, 2.f * kPi);
    const float distance = rng.range(nearest, farthest);
    const Vec3 point = around + Vec3(std::sin(angle), 0.f, std::cos(angle)) * distance;
    NavMeshHit hit;
    if (!NavMesh::samplePosition(point, hit, kSidewalkReach, AICharacterControl::kTargetAreaMask))
        return false;
    Vec3 to = hit.position - around;
    to.y = 0.f;
    const float d = Vector3::magnitude(to);
    if (d < nearest || d > farthest) return false;
    place.position = hit.position;
    place.rotation = Quaternion::euler(0.f, rng.range(0.f, 360.f), 0.f);
    return true;
}

GameObject& CityPedestrians::create() {
    if (templates_.empty()) buildTemplates(SceneManager::active());
    const GameObject* original = templates_[static_cast<size_t>(made_++) % templates_.size()].get();
    GameObject& person = instantiate(*original);
    person.setName(str("Pedestrian_", made_));
    return person;
}

void CityPedestrians::prepare(GameObject& root, const SpawnPlace& place) {
    root.transform().setPositionAndRotation(place.position, place.rotation);
    if (auto* agent = root.getComponent<NavMeshAgent>()) agent->isStopped = false;
}

bool CityPedestrians::reusable(const GameObject& root) const {
    // Knocked down (his walker is gone) or killed: not sent out again.
    const auto* health = root.getComponent<DamageManager>();
    return root.getComponent<AICharacterControl>() && health && !health->nowapawn;
}

void addCityPedestrians(Scene& scene, TrafficController& controller) {
    auto people = std::make_unique<CityPedestrians>();
    people->density = trafficDensity(TrafficCount::Humans);
    people->buildTemplates(scene);
    controller.addKind(std::move(people));
    // Their murmur, as loud as the crowd round the listener.
    GameObject& murmur = parts::object(scene, "CrowdMurmur");
    auto& source = murmur.addComponent<AudioSource>();
    source.clip = crowdMurmur();
    source.loop = true;
    source.playOnAwake = false;
    source.volume = 0.f;
    murmur.addComponent<CrowdMurmur>();
}

}  // namespace content
