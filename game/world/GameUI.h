#pragma once
// The parts of the gameplay HUD that change with what the hero does. One lives in each
// gameplay scene and publishes itself in `ins`.
//
// After every other update of the frame it switches the control panels with the driving state
// (on foot, in a car, bike or tank, in the helicopter), shows the driven vehicle's speed, gear
// and engine speed on the tachometer, keeps the mini-map's camera and the hero's marker over
// the hero, and while the big map is open holds the big map's camera inside the city and its
// zoom inside the range the scene allows.
//
// The phone calls a vehicle or a weapon to the hero after a rewarded video: categories (screen
// 0), the items of one (screen 1), the chosen item with its call button (screen 2). The call
// replaces the vehicle called before, unless the hero sits in that one: a vehicle he drives is
// never taken from under him, it stays in the world as any other.
//
// The inner panel's animator plays the phone's opening and closing ("panelmobile",
// "pnaelmobileoff"); without one the handset slides up from below the screen and back down,
// in the time the close waits before hiding it (real time: the phone is UI).
//
// Every scene reference may be missing: what needs it is skipped (a missing vehicle template
// or an item number outside the lists is logged once).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AIVehicle;

class GameUI : public bm::Behaviour {
public:
    struct Panels {
        bm::Ref<bm::GameObject> tachometer, miniMap, bigMap, vehicleControl, playerControl, HeliCOntrols,
            extraControl, Vehicleoutdoor;
    };
    struct MapUI {
        bm::Ref<bm::GameObject> playerIcon;  // template of the hero's marker
        bm::Ref<bm::Camera> miniMapView, bigMapView;
        bm::Ref<bm::Transform> mapPlane;
    };
    struct VehicleUI {
        bm::Ref<bm::Image> tachometerNeedle, barShiftGUI;
        bm::Ref<bm::Text> speedText, gearText;
    };

    // The phone's categories, in the order of its buttons (saved in "category").
    enum Category : int { Car = 0, Bike = 1, Tank = 2, Helicopter = 3, Weapon = 4 };

    static GameUI* ins;
    // The hero's marker on the map, made when the HUD starts.
    static bm::Ref<bm::GameObject> instPlayerIcon;

    bm::Ref<bm::GameObject> MobilePhone, MobileScreen;
    bm::Ref<bm::GameObject> MobileInerpanel;       // its animator: "panelmobile" open, "pnaelmobileoff" close
    std::vector<bm::Ref<bm::GameObject>> Screens;  // 0 categories, 1 items of one, 2 the chosen item
    std::vector<bm::Ref<bm::GameObject>> allitems;                  // one item list per category
    std::vector<bm::Ref<bm::GameObject>> itemcode;                  // one detail view per item number
    std::vector<bm::Ref<bm::GameObject>> Cars, Bikes, tanks, Heli;  // templates the phone calls
    bm::Ref<bm::GameObject> DialerObject;                           // the last object called by phone
    bm::Ref<bm::Transform> ObjectPos;  // called objects arrive ahead of it (on the hero)

    Panels panels;
    MapUI mapUI;
    VehicleUI vehicleUI;
    bm::Ref<bm::GameObject> PlayerHero;  // animator, weapon controller
    bm::Ref<bm::Transform> player, camera;
    bm::Ref<bm::Transform> mapcampos;
    bm::Vec3 curPosBigMap{0.f};
    int gearst = 0;
    float thisAngle = -150.f;
    bm::Ref<AIVehicle> AIVehicleComponent;

    // The big map's zoom (its camera's half height in metres) and the area its camera keeps to
    // (x and z); the scene fits them to its city.
    float bigMapMinSize = 300.f, bigMapMaxSize = 500.f;
    bm::Vec2 bigMapAreaMin{400.f, 250.f}, bigMapAreaMax{1650.f, 1800.f};

    // --- map buttons ---
    void ShowBigMap(bool active);
    void MapSize(float value);

    // --- phone buttons ---
    void OpenMobileScreen();
    void Selectitem(int value);
    void Car_itemtype(int itemvalue);
    void Bike_itemtype(int itemvalue);
    void Tank_itemtype(int itemvalue);
    void Heli_itemtype(int itemvalue);
    void Weapon_itemtype(int itemvalue);
    void SecondScreenback();
    void ThirdScreenback();
    void Mobile_Off();
    // The chosen item's call button: a rewarded video, whose reward dials.
    void CallNow();
    // The reward of that video.
    void Dial_Now();

    // Scheduled by name.
    void Off_NowMobile();
    void StandardPos();

    // The vehicle display of one frame (speed, gear, needle, shift bar), from `AIVehicleComponent`.
    void ShowVehicleUI();

    // What the tachometer and the gear text show for a gearbox state (also for tests).
    static float needleAngle(float motorRPM);
    struct GearDisplay {
        std::string text;
        bm::Vec4 colour;
    };
    static GearDisplay gearDisplay(bool automaticGear, bool neutralGear, int gear, float speed);

    void awake() override;
    void onEnable() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void holdBigMapInside();
    void followHero();
    void switchPanels();
    // The driven vehicle's traffic driver, when the vehicle camera follows one.
    AIVehicle* drivenVehicle() const;
    void showItem(int itemvalue);
    void setHeroBool(const char* name, bool value);
    void playPhone(const char* state);
    void closePhoneNow();
    void slidePhone(bool in);
    bool heroSitsIn(const bm::GameObject& vehicle) const;
    bm::GameObject* callVehicle(int category, int item);
    void logOnce(const std::string& what);

    std::vector<std::string> logged_;
    std::optional<bm::Vec2> phoneRest_;  // where the handset shows, taken at its first slide
};
