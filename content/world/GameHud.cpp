#include "content/world/GameHud.h"

#include <algorithm>
#include <cmath>

#include "content/hero/HeroControls.h"
#include "content/ui/UiKit.h"
#include "content/world/MapMarkers.h"
#include "engine/render/Texture.h"
#include "engine/ui/IconAtlas.h"
#include "game/world/GameUI.h"
#include "kits/touch/ButtonShortcut.h"
#include "kits/touch/Input.h"
#include "kits/uiextras/MapPanZoom.h"
#include "kits/uiextras/MapViewport.h"
#include "kits/vehicles/ControlManager.h"

namespace content {

using namespace bm;
using ui::Place;

namespace {

const Vec4 kFrame{0.95f, 0.62f, 0.1f, 0.9f};
const Vec4 kClear{0.f};
const Vec4 kMissionMarker{1.f, 0.9f, 0.15f, 1.f};
constexpr float kMapSide = 170.f;
constexpr float kZoomStep = 60.f;  // metres of half height per press of + or -
constexpr float kClosestZoom = 60.f;

// Four thin edges round a rectangle: the map camera draws inside, and the UI (drawn after
// every camera) must not cover it.
void border(GameObject& parent, const char* name, float thickness, Vec4 colour) {
    GameObject& b = ui::fill(parent, name);
    const float t = thickness;
    const Place edges[] = {{{0.5f, 1.f}, {0.f, t}, {kMapSide + 2 * t, t}},
                           {{0.5f, 0.f}, {0.f, -t}, {kMapSide + 2 * t, t}},
                           {{0.f, 0.5f}, {-t, 0.f}, {t, kMapSide}},
                           {{1.f, 0.5f}, {t, 0.f}, {t, kMapSide}}};
    for (const Place& e : edges) ui::image(b, "Edge", e, colour).raycastTarget = false;
}

Button& shortcut(Button& button, const char* control) {
    button.gameObject().addComponent<touch::ButtonShortcut>().control = control;
    return button;
}

// A needle drawn in the upper half of its picture, so it turns about the dial's centre.
Sprite needleSprite() {
    static const Sprite sprite = [] {
        auto t = std::make_shared<Texture>(8, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 8; ++x) t->setPixel(x, y, y < 32 && x >= 2 && x < 6 ? Vec4(1.f) : Vec4(0.f));
        return IconAtlas::add(t->width(), t->height(), t->pixels(), "tachometer_needle");
    }();
    return sprite;
}

// The dial: a dark disc with a tick each 1000 rpm along the needle's sweep and the red line
// from 4500 rpm to its end. Texture rows run down the screen.
Sprite dialSprite() {
    static const Sprite sprite = [] {
        constexpr int n = 128;
        auto t = std::make_shared<Texture>(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - n * 0.5f,
                            dy = static_cast<float>(y) + 0.5f - n * 0.5f;
                const float d = std::sqrt(dx * dx + dy * dy);
                // The needle at angle a (GameUI::needleAngle) points along (sin a, -cos a).
                const float angle = glm::degrees(std::atan2(dx, -dy));
                const float rpm = (angle + 175.f) * 20.f;
                const bool onSweep = angle <= 90.f && angle >= -175.f;
                Vec4 c(0.f);
                if (d < 63.f) c = Vec4(0.06f, 0.08f, 0.12f, 0.85f);
                if (d >= 60.f && d < 63.f) c = Vec4(0.8f, 0.82f, 0.85f, 1.f);
                const float nearest = std::round(rpm / 1000.f) * 1000.f;
                if (onSweep && d >= 47.f && d < 60.f && std::fabs(rpm - nearest) < 45.f) c = Vec4(1.f);
                if (onSweep && rpm >= 4500.f && d >= 53.f && d < 60.f) c = Vec4(0.95f, 0.2f, 0.15f, 1.f);
                t->setPixel(x, y, c);
            }
        return IconAtlas::add(t->width(), t->height(), t->pixels(), "tachometer_dial");
    }();
    return sprite;
}

void tachometer(GameObject& canvas, GameUI& hud) {
    // Bottom centre, between the steering under the left thumb and the pedals under the right.
    GameObject& dial =
        ui::image(canvas, "tachometer", {{0.5f, 0.f}, {0.f, 26.f}, {200.f, 200.f}}, ui::kPanel).gameObject();
    dial.getComponent<Image>()->sprite = dialSprite();
    dial.getComponent<Image>()->color = Vec4(1.f);
    dial.getComponent<Image>()->raycastTarget = false;
    ui::label(dial, "Rpm", "RPM x1000", 13, {{0.5f, 0.f}, {0.f, 14.f}, {160.f, 20.f}}).raycastTarget = false;
    Image& needle = ui::image(dial, "tachometerNeedle", {{0.5f, 0.5f}, {0.f, 0.f}, {12.f, 170.f}}, kFrame);
    needle.sprite = needleSprite();
    needle.rotateWithTransform = true;
    needle.raycastTarget = false;
    hud.vehicleUI.tachometerNeedle = &needle;
    Text& speed = ui::label(dial, "speedText", "0", 40, {{0.5f, 0.5f}, {0.f, -30.f}, {140.f, 50.f}});
    speed.raycastTarget = false;
    hud.vehicleUI.speedText = &speed;
    ui::label(dial, "Unit", "km/h", 14, {{0.5f, 0.5f}, {0.f, -58.f}, {100.f, 20.f}}).raycastTarget = false;
    Text& gear = ui::label(dial, "gearText", "N", 30, {{0.5f, 0.5f}, {0.f, 40.f}, {60.f, 40.f}});
    gear.raycastTarget = false;
    hud.vehicleUI.gearText = &gear;
    // The shift bar under the dial grows from its left end as a gear change goes through.
    GameObject& track =
        ui::image(dial, "ShiftTrack", {{0.5f, 0.f}, {0.f, -16.f}, {160.f, 8.f}}, ui::kPanel).gameObject();
    Image& shift = ui::image(track, "barShiftGUI", {{0.f, 0.5f}, {0.f, 0.f}, {160.f, 8.f}}, kFrame);
    shift.raycastTarget = false;
    hud.vehicleUI.barShiftGUI = &shift;
    dial.setActive(false);
    hud.panels.tachometer = &dial;
}

void miniMap(GameObject& canvas, GameUI& hud) {
    // Top right of the centre, clear of the banner and the status bars (top left), the reward
    // countdown and pause button (top right) and the medium rectangle (bottom left).
    const Place place{{1.f, 1.f}, {-300.f, -12.f}, {kMapSide, kMapSide}};
    Button& open = ui::button(canvas, "miniMap", "", place, [ref = Ref<GameUI>(hud)] {
        if (GameUI* h = ref.get()) h->ShowBigMap(true);
    });
    // Clear, so the map camera's picture under it shows; it still takes the tap.
    open.gameObject().getComponent<Image>()->color = kClear;
    open.colors.pressed = Vec4(1.f);
    shortcut(open, "BigMap");
    border(open.gameObject(), "Frame", 3.f, kFrame);
    open.gameObject().addComponent<uiextras::MapViewport>().camera = hud.mapUI.miniMapView;
    hud.panels.miniMap = &open.gameObject();
}

void bigMap(GameObject& canvas, GameUI& hud) {
    GameObject& panel = ui::fill(canvas, "bigMap");
    panel.addComponent<uiextras::MapViewport>().camera = hud.mapUI.bigMapView;
    const Ref<GameUI> ref = &hud;
    shortcut(ui::button(panel, "CloseBigMap", "X", {{1.f, 0.5f}, {-20.f, 150.f}, {90.f, 90.f}},
                        [ref] {
                            if (GameUI* h = ref.get()) h->ShowBigMap(false);
                        }),
             "BigMap");
    ui::button(panel, "MapSizeIn", "+", {{1.f, 0.5f}, {-20.f, 30.f}, {90.f, 90.f}}, [ref] {
        if (GameUI* h = ref.get()) h->MapSize(-kZoomStep);
    });
    ui::button(panel, "MapSizeOut", "-", {{1.f, 0.5f}, {-20.f, -80.f}, {90.f, 90.f}}, [ref] {
        if (GameUI* h = ref.get()) h->MapSize(kZoomStep);
    });
    ui::label(panel, "BigMapTitle", "CITY MAP", 30, {{0.5f, 0.f}, {0.f, 20.f}, {400.f, 50.f}},
              TextAnchor::MiddleCenter, kFrame)
        .raycastTarget = false;
    panel.setActive(false);
    hud.panels.bigMap = &panel;
}

// The sticks, fire buttons and move buttons of the hero on foot, gathered under
// "playerControl" (same places: the panel fills the canvas), so none shows beside the seated
// controls. The fire buttons keep their own shown or hidden state under it.
GameObject* onFootPanel(GameObject& controls) {
    GameObject& panel = ui::fill(controls, "playerControl");
    // Where the walk stick was among the controls: over the look area, under the fire buttons.
    const auto& children = controls.transform().children();
    const Transform* stick = controls.transform().find("WalkJoystick");
    const auto at = std::find(children.begin(), children.end(), stick);
    if (at != children.end()) panel.transform().setSiblingIndex(static_cast<int>(at - children.begin()));
    std::vector<const char*> names = {"WalkJoystick", "CrawlJoystick"};
    for (const FireButtonRole& role : kFireButtonRoles) names.push_back(role.object);
    for (const FireButtonRole& move : kMoveButtons) names.push_back(move.object);
    for (const char* name : names)
        if (Transform* t = controls.transform().find(name)) t->setParent(&panel.transform(), false);
    return &panel;
}

}  // namespace

GameUI& buildGameHud(Scene& scene, const CityLayout& city, GameObject& hudCanvas, const CityHero& hero,
                     const WorldPickups& world) {
    GameObject& object = scene.createGameObject("GameUI");
    auto& hud = object.addComponent<GameUI>();
    hud.PlayerHero = hero.hero;
    hud.player = &hero.hero->transform();
    hud.ObjectPos = &hero.hero->transform();

    const MapWorld map = buildMapWorld(scene, city);
    hud.mapUI.mapPlane = &map.plane->transform();
    hud.mapUI.playerIcon = map.playerIcon;
    hud.mapUI.miniMapView = map.miniMapView;
    hud.mapUI.bigMapView = map.bigMapView;
    hud.bigMapMinSize = kClosestZoom;
    hud.bigMapMaxSize = map.halfExtent;
    hud.bigMapAreaMin = Vec2(-city.halfExtent);
    hud.bigMapAreaMax = Vec2(city.halfExtent);
    for (const Ref<GameObject>& start : world.missionStarts)
        if (start) addPlaceMarker(*start, kMissionMarker);
    auto& drag = map.plane->addComponent<uiextras::MapPanZoom>();
    drag.camera = map.bigMapView;
    drag.panInput = [] {
        return Vec2(touch::Input::getAxis("Horizontal"), touch::Input::getAxis("Vertical"));
    };
    drag.zoomInput = [] { return touch::Input::getAxis("MapZoom"); };
    drag.setEnabled(false);

    tachometer(hudCanvas, hud);
    miniMap(hudCanvas, hud);
    bigMap(hudCanvas, hud);
    if (hero.controls) {
        hud.panels.playerControl = onFootPanel(*hero.controls);
        hud.panels.extraControl = hero.controls;
    }
    if (const vehicles::ControlManager* kit = hero.vehicleControls.get()) {
        hud.panels.vehicleControl = kit->drivingControls;
        hud.panels.HeliCOntrols = kit->helicopterControls;
    }
    buildPhone(scene, hud, hudCanvas);
    return hud;
}

}  // namespace content
