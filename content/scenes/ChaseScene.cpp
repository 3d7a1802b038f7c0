#include "content/scenes/ChaseScene.h"

#include <memory>

#include "content/chase/PoliceCar.h"
#include "content/ui/LoadingScreen.h"
#include "content/ui/UiKit.h"
#include "content/world/Explosion.h"
#include "content/world/GameLayers.h"
#include "content/world/SceneParts.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/PauseHold.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "game/chase/ChaseCopSpawner.h"
#include "game/chase/ECCCar_Miami.h"
#include "game/chase/ECCGameController_Miami.h"
#include "game/core/SceneNames.h"

namespace content {

using namespace bm;

namespace {

constexpr float kPlain = 600.f;  // m across; it moves with the car, so its edge is never reached
constexpr float kTile = 5.f;     // m of asphalt per texture tile
constexpr float kPlayerSpeed = 14.f;
constexpr float kCopSpeed = 12.f;  // plus up to 4 at random, and more as the chase heats up

// Asphalt with a faint grid of lane paint, so the speed shows as the plain scrolls.
std::shared_ptr<Texture> asphalt() {
    constexpr int n = 32;
    auto t = std::make_shared<Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool paint = x == 0 || y == 0;
            const float grain = ((x * 7 + y * 13) % 5) * 0.01f;
            t->setPixel(x, y,
                        paint ? Vec4(0.55f, 0.55f, 0.5f, 1.f) : Vec4(0.2f + grain, 0.2f + grain, 0.22f, 1.f));
        }
    t->touch();
    t->name = "ChaseAsphalt";
    return t;
}

}  // namespace

void buildChaseScene(Scene& scene) {
    layers::defineGameLayers();
    RenderSettings& look = RenderSettings::current();
    look.fog = true;
    look.fogStartDistance = 80.f;
    look.fogEndDistance = 220.f;

    GameObject& sun = scene.createGameObject("Sun");
    sun.transform().setEulerAngles({55.f, -35.f, 0.f});
    sun.addComponent<Light>();

    // The plain: the ground the cars stand on and the texture that scrolls under them.
    auto ground = parts::lit(Vec4(1.f));
    ground->setMainTexture(asphalt());
    ground->setTextureScale("_MainTex", Vec2(kPlain / kTile));
    MeshRenderer& plain =
        parts::meshObject(scene, "Ground", MeshShapes::plane(Vec2(kPlain)), ground, {}, false);
    plain.gameObject().setLayer(layers::Ground);
    parts::box(plain.gameObject(), Vec3(kPlain, 1.f, kPlain), Vec3(0.f, -0.5f, 0.f));

    GameObject& managerObject = scene.createGameObject("ECCGameController_Miami");
    auto& game = managerObject.addComponent<ECCGameController_Miami>();

    // The player's car, with a trail of exhaust light behind it.
    GameObject& player = scene.createGameObject("PlayerCar");
    ECCCar_Miami& car = dressChaseCar(scene, player, VehicleModel::SportsCar, {0.85f, 0.1f, 0.12f, 1.f});
    car.speed = kPlayerSpeed;
    car.speedVariation = 0.f;
    car.groundObject = &plain.transform();
    GameObject& trail = parts::object(scene, "Trail", {Vec3(0.f, 0.5f, -2.3f)}, &player.transform());
    auto& ribbon = trail.addComponent<TrailRenderer>();
    ribbon.time = 0.6f;
    ribbon.startWidth = 0.6f;
    ribbon.materials = {parts::unlit({1.f, 0.5f, 0.2f, 0.6f})};
    trail.setActive(false);
    car.trail = &trail;
    game.playerObject = &car;
    game.groundObject = &plain.transform();
    // The plain moves with the car: its texture slides back by as much, so the asphalt stays put.
    game.groundTextureSpeed = 1.f / kTile;

    // The camera hangs behind and above the car and swings round after it.
    GameObject& holder = scene.createGameObject("CameraHolder");
    // High enough to see the police closing in from the sides and behind.
    GameObject& eye = parts::object(scene, "Main Camera", {Vec3(0.f, 34.f, -12.f)}, &holder.transform());
    eye.setTag("MainCamera");
    eye.transform().lookAt(Vec3(0.f, 0.f, 2.f));
    eye.addComponent<Camera>().farClipPlane = 400.f;
    eye.addComponent<AudioListener>();
    game.cameraHolder = &holder.transform();
    game.cameraRotate = 3.f;

    // The police: chase cars that go for the car itself.
    GameObject& cop = buildPoliceCarTemplate(scene, nullptr, &vehicleExplosionTemplate(scene));
    auto* copCar = cop.getComponent<ECCCar_Miami>();
    copCar->MinimumDist = 0.f;
    copCar->ShooterspawnDist = 0.f;
    copCar->speed = kCopSpeed;
    copCar->speedVariation = 4.f;
    copCar->chaseAngleRange = {0.f, 5.f};  // they home in: out here there is nothing to hide behind
    auto& spawner = managerObject.addComponent<ChaseCopSpawner>();
    spawner.copTemplate = &cop;
    spawner.controller = &game;
    spawner.distance = 60.f;

    // The screens.
    GameObject& hud = ui::canvas(scene, "gameCanvas", 0);
    game.scoreText = &ui::label(hud, "scoreText", "$0", 56, {{0.5f, 1.f}, {0.f, -60.f}, {400.f, 80.f}},
                                TextAnchor::MiddleCenter, ui::kAccent);
    ui::label(hud, "Hint", "Steer: A / D, the stick, or hold the left or right of the screen", 20,
              {{0.5f, 0.f}, {0.f, 40.f}, {900.f, 40.f}}, TextAnchor::MiddleCenter, Vec4(1.f, 1.f, 1.f, 0.8f));
    Ref<ECCGameController_Miami> g = &game;
    ui::button(hud, "Pause", "II", {{1.f, 1.f}, {-60.f, -50.f}, {80.f, 80.f}}, [g] {
        if (g) g->Pause(true);
    });
    game.gameCanvas = &hud;

    GameObject& paused = ui::canvas(scene, "pauseCanvas", 5);
    paused.addComponent<PauseHold>();
    ui::fillImage(paused, "Shade", Vec4(0.f, 0.f, 0.f, 0.55f));
    ui::label(paused, "Title", "PAUSED", 60, {{0.5f, 0.5f}, {0.f, 120.f}, {600.f, 90.f}});
    ui::button(paused, "Unpause", "RESUME", {{0.5f, 0.5f}, {0.f, 0.f}, {320.f, 80.f}}, [g] {
        if (g) g->Unpause();
    });
    ui::button(
        paused, "MainMenu", "HOME", {{0.5f, 0.5f}, {0.f, -100.f}, {320.f, 80.f}},
        [g] {
            if (g) g->MainMenu();
        },
        ui::kPanel);
    game.pauseCanvas = &paused;

    GameObject& over = ui::canvas(scene, "gameOverCanvas", 6);
    ui::fillImage(over, "Shade", Vec4(0.f, 0.f, 0.f, 0.6f));
    GameObject& base = ui::node(over, "Base", {{0.5f, 0.5f}, {0.f, 0.f}, {800.f, 600.f}});
    ui::label(base, "Title", "BUSTED", 72, {{0.5f, 0.5f}, {0.f, 190.f}, {700.f, 100.f}},
              TextAnchor::MiddleCenter, Vec4(0.95f, 0.25f, 0.2f, 1.f));
    ui::label(base, "TextScore", "", 44, {{0.5f, 0.5f}, {0.f, 90.f}, {700.f, 60.f}});
    ui::label(base, "TextHighScore", "", 32, {{0.5f, 0.5f}, {0.f, 30.f}, {700.f, 50.f}},
              TextAnchor::MiddleCenter, ui::kAccent);
    ui::button(base, "Restart", "AGAIN", {{0.5f, 0.5f}, {-170.f, -90.f}, {300.f, 80.f}}, [g] {
        if (g) g->Restart();
    });
    ui::button(
        base, "Home", "HOME", {{0.5f, 0.5f}, {170.f, -90.f}, {300.f, 80.f}},
        [g] {
            if (g) g->MainMenu();
        },
        ui::kPanel);
    ui::label(base, "Keys", "Enter: again    Esc: home", 20, {{0.5f, 0.5f}, {0.f, -170.f}, {700.f, 40.f}},
              TextAnchor::MiddleCenter, Vec4(1.f, 1.f, 1.f, 0.7f));
    game.gameOverCanvas = &over;

    // Above every other screen: AGAIN and HOME leave through it, and the chase stands still
    // behind it (no catch, no score, no key acting twice while it fills).
    GameObject& loadingCanvas = ui::canvas(scene, "LoadingCanvas", 60);
    GameObject& loading =
        buildLoadingScreen(loadingCanvas, "loadingpanel", std::string(SceneNames::EndlessChase));
    loading.addComponent<PauseHold>();
    game.loadingScreen = &loading;

    GameObject& sound = scene.createGameObject("Sound");
    sound.setTag("Sound");
    sound.addComponent<AudioSource>().playOnAwake = false;
    game.soundSource = &sound;
    game.soundGameOver = SoundSynth::explosion();
}

}  // namespace content
