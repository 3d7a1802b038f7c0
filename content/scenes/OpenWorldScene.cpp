#include "content/scenes/OpenWorldScene.h"

#include "content/chase/PoliceChase.h"
#include "content/combat/FightTrigger.h"
#include "content/combat/StreetEnemy.h"
#include "content/missions/MissionTemplates.h"
#include "content/traffic/CityTraffic.h"
#include "content/ui/LoadingScreen.h"
#include "content/ui/RewardPanels.h"
#include "content/ui/UiKit.h"
#include "content/vehicles/DrivingUi.h"
#include "content/vehicles/ParkedVehicles.h"
#include "content/weapons/ShooterEnemy.h"
#include "content/world/CityBuilder.h"
#include "content/world/CityHero.h"
#include "content/world/CityNavigation.h"
#include "content/world/CityNight.h"
#include "content/world/CityPedestrians.h"
#include "content/world/DemoFlight.h"
#include "content/world/GameHud.h"
#include "content/world/GameLayers.h"
#include "content/world/OpenWorldUi.h"
#include "content/world/SceneParts.h"
#include "content/world/WorldPickups.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Settings.h"
#include "engine/core/SlicedBuild.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/render/Camera.h"
#include "game/ads/FirebaseHandler.h"
#include "game/combat/DamageManager.h"
#include "game/core/SceneNames.h"
#include "game/frontend/DemoGuide.h"
#include "game/vehicles/police_Activated.h"
#include "game/world/Korvath_MyGameManager.h"
#include "game/world/Trigger_Functions.h"

namespace content {

using namespace bm;

namespace {

constexpr int64_t kDefaultSeed = 20240611;
constexpr int kLevels = 40;
// The build ahead leaves the other cores to the splash, the menu and the rest of the machine.
constexpr int kPrebuildThreads = 2;

// The intro: a camera flying over the city, ended by DemoGuide after 7 s.
GameObject& demoTemplate(Scene& scene, const CityLayout& city) {
    GameObject& demo = scene.createTemplate("MyDemo");
    demo.transform().setPosition(Vec3(0.f, 120.f, 0.f));
    auto& camera = demo.addComponent<Camera>();
    camera.farClipPlane = 1200.f;
    demo.setTag("MainCamera");
    auto& flight = demo.addComponent<DemoFlight>();
    flight.centre = Vec3(0.f);
    flight.target = city.heroSpawn;
    flight.radius = city.halfExtent * 0.8f;
    flight.roofs = LayerMask(1 << layers::Crawlable);
    demo.addComponent<DemoGuide>();
    return demo;
}

}  // namespace

CityConfig openWorldCityConfig() {
    CityConfig config;
    // Seeds are whole numbers a double holds exactly.
    config.seed = static_cast<uint64_t>(Settings::getInteger("city.seed", kDefaultSeed, 0, int64_t{1} << 53));
    config.blocksX = config.blocksZ = static_cast<int>(Settings::getClampedInteger(
        "city.blocks", config.blocksX, CityConfig::kMinBlocks, CityConfig::kMaxBlocks));
    return config;
}

GameplayParts buildGameplay(Scene& scene, Korvath_MyGameManager& gm) {
    layers::defineGameLayers();
    GameplayParts out;
    out.city = generateCity(openWorldCityConfig());
    const CityLayout& city = out.city;
    buildDayNight(scene, buildCity(scene, city));
    SlicedBuild::yield();
    // The navigation mesh is built when the scene goes live, from the walkable city alone (or
    // taken from the build started ahead at the splash).
    auto& navigation = scene.createGameObject("Navigation").addComponent<NavMeshSource>();
    navigation.input = std::make_shared<const NavMeshInput>(cityNavInput(city));
    navigation.settings = cityNavSettings();
    SlicedBuild::yield();

    // The analytics front of this scene: the menu and the game manager send their events
    // through it (each scene that sends events has its own).
    scene.createGameObject("FirebaseHandler").addComponent<FirebaseHandler>();

    out.world = buildWorldPickups(scene, city);
    SlicedBuild::yield();
    out.hero = buildCityHero(scene, city.heroSpawn);
    SlicedBuild::yield();
    addPoliceChase(scene, *out.hero.hero->getComponent<police_Activated>(), city);
    out.ui = buildOpenWorldUi(scene, &gm);
    SlicedBuild::yield();
    buildRewardPanels(scene, {.gameplay = true});
    SlicedBuild::yield();
    // Above every other screen: Restart, Home and Next leave through it.
    GameObject& loadingCanvas = ui::canvas(scene, "LoadingCanvas", 60);
    gm.loadingScreen = &buildLoadingScreen(loadingCanvas, "loadingpanel", std::string(SceneNames::OpenWorld));
    const WorldPickups& world = out.world;
    const CityHero& hero = out.hero;
    const OpenWorldUi& ui = out.ui;
    auto* triggers = hero.hero->getComponent<Trigger_Functions>();
    triggers->Missions_GetPoints.assign(world.missionStarts.begin(), world.missionStarts.end());
    // The nine missions, made where their places are (the origin).
    triggers->Missions = buildMissionTemplates(scene, city);
    triggers->misioPos = &scene.createGameObject("misioPos");
    SlicedBuild::yield();

    gm.MyDemo = &demoTemplate(scene, city);
    gm.playercamera = hero.camera;
    gm.Hero_Player = hero.hero;
    gm.AimGuns = hero.aimGuns;
    gm.Main_Canvas = ui.hud;
    gm.mysound = {SoundSynth::coinChime(), SoundSynth::uiBeep(), SoundSynth::explosion()};
    gm.SpawnProp = buildDropPickups(scene);
    if (auto* health = hero.hero->getComponent<DamageManager>()) health->healthbar = &ui.health->gameObject();
    gm.buttonSound = SoundSynth::click();
    gm.successpanel = ui.success;
    gm.failpanel = ui.fail;
    gm.pausedpanel = ui.paused;
    gm.missionpanel = ui.mission;
    gm.timeuppanel = ui.timeUp;
    // The on-screen controls show and hide with the HUD they belong to.
    if (hero.controls) hero.controls->transform().setParent(&ui.hud->transform(), false);
    if (hero.controls && hero.vehicleControls)
        buildDrivingUi(scene, *hero.vehicleControls, *hero.controls, ui.getOutCar.get(), *hero.camera);
    SlicedBuild::yield();
    buildGameHud(scene, city, *ui.hud, hero, world);
    SlicedBuild::yield();
    buildParkedVehicles(scene, city);
    SlicedBuild::yield();
    const CityTraffic traffic = buildCityTraffic(scene, city, hero.hero->transform());
    SlicedBuild::yield();
    addCityPedestrians(scene, *traffic.controller);
    SlicedBuild::yield();
    gm.gameplaycontrols = hero.controls;
    gm.Timer_br = ui.timerBar;
    gm.Start_Mission_msg = ui.startMessage;
    gm.Failed_Mission_msg = ui.failedMessage;
    gm.Complete_Mission_msg = ui.completeMessage;
    gm.GetOutCarBtn = ui.getOutCar;
    gm.Ad_loading = ui.adLoading;
    gm.WarningMsg = ui.warning;
    gm.timebox = ui.timebox;
    gm.ad_warntime = ui.adWarnTime;
    gm.bombOff_ = ui.bombOff;
    gm.poilceBar = ui.policeBar;
    gm.poilice_offbtn = ui.policeOff;
    gm.herotextures = hero.textures;
    gm.heromasks = hero.masks;
    gm.herobands = hero.bands;
    gm.playerbody = hero.body;
    gm.herocams = hero.previewCameras;
    gm.RewardGet_btn = ui.rewardGet;
    gm.LockVehicleGet_btn = ui.lockVehicleGet;
    gm.loopReward = ui.loopReward;
    gm.MySkins = world.skins;
    gm.MyHead = world.heads;
    gm.MyBraclet = world.bracelets;
    gm.itemthings = world.itemSet;
    gm.Myvehicle = world.vehicles;
    gm.MyGift = world.gift;
    gm.MyGiftPos = world.giftMarker;
    // Coins a level asks for before its reward: 100 for the first, 20 more for each after.
    for (int level = 0; level < kLevels; ++level) gm.targetcoins.push_back(100 + 20 * level);
    return out;
}

void buildOpenWorldScene(Scene& scene) {
    GameObject& managerObject = scene.createGameObject("Korvath_MyGameManager");
    managerObject.addComponent<AudioSource>().playOnAwake = false;
    auto& gm = managerObject.addComponent<Korvath_MyGameManager>();
    const GameplayParts parts = buildGameplay(scene, gm);
    SlicedBuild::yield();
    // A street gang of four waits in the square's far corner, across from where the hero
    // starts, and takes him on when he walks up to it.
    const CityLayout& city = parts.city;
    const Vec3 gang{city.square.center.x - 9.f, city.heroSpawn.y, city.square.center.z + 9.f};
    EnemyManager& squareGang = addStreetGang(scene, "SquareGang", gang, ringAround(gang, 3.5f, 4));
    // Its shooter keeps a few steps behind the others.
    addGangShooter(scene, squareGang, gang + Vec3(-4.f, 0.f, 4.f), 4);
    holdUntilHeroNear(squareGang, 8.f);
}

void prebuildOpenWorldNavigation() {
    NavigationSystem* navigation = NavigationSystem::current();
    if (!navigation) return;
    NavMeshBuildSettings settings = cityNavSettings();
    settings.threads = kPrebuildThreads;
    navigation->prebuild(std::string(SceneNames::OpenWorld),
                         cityNavInput(generateCity(openWorldCityConfig())), settings);
}

}  // namespace content
