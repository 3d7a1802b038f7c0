/*
 * Both public builders create an object, one live in the scene and one as a template, and hand it
 * to assemble(), which adds the components and the look. The variant reaches the clothes and the
 * height through mix(), with its own salt for each choice, so no random state is kept. The order
 * in assemble() matters: dress() and the walker's root look bones up by name, so the mannequin has
 * to be built before them. Clothing materials come from one list that all pedestrians share.
 */
#include "content/world/Pedestrian.h"

#include <array>
#include <string>

#include "content/combat/HitFlash.h"
#include "content/hero/HeroBuilder.h"
#include "content/hero/HeroRig.h"
#include "content/hero/MannequinSkin.h"
#include "content/hero/Ragdoll.h"
#include "content/world/CityNavigation.h"
#include "content/world/CrowdSounds.h"
#include "content/world/GameLayers.h"
#include "content/world/PedestrianAnimator.h"
#include "content/world/SceneParts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/DamageManager.h"
#include "game/vehicles/AICharacterControl.h"
#include "game/vehicles/ThirdPersonCharacter1.h"
#include "game/world/DestroyGameObject.h"

namespace content {

using namespace bm;
namespace B = HeroBones;

namespace {

// clang-format off
const std::array<Vec4, 8> kTops = {
    Vec4(0.85f, 0.85f, 0.82f, 1.f), Vec4(0.20f, 0.35f, 0.65f, 1.f), Vec4(0.80f, 0.62f, 0.20f, 1.f),
    Vec4(0.30f, 0.55f, 0.35f, 1.f), Vec4(0.62f, 0.25f, 0.45f, 1.f), Vec4(0.15f, 0.15f, 0.17f, 1.f),
    Vec4(0.90f, 0.45f, 0.35f, 1.f), Vec4(0.45f, 0.65f, 0.78f, 1.f)};
const std::array<Vec4, 5> kTrousers = {
    Vec4(0.16f, 0.20f, 0.35f, 1.f), Vec4(0.12f, 0.12f, 0.13f, 1.f), Vec4(0.52f, 0.45f, 0.34f, 1.f),
    Vec4(0.35f, 0.36f, 0.38f, 1.f), Vec4(0.28f, 0.22f, 0.16f, 1.f)};
const std::array<Vec4, 4> kSkins = {
    Vec4(0.95f, 0.78f, 0.65f, 1.f), Vec4(0.80f, 0.60f, 0.45f, 1.f), Vec4(0.56f, 0.40f, 0.28f, 1.f),
    Vec4(0.36f, 0.25f, 0.18f, 1.f)};
constexpr float kFootClearance = 0.05f;  // m between the capsule and the ground
// Scale factors on the hero's size, not metres.
const std::array<float, 5> kHeights = {0.9f, 0.95f, 1.f, 1.04f, 1.08f};
// clang-format on

// Materials are shared between everyone wearing the same colour: the renderer batches them.
std::shared_ptr<Material> shared(const Vec4& colour) {
    // The list lives as long as the program, and everyone in the same colour holds the same
    // material, so changing one in place recolours them all. An exact match is enough because the
    // colours come straight from the palettes above, which also caps the list at 17 entries.
    static std::vector<std::pair<Vec4, std::shared_ptr<Material>>> made;
    for (const auto& [c, m] : made)
        if (c == colour) return m;
    made.emplace_back(colour, parts::lit(colour));
    return made.back().second;
}

// The value is unsigned, so the remainder is a valid index for any input. The result refers into
// the table itself, so the table must outlive it.
template <size_t N>
const Vec4& pick(const std::array<Vec4, N>& from, unsigned value) {
    return from[value % N];
}

// The same variant always mixes the same person; nearby variants differ in every part.
unsigned mix(int variant, unsigned salt) {
    // Unsigned arithmetic wraps by definition, so negative variants work too. For variant 0 and
    // salt 1, h is 40503, the shift and xor make it 40502, and the product wraps to 3333564186.
    // Shifted right by 8 that is 13021735, and its remainder by 8 picks kTops[7].
    unsigned h = static_cast<unsigned>(variant) * 2654435761u + salt * 40503u;
    h ^= h >> 15;
    return h * 2246822519u;
}

void dress(GameObject& person, int variant) {
    // The low bits of a product are the least mixed (the lowest one merely copies the lowest bit
    // of h), so the shift drops eight of them before the remainder is taken.
    const auto top = shared(pick(kTops, mix(variant, 1) >> 8));
    const auto trousers = shared(pick(kTrousers, mix(variant, 2) >> 8));
    const auto skin = shared(pick(kSkins, mix(variant, 3) >> 8));
    const std::pair<std::string_view, const std::shared_ptr<Material>*> wear[] = {
        {B::Hips, &trousers},
        {B::Spine, &top},
        {B::Head, &skin},
        {B::LeftUpperArm, &top},
        {B::RightUpperArm, &top},
        {B::LeftLowerArm, &skin},
        {B::RightLowerArm, &skin},
        {B::LeftUpperLeg, &trousers},
        {B::RightUpperLeg, &trousers},
        {B::LeftLowerLeg, &trousers},
        {B::RightLowerLeg, &trousers}};
    // The meshes hang on direct children of a bone, not on the bone itself. A bone that isn't
    // found is skipped, and so is a child without a renderer.
    for (const auto& [bone, material] : wear)
        if (Transform* b = findHeroBone(person, bone))
            for (Transform* child : b->children())
                if (auto* r = child->gameObject().getComponent<MeshRenderer>()) r->setMaterial(*material);
}

GameObject& assemble(GameObject& person, int variant) {
    person.setTag("Human");
    layers::defineGameLayers();
    // These rules hold for pairs of layers, not for this one object, so they apply to every
    // pedestrian at once.
    Physics::ignoreLayerCollision(layers::Pedestrian, layers::Ground);
    Physics::ignoreLayerCollision(layers::Pedestrian, layers::Crawlable);
    person.setLayer(layers::Pedestrian);
    const float height = kHeights[(mix(variant, 4) >> 8) % kHeights.size()];
    person.transform().setLocalScale(Vec3(height));

    // The agent holds him on the mesh: without gravity and with the capsule's foot a little
    // off the ground the body rests there, touching nothing and never moving the agent.
    auto& body = person.addComponent<Rigidbody>();
    body.setMass(70.f);
    body.setUseGravity(false);
    auto& capsule = person.addComponent<CapsuleCollider>();
    // Height and centre belong together: the capsule runs from kFootClearance up to kHeroHeight.
    // With a hero of 1.8 m it is 1.75 m tall around 0.925 m, so it spans 0.05 to 1.8. Changing one
    // without the other moves the foot.
    capsule.setHeight(kHeroHeight - kFootClearance);
    capsule.setRadius(kHeroRadius);
    capsule.setCenter({0.f, (kHeroHeight + kFootClearance) * 0.5f, 0.f});
    auto& source = person.addComponent<AudioSource>();
    source.playOnAwake = false;

    buildHeroMannequin(person);
    dress(person, variant);
    skinMannequin(person);
    auto& animator = person.addComponent<Animator>();
    animator.setController(pedestrianAnimator());

    auto& agent = person.addComponent<NavMeshAgent>();
    agent.speed = kPedestrianWalkSpeed;
    agent.acceleration = 4.f;
    agent.angularSpeed = 240.f;
    // 5 cm wider than the capsule, so at full scale two agents keeping their radii apart leave 10
    // cm between the bodies.
    agent.radius = kHeroRadius + 0.05f;
    agent.height = kHeroHeight;
    agent.stoppingDistance = 0.8f;
    agent.obstacleAvoidance = ObstacleAvoidance::Low;
    agent.areaMask = kPedestrianAreaMask;

    auto& walkerBody = person.addComponent<ThirdPersonCharacter1>();
    walkerBody.m_StepInterval = 5.f;
    // The agent holds him on the mesh's detail surface, which may lie a little above the slab.
    walkerBody.m_GroundCheckDistance = 0.3f;
    auto& walker = person.addComponent<AICharacterControl>();
    walker.agent = &agent;
    walker.character = &walkerBody;
    walker.playerRoot = findHeroBone(person, B::Hips);
    // The ragdoll is made only when this is called. The function captures nothing and works on the
    // object passed in, so it isn't tied to the person built here.
    walker.makeRagdoll = [](GameObject& self) { addMannequinRagdoll(self); };
    // Two voices each: the knock-down picks either, a death by a blow the second.
    walker.deathSoundClips = {pedestrianCry(variant), pedestrianCry(variant + 1)};

    auto& health = person.addComponent<DamageManager>();
    person.addComponent<HitFlash>();
    health.HP = kPedestrianHealth;
    auto& cleanUp = person.addComponent<DestroyGameObject>();
    cleanUp.human = true;
    cleanUp.myRoot = &person;
    return person;
}

}  // namespace

// The position is set before assemble() adds the agent and the body, so they join an object that
// already stands in its place.
GameObject& buildPedestrian(Scene& scene, Vec3 position, int variant) {
    GameObject& person = scene.createGameObject("Pedestrian" + std::to_string(variant));
    person.transform().setPosition(position);
    return assemble(person, variant);
}

GameObject& pedestrianTemplate(Scene& scene, int variant) {
    return assemble(scene.createTemplate("Pedestrian" + std::to_string(variant)), variant);
}

}  // namespace content
