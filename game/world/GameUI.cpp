/*
 * Keeps the maps, control panels and vehicle gauges in step with the hero. lateUpdate() has two
 * modes, chosen by whether the big map panel is active: it either holds the big map's camera
 * within its limits, or moves the hero's marker and mini-map camera and picks the panels for
 * walking, driving or flying. ShowBigMap() switches between the modes. start() finds the player
 * and camera transforms that the following relies on, and the gauges read the AIVehicle that the
 * vehicle camera targets.
 */
#include "game/world/GameUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/vehicles/AIVehicle.h"
#include "kits/uiextras/MapPanZoom.h"
#include "kits/vehicles/ControlManager.h"
#include "kits/vehicles/VehicleCamera.h"
#include "kits/vehicles/VehicleEntry.h"

using namespace bm;

GameUI* GameUI::ins = nullptr;
Ref<GameObject> GameUI::instPlayerIcon;

namespace {

// The hero's marker floats above the map plane and the mini-map's camera above that.
constexpr float kMarkerHeight = 5.f;
constexpr float kMiniMapCameraHeight = 10.f;

const Vec4 kGreen{0.2f, 0.9f, 0.3f, 1.f};
const Vec4 kRed{0.95f, 0.2f, 0.15f, 1.f};
const Vec4 kWhite{1.f};

// Touches the object only when its state differs, so the calls made each frame do not activate it
// over and over. An empty reference is skipped.
void show(const Ref<GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

void GameUI::awake() {
    ins = this;
}

void GameUI::onEnable() {
    ins = this;
}

void GameUI::onDestroy() {
    // Another instance may have taken over ins since; clearing it then would lose the live one.
    if (ins == this) ins = nullptr;
}

void GameUI::start() {
    if (Camera* big = mapUI.bigMapView.get()) {
        mapcampos = &big->transform();
        // The big map's home position, which ShowBigMap() restores after the player has dragged
        // the map.
        curPosBigMap = mapcampos->position();
    }
    // The hero and the camera are those of the vehicle kit's on-foot camera rig.
    if (const auto* controls = vehicles::ControlManager::instance(); controls && controls->playerCamera) {
        camera = &controls->playerCamera->transform();
        // A player already assigned is kept; PlayerHero only fills the gap.
        if (!player && PlayerHero) player = &PlayerHero->transform();
    } else if (PlayerHero && !player) {
        player = &PlayerHero->transform();
    }
    if (mapUI.playerIcon)
        instPlayerIcon = &instantiate(*mapUI.playerIcon, Vec3(0.f), Quat(1.f, 0.f, 0.f, 0.f));
}

void GameUI::lateUpdate() {
    if (panels.bigMap && panels.bigMap->activeSelf()) {
        holdBigMapInside();
        // With the big map open, the marker, mini-map and panels stay as they are; going on to
        // switchPanels() would show again the panels that ShowBigMap() hid.
        return;
    }
    followHero();
    switchPanels();
}

void GameUI::holdBigMapInside() {
    Camera* big = mapUI.bigMapView.get();
    if (!big) return;
    // The zoom stays a positive half height: a size of 0 or below would show nothing, or the
    // map turned inside out.
    const float low = std::max(bigMapMinSize, 1.f);
    // The upper bound is raised to at least low because std::clamp is undefined when its bounds
    // are reversed. With a minimum of 0 and a maximum of 0.5, both bounds become 1.
    big->orthographicSize = std::clamp(big->orthographicSize, low, std::max(bigMapMaxSize, low));
    Transform& t = big->transform();
    Vec3 p = t.position();
    // The area's corners are two-dimensional: their y is the world's z. Here too the upper bound
    // is kept from falling below the lower one.
    p.z = std::clamp(p.z, bigMapAreaMin.y, std::max(bigMapAreaMax.y, bigMapAreaMin.y));
    p.x = std::clamp(p.x, bigMapAreaMin.x, std::max(bigMapAreaMax.x, bigMapAreaMin.x));
    if (p != t.position()) t.setPosition(p);
}

void GameUI::followHero() {
    if (!player || !mapUI.mapPlane) return;
    const Vec3 hero = player->position();
    const float plane = mapUI.mapPlane->position().y;
    if (GameObject* icon = instPlayerIcon.get()) {
        // The 90 degrees lay the marker flat on the map, and the yaw points it where the hero
        // faces.
        icon->transform().setRotation(Quaternion::euler(90.f, player->eulerAngles().y, 0.f));
        icon->transform().setPosition(Vec3(hero.x, plane + kMarkerHeight, hero.z));
    }
    if (Camera* mini = mapUI.miniMapView.get()) {
        // The map turns with the view: up on it is where the camera looks.
        const float yaw = camera ? camera->eulerAngles().y : 0.f;
        mini->transform().setRotation(Quaternion::euler(90.f, yaw, 0.f));
        mini->transform().setPosition(Vec3(hero.x, plane + kMiniMapCameraHeight, hero.z));
    }
}

void GameUI::switchPanels() {
    const auto* controls = vehicles::ControlManager::instance();
    const bool seatedView =
        controls && controls->vehicleCamera && controls->vehicleCamera->isActiveAndEnabled();
    // Without a vehicle entry the kind is unknown, and the ordinary vehicle panels are used.
    const bool helicopter =
        seatedView && controls->entry() && controls->entry()->kind() == vehicles::VehicleKind::Helicopter;
    if (seatedView && helicopter) {
        show(panels.tachometer, false);
        show(panels.vehicleControl, false);
        show(panels.playerControl, false);
        show(panels.HeliCOntrols, true);
    } else if (seatedView) {
        ShowVehicleUI();
        show(panels.vehicleControl, true);
        show(panels.playerControl, false);
        show(panels.HeliCOntrols, false);
    } else {
        // Drops the vehicle last driven, so that on foot no stale one is held.
        AIVehicleComponent = nullptr;
        show(panels.tachometer, false);
        show(panels.vehicleControl, false);
        show(panels.playerControl, true);
        show(panels.HeliCOntrols, false);
        // The first child is switched on even though its parent is hidden, so it is ready when the
        // helicopter panel next opens.
        if (GameObject* heli = panels.HeliCOntrols.get())
            if (Transform* first = heli->transform().getChild(0)) show(&first->gameObject(), true);
        if (panels.vehicleControl) show(panels.Vehicleoutdoor, true);
    }
}

AIVehicle* GameUI::drivenVehicle() const {
    const auto* controls = vehicles::ControlManager::instance();
    if (!controls || !controls->vehicleCamera) return nullptr;
    Transform* target = controls->vehicleCamera->target.get();
    // The camera's target may be a part of the vehicle, so the driver component is looked up on
    // its root.
    return target ? target->root().gameObject().getComponent<AIVehicle>() : nullptr;
}

void GameUI::ShowVehicleUI() {
    // Looked up again on each call, so a change of vehicle shows at once.
    AIVehicleComponent = drivenVehicle();
    const AIVehicle* vehicle = AIVehicleComponent.get();
    if (!vehicle) {
        // A vehicle without a traffic driver carries no gearbox readings to show.
        show(panels.tachometer, false);
        return;
    }
    show(panels.tachometer, true);
    gearst = vehicle->currentGear;
    const float speed = vehicle->vehicleSpeed;
    if (Text* t = vehicleUI.speedText.get()) t->text = std::to_string(static_cast<int>(speed));
    if (Text* t = vehicleUI.gearText.get()) {
        const GearDisplay gear = gearDisplay(vehicle->automaticGear, vehicle->neutralGear, gearst, speed);
        t->text = gear.text;
        t->color = gear.colour;
    }
    thisAngle = needleAngle(vehicle->motorRPM);
    if (Image* needle = vehicleUI.tachometerNeedle.get())
        needle->transform().setLocalRotation(Quaternion::euler(0.f, 0.f, -thisAngle));
    // The bar scales along its width: a powerShift of 100 is full length, 50 is half.
    if (Image* bar = vehicleUI.barShiftGUI.get())
        bar->transform().setLocalScale(Vec3(vehicle->powerShift / 100.f, 1.f, 1.f));
}

// Every 20 rpm is one degree: 0 rpm gives -175, 3500 gives 0, and from 5300 upwards the needle
// rests at 90.
float GameUI::needleAngle(float motorRPM) {
    // NaN would pass through std::clamp unchanged and reach the needle's rotation, so it counts as
    // standstill.
    if (std::isnan(motorRPM)) motorRPM = 0.f;
    return std::clamp(motorRPM / 20.f - 175.f, -180.f, 90.f);
}

// An automatic shows a gear only while moving: gear 2 at speed 0.5 reads N, gear 2 at speed 5
// reads 2, and gear 0 at speed 5 reads R. A manual ignores the speed: the neutral flag comes
// first, and gear 0 without it is reverse.
GameUI::GearDisplay GameUI::gearDisplay(bool automaticGear, bool neutralGear, int gear, float speed) {
    if (automaticGear) {
        if (gear > 0 && speed > 1.f) return {std::to_string(gear), kGreen};
        if (speed > 1.f) return {"R", kRed};
        return {"N", kWhite};
    }
    if (neutralGear) return {"N", kWhite};
    if (gear != 0) return {std::to_string(gear), kGreen};
    return {"R", kRed};
}

// Opening and closing both put the camera back at its home position. Closing shows the listed
// panels together; the next lateUpdate() then hides the driving or walking ones that do not apply.
void GameUI::ShowBigMap(bool active) {
    if (Camera* big = mapUI.bigMapView.get()) big->transform().setPosition(curPosBigMap);
    if (Transform* plane = mapUI.mapPlane.get())
        if (auto* drag = plane->gameObject().getComponent<uiextras::MapPanZoom>()) drag->setEnabled(active);
    show(panels.bigMap, active);
    for (const Ref<GameObject>* p : {&panels.miniMap, &panels.tachometer, &panels.playerControl,
                                     &panels.vehicleControl, &panels.extraControl})
        show(*p, !active);
}

void GameUI::MapSize(float value) {
    // No limit here: while the big map is open, holdBigMapInside() brings the size back into range
    // in lateUpdate().
    if (Camera* big = mapUI.bigMapView.get()) big->orthographicSize += value;
}

void GameUI::logOnce(const std::string& what) {
    // Compares whole texts, so messages that differ in any detail are each logged once.
    if (std::find(logged_.begin(), logged_.end(), what) != logged_.end()) return;
    logged_.push_back(what);
    Log::warning("GameUI: " + what);
}
