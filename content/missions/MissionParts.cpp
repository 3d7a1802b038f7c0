/*
 * Builds the pieces a mission is assembled from, each hung under a parent the caller passes in.
 * Volumes and citizens are parented first and then given a position, so `at` is read in city
 * coordinates, while a gang is built at its places and moved under the parent afterwards.
 * Destinations and banners are handed back switched off; the intro canvas is left on, with its
 * START button wired to the level manager. The marker meshes and the citizens' animator are made
 * once and shared by later calls.
 */
#include "content/missions/MissionParts.h"

#include <algorithm>
#include <cmath>

#include "content/combat/StreetEnemy.h"
#include "content/hero/HeroBuilder.h"
#include "content/hero/HeroClips.h"
#include "content/hero/HeroRig.h"
#include "content/hero/MannequinSkin.h"
#include "content/missions/IntroShownOnce.h"
#include "content/ui/UiKit.h"
#include "content/weapons/ShooterEnemy.h"
#include "content/world/GameLayers.h"
#include "content/world/SceneParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/EnemyScript.h"
#include "game/vehicles/Korvath_LevelManager.h"
#include "game/world/Objective_Games.h"
#include "game/world/Trigger_Dest.h"

namespace content::missionparts {

using namespace bm;

namespace {

const Vec4 kMarker{0.2f, 0.85f, 1.f, 1.f};
const Vec4 kTrousers{0.2f, 0.22f, 0.3f, 1.f};
const Vec4 kFace{0.8f, 0.62f, 0.5f, 1.f};

// The function-local static builds the controller on the first call and gives the same one to
// later citizens. It is const because a change to it would show on all of them.
std::shared_ptr<const AnimatorController> citizenAnimator() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        const HeroClips clips = makeHeroClips();
        auto c = std::make_shared<AnimatorController>("Citizen");
        const auto still = [&](const char* hero, const char* name) {
            // Works on a copy, so that the edits below do not reach the hero's clip.
            auto clip = std::make_shared<AnimationClip>(*clips.at(hero));
            clip->name = name;
            // Without root curve and velocity the clip plays on the spot, and without events
            // nothing meant for the hero fires on a citizen.
            clip->rootCurve.clear();
            clip->rootVelocity = nullptr;
            clip->events.clear();
            return clip;
        };
        c->addState("Idle", still("Crouching", "Idle"));
        // GetCar, Out_Car and HumanoidRun share the Grounded clip but stay separate states, so
        // each name can be asked for.
        c->addState("GetCar", still("Grounded", "GetCar"));
        c->addState("Out_Car", still("Grounded", "Out_Car"));
        c->addState("pizzaStand", still("Phone", "pizzaStand"));
        c->addState("HumanoidRun", still("Grounded", "HumanoidRun"));
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return shared;
}

}  // namespace

GameObject& destination(Scene& scene, Transform& parent, const std::string& name, const std::string& tag,
                        Vec3 at, Vec3 size, bool withDest) {
    GameObject& volume = parts::object(scene, name, {});
    volume.transform().setParent(&parent, false);
    volume.transform().setPosition(at);
    volume.setTag(tag);
    volume.setLayer(layers::Pickup);
    // Raised by half its height, the box stands on `at`: a height of 4 reaches from 0 to 4 above
    // that point instead of from -2 to 2.
    parts::box(volume, size, Vec3(0.f, size.y * 0.5f, 0.f), true);
    if (withDest) volume.addComponent<Trigger_Dest>();
    static const auto ring = MeshShapes::cylinder(1.f, 0.05f, 32);
    static const auto beam = MeshShapes::cylinder(0.35f, 14.f, 12);
    auto glow = parts::unlit({kMarker.x, kMarker.y, kMarker.z, 0.4f});
    glow->blend = BlendMode::Additive;
    // The ring mesh has radius 1, so this scale is its radius in metres. Taking the shorter side
    // keeps the ring inside the volume: 9 by 9 gives 4.5, 4 by 4 gives 2.
    const float radius = 0.5f * std::fmin(size.x, size.z);
    parts::meshObject(scene, "Ring", ring, parts::unlit(kMarker),
                      {Vec3(0.f, 0.05f, 0.f), Vec3(0.f), Vec3(radius, 1.f, radius)}, false,
                      &volume.transform());
    // 7 is half the beam's height of 14, which puts its foot on the ground.
    parts::meshObject(scene, "Beam", beam, glow, {Vec3(0.f, 7.f, 0.f)}, false, &volume.transform());
    volume.setActive(false);
    return volume;
}

GameObject& citizen(Scene& scene, Transform& parent, const std::string& name, Vec3 at, Vec4 shirt,
                    bool withPizza) {
    GameObject& person = scene.createGameObject(name);
    person.transform().setParent(&parent, false);
    person.transform().setPosition(at);
    if (withPizza) {
        // The hands are made before the mannequin so that they become the first child; anything
        // buildHeroMannequin adds comes after them.
        GameObject& hands = parts::object(scene, "Hands", {Vec3(0.f, 1.1f, 0.35f)}, &person.transform());
        static const auto box = MeshShapes::box(Vec3(0.45f, 0.06f, 0.45f));
        parts::meshObject(scene, "Pizza", box, parts::lit({0.9f, 0.75f, 0.45f, 1.f}), {}, false,
                          &hands.transform())
            .gameObject()
            .setActive(false);
    }
    buildHeroMannequin(person);
    SkinnedMeshRenderer& skin = skinMannequin(person);
    // The order is trousers, shirt, face; only the shirt differs from one citizen to the next.
    skin.materials = {parts::lit(kTrousers), parts::lit(shirt), parts::lit(kFace)};
    auto& animator = person.addComponent<Animator>();
    animator.applyRootMotion = false;
    animator.setController(citizenAnimator());
    return person;
}

EnemyManager& gang(Scene& scene, Transform& parent, const std::string& name, Vec3 centre, int count,
                   int shooters) {
    // `count` includes the shooters: 4 with 2 shooters puts two fighters on the 4 m ring and two
    // gunmen on the 9 m one. The lower bound of 1 means that a gang made up wholly of shooters
    // still gets one fighter.
    EnemyManager& group =
        addStreetGang(scene, name.c_str(), centre, ringAround(centre, 4.f, std::max(count - shooters, 1)));
    // The gunmen keep a few steps behind the others.
    const std::vector<Vec3> back = ringAround(centre, 9.f, std::max(shooters, 1));
    // Numbering starts at `count`, past the numbers of the ring's members. With no shooters the
    // back ring still holds one place, which the loop leaves unused.
    for (int i = 0; i < shooters; ++i) addGangShooter(scene, group, back[static_cast<size_t>(i)], count + i);
    group.transform().setParent(&parent, true);
    // Runs after the gunmen are added, so entries they bring are moved too. Every entry must have
    // its enemyScript set, as it is used without a test.
    for (EnemyStruct& entry : group.allEnemies)
        entry.enemyScript->transform().setParent(&group.transform(), true);
    return group;
}

GameObject& introCanvas(Scene& scene, Transform& parent, Korvath_LevelManager& level,
                        const std::string& headline, const std::string& briefing, bool withCar) {
    GameObject& canvas = ui::canvas(scene, "missioncanvas", 15);
    canvas.transform().setParent(&parent, false);
    GameObject& frame =
        ui::image(canvas, "Frame", {{0.5f, 0.5f}, {0.f, 20.f}, {820.f, 380.f}}, ui::kPanel).gameObject();
    // The label starts empty because the typing component below holds the words.
    Text& head = ui::label(frame, "Headline", "", 46, {{0.5f, 1.f}, {0.f, -60.f}, {780.f, 70.f}},
                           TextAnchor::MiddleCenter, ui::kAccent);
    auto& typed = head.gameObject().addComponent<Objective_Games>();
    typed.fullText = headline;
    typed.delay = 0.04f;
    ui::label(frame, "Briefing", briefing, 28, {{0.5f, 0.5f}, {0.f, 10.f}, {760.f, 140.f}});
    Button& go = ui::button(frame, "Mission_Start", "START", {{0.5f, 0.f}, {0.f, 60.f}, {220.f, 70.f}}, {});
    go.onClick.addListener(level, &Korvath_LevelManager::Mission_Start);
    // Only for missions that have a car: START then calls pick_car as well as Mission_Start.
    if (withCar) go.onClick.addListener(level, &Korvath_LevelManager::pick_car);
    // The component sits on the canvas, not the frame, because it is the canvas that is shown
    // again and the frame that must then stay hidden.
    canvas.addComponent<IntroShownOnce>().intro = &frame;
    return canvas;
}

GameObject& banner(Scene& scene, Transform& parent, const std::string& name, const std::string& text) {
    GameObject& canvas = ui::canvas(scene, name, 14);
    canvas.transform().setParent(&parent, false);
    GameObject& band =
        ui::image(canvas, "Band", {{0.5f, 0.62f}, {0.f, 0.f}, {900.f, 90.f}}, ui::kPanel).gameObject();
    auto& typed = ui::label(band, "Text", "", 44, {{0.5f, 0.5f}, {0.f, 0.f}, {880.f, 80.f}},
                            TextAnchor::MiddleCenter, ui::kAccent)
                      .gameObject()
                      .addComponent<Objective_Games>();
    typed.fullText = text;
    typed.delay = 0.03f;
    canvas.setActive(false);
    return canvas;
}

}  // namespace content::missionparts
