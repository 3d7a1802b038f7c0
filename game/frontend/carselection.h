#pragma once
// The vehicle screen (the garage): a showroom camera circles the vehicle on display while the
// player browses the vehicles with their name, price and stats, buys one with cash or - after
// a 4 s countdown - unlocks it with a rewarded video, repaints its body or wheel rims with the
// colour picker, opens its doors, switches its lights, and flies a free-look camera round it.
// The component sits on the showroom camera.
//
// Ownership as in the shops: price key "costcarz" + index, 0 once owned, seeded once. The
// chosen vehicle "Carz" is only ever an owned one. Paint is kept per vehicle ("carbody",
// "carrims") so the vehicle drives in the open world as it was painted.
//
// Opening the screen shows the saved vehicle: the model, its name, its price and `i` always
// agree. Browsing away from a locked vehicle stops its countdown, and an unlock by video goes
// to the vehicle the offer was made for.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/IndexGuard.h"
#include "kits/uiextras/ColorPicker.h"

class VehicleSetting {
public:
    std::string name = "Car 1";
    bm::Ref<bm::GameObject> vehicle;
    std::shared_ptr<bm::Material> ringMat, bodyMat;
    // Children 0 and 1 lit while the camera is in front, 2 and 3 while it is behind.
    bm::Ref<bm::GameObject> lights;
    bm::Vec3 doorAxle{0.f, 45.f, 0.f};  // the left door's open angles; the right door's are negated
    bm::Ref<bm::Transform> leftDoor, rightDoor;
};

class carselection : public bm::Behaviour {
public:
    static carselection* ins;

    // --- scene settings and references ---
    std::vector<VehicleSetting> vehicleSetting;
    std::vector<int> cost;
    std::vector<std::string> gunnames;
    std::vector<int> Damage, Range, Stability;
    std::vector<bm::Ref<bm::Slider>> specs;
    bm::Ref<bm::Text> guncost, guntext;
    bm::Ref<bm::GameObject> buybutton, nocash;
    bm::Ref<bm::GameObject> lockMarker;         // shown over a vehicle not owned
    bm::Ref<bm::GameObject> delayReward_panel;  // the 4 s countdown to the unlock offer
    bm::Ref<bm::GameObject> unlockOffer;        // the offer: watch a video to unlock
    bm::Ref<bm::uiextras::ColorPicker> colorPicker;
    bm::Ref<bm::Image> wheelActiveUI, bodyActiveUI;
    std::vector<bm::Ref<bm::GameObject>> SpecsBtns;  // 0 wheels, 1 lights, 2 body, 3 doors
    bm::Ref<bm::Transform> vehicleRoot;
    float x = 0.25f;  // degrees the camera circles per 1/60 s
    bm::Ref<bm::Transform> cam_pos, freelook_pos;
    bm::Ref<bm::GameObject> freelook;  // the free-look virtual camera
    std::vector<bm::Ref<bm::GameObject>> Off_btns;
    bm::Ref<bm::GameObject> tuochbtn, back_touch, backgame;
    bm::Ref<bm::GameObject> lightcollider;
    bm::ClipRef buttonSound;

    // --- state ---
    int currentVehicleNumber = 0;
    bm::Ref<bm::GameObject> currentVehicle;
    int i = 0;
    int DoorsMode = 0, LightsMode = 0;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onTriggerEnter(bm::Collider& other) override;
    void onDestroy() override;

    // --- bound to the screen's buttons ---
    void NextVehicle();
    void PreviousVehicle();
    void buygun();
    void ActiveWheelColor(bm::Image& activeImage);
    void ActiveBodyColor(bm::Image& activeImage);
    void CarDoors();
    void CarLights();
    void Cam_On();
    void Cam_Off();
    void WatchUnlockVideo();  // the offer's button
    void CloseUnlockOffer();

    // --- called by the countdown and the rewarded video ---
    void CarsUnlock();  // the countdown ran out: offer the unlock for the vehicle shown
    void buyCarReward();
    void gunselected(int index);

    // --- scheduled by name ---
    void Off_Anim_();  // the glide in is over: the free-look camera turns with the player

    bool freeLookOn() const { return freeLook_; }
    int offeredVehicle() const { return offered_; }

private:
    void click();
    void browse(int step);
    void showModel(int index);
    void showOnlyOption(int option);
    void pickerShows(const std::shared_ptr<bm::Material>& material);
    void savePaint();
    void applySavedPaint();
    void lightsFor(bool front);
    int count() const { return static_cast<int>(vehicleSetting.size()); }

    bool initialised_ = false;
    bool freeLook_ = false;
    int offered_ = -1;  // the vehicle the open unlock offer is for
    bool paintDirty_ = false;
    bm::Vec2 pickAtChoice_{-1.f};  // where the pick stood when the part to paint was chosen
    IndexGuard guard_;
};
