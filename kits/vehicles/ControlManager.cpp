#include "kits/vehicles/ControlManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Str.h"
#include "engine/render/Camera.h"
#include "kits/touch/Input.h"
#include "kits/vehicles/DrivingControls.h"
#include "kits/vehicles/OffScreenIndicator.h"
#include "kits/vehicles/VehicleCamera.h"
#include "kits/vehicles/VehicleEntry.h"

namespace bm::vehicles {

namespace {
constexpr float kCameraSwitchDelay = 4.f;

void show(const Ref<GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

ControlManager* ControlManager::instance_ = nullptr;

ControlManager::ControlManager(const ControlManager& other)
    : Behaviour(other),
      controlMode(other.controlMode),
      getInButton(other.getInButton),
      getInButton1(other.getInButton1),
      seatedControls(other.seatedControls),
      drivingControls(other.drivingControls),
      helicopterControls(other.helicopterControls),
      playerCamera(other.playerCamera),
      vehicleCamera(other.vehicleCamera),
      offScreenIndicator(other.offScreenIndicator),
      onCreated(other.onCreated),
      onSeatedChanged(other.onSeatedChanged) {}

ControlManager::~ControlManager() {
    if (instance_ == this) instance_ = nullptr;
}

ControlMode ControlManager::defaultControlMode() {
    // Touch on every device: every move of the hero (the swing, the slow motion in the air,
    // the landing, the get-in button) is a touch-mode move, and a desktop's keys and pads
    // drive the same named buttons. The simple mode is a player's choice.
    constexpr ControlMode device = ControlMode::Touch;
    // 1 simple, 2 touch. A bad value is reported once, though the manager is made again in
    // every gameplay scene.
    return static_cast<ControlMode>(
        Settings::getInteger("vehicles.controlMode", static_cast<int>(device), 1, 2));
}

void ControlManager::awake() {
    instance_ = this;
    // A new scene starts on foot, whatever the template or an earlier scene said.
    driving = false;
    hideGetInButtons();
    show(seatedControls, false);
    show(drivingControls, false);
    show(helicopterControls, false);
    if (onCreated) onCreated();
}

void ControlManager::update() {
    if (!entry_) return;
    // The buttons (and the keys and pad buttons bound to them) act in either mode.
    if (touch::Input::getButtonDown(controls::kGetIn)) getIn();
    if (touch::Input::getButtonDown(controls::kGetOut)) getOut();
}

void ControlManager::getIn() {
    if (!entry_ || !entry_->beginGetIn()) return;
    invoke(&ControlManager::offchangecamera, kCameraSwitchDelay);
}

void ControlManager::getInto(VehicleComponents& vehicle) {
    if (!entry_ || !entry_->beginGetIn(&vehicle)) return;
    invoke(&ControlManager::offchangecamera, kCameraSwitchDelay);
}

void ControlManager::getOut() {
    if (!entry_ || !entry_->beginGetOut()) return;
    invoke(&ControlManager::offchangecamera, kCameraSwitchDelay);
}

void ControlManager::offchangecamera() {
    Log::info("offset camera changed!!!");
    if (OffScreenIndicator* indicator = offScreenIndicator.get()) indicator->camera = Camera::main();
}

void ControlManager::showGetInButton(bool second) {
    show(second ? getInButton1 : getInButton, true);
}

void ControlManager::hideGetInButtons() {
    show(getInButton, false);
    show(getInButton1, false);
}

void ControlManager::hideSecondGetInButton() {
    show(getInButton1, false);
}

void ControlManager::seatedChanged(bool seated, bool helicopter) {
    driving = seated;
    show(seatedControls, seated);
    show(drivingControls, seated && !helicopter);
    show(helicopterControls, seated && helicopter);
    if (onSeatedChanged) onSeatedChanged();
}

}  // namespace bm::vehicles
