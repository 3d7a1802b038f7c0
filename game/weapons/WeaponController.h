#pragma once
// The hero's weapons: the touch buttons of the gameplay screen turned into his ranged and
// special attacks. The held weapon of the slot saved in "Gunz" (0 gun, 1 the vehicle missile
// while seated, 2 rocket) fires while "gunshoot" is held, with aiming and hand placement; the
// laser fires from the laser stance while "Laser" is held; the rock portal and the black hole
// open where the view's ray meets a target layer; "carspawn" brings the player's vehicle to
// where the view points. The gauges drain while their weapon fires and show their refill
// offers once empty; an empty gauge never stops a weapon.
//
// The launcher list is laid out so that the launcher of slot s is entry s + 1; entry 0 is the
// laser. Indices from the store or the scene outside the list select nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"
#include "kits/weapons/LauncherList.h"

namespace bm {
class Animator;
class Image;
class Text;
}  // namespace bm
class CombatScript;
class weapons;

class WeaponController : public bm::Behaviour {
public:
    static constexpr int kGun = 0, kVehicleMissile = 1, kRocket = 2;
    // Gauge drain per second of fire (a full gauge lasts about eight seconds).
    static constexpr float kGaugeDrainPerSecond = 0.06f * 2.f;
    static constexpr float kViewRayLength = 25.f;
    // Past the view ray's reach shots head for a point this far along it; seated, for one this
    // far ahead of the vehicle (metres).
    static constexpr float kFarAimDistance = 200.f;
    static constexpr float kSeatedAimDistance = 60.f;
    static constexpr float kPowerRayLength = 200.f;
    static constexpr float kPowerSeconds = 3.f;

    // The instance, published when it is created.
    static inline bm::Ref<WeaponController> ins;

    std::vector<std::string> TargetTag{"Enemy"};
    bm::weaponkit::LauncherList WeaponLists;  // 0 laser, 1 gun, 2 vehicle missile, 3 rocket
    int CurrentWeapon = 0;
    bool ShowCrosshair = false;
    bool HideNoUse = false;
    bm::Ref<bm::GameObject> portalrocks, rocks, blackhole;
    bm::Ref<bm::Animator> charanim;
    bool beam = false;  // the laser animation has reached its firing point
    bm::Ref<CombatScript> combatsys;
    // The player's vehicle: the scene hands it over (the vehicle spawner's "Carz" entry).
    bm::Ref<bm::GameObject> playercar;
    bm::Ref<bm::GameObject> CarParticle;
    bm::Ref<bm::GameObject> tempcar;
    bm::Ref<weapons> weaponz;
    int totalbtn = 0;
    int totalguns = 1;
    int gunselected = 0;
    bm::Ref<bm::GameObject> cam;
    bm::LayerMask targetstoattack = ~0;
    bool shootmode = false;  // value of the animation bool "shootchk" when aiming
    bool shoot = false;      // the fire button is held
    bool once = false;       // the rocket stance is applied
    bm::Ref<bm::GameObject> carsspawn_adbtn, heavypunch_adbtn;
    bm::Ref<bm::GameObject> BulletFill, MissileFill, CarMissilefill;  // objects with a fill image
    std::vector<bm::Ref<bm::GameObject>> bulletadbtn, missileadbtn, carmissileadbtn;
    int carUsed = 0;
    int heavypunch_use = 10;  // heavy punches left
    bm::Ref<bm::Text> punch_used;
    bm::Ray MYRAY;
    bool myHit = false;        // the view ray met something this frame
    bm::Vec3 myHitPoint{0.f};  // where

    WeaponController();
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

    // Called by the vehicle kit when the hero sits down in a vehicle or stands up again: the
    // slot follows where he is (seated: the vehicle missile; on foot: the gun), so a repeated
    // or failed call cannot turn it the wrong way round.
    void Sitting_Weapon();
    void Sitting_Weapon(bool seated);
    void Weapon_Gun();
    void Weapon_Rocket();
    void change_Weapon();
    // Animation event of the laser stance.
    void laser() { beam = true; }

    void LaunchWeapon();
    void LaunchWeapon(int index);
    void SwitchWeapon();
    bm::weaponkit::Launcher* GetCurrentWeapon() const;
    void HideWeapon(bm::GameObject& weapon, bool show);
    // Hides every launcher's object (the controller shows the one in use when it fires).
    void deactivateLaunchers();

    void gunshooton();
    void Shootupp();
    void lasershoot();
    // "Laser" let go: the stance ends, the beam's object goes off (its gauge stops draining).
    void laserRelease();
    void Rocksmash();
    void holesmash();
    void portalclose();
    void blackholeclose();
    void carspawned();
    void CarOn();
    void rotationreset();

    // The gauge of a slot (null for another slot or a missing gauge).
    bm::Image* gaugeOf(int slot) const;
    // Where the weapon in hand would send a shot now: what a seeker has locked on; seated,
    // straight ahead of the vehicle; on foot, what the view points at (or far along it). The
    // screen's reticle is drawn over it.
    bm::Vec3 aimPoint() const;
    // Whether that point is somewhere else than where the view points.
    bool aimsOffCentre() const;

private:
    void selectLauncher();
    void setModeButtons(bool gunMode);
    void activateOnly(int index);
    void showAllButtons();
    void button(int index, bool show);
    void holdGrips(int slot, bool rightOnly);
    void setHandPlacement(bool on);
    void setCameraTilt(float tilt);
    void setLaserLock(bool on);
    void firstButtonChain();
    void secondButtonChain();
    void cycleGun(int step);
    void rocketStance();
    void castViewRay();
    bool seated() const;
    void aimAtView(bm::weaponkit::Launcher& launcher) const;
    void showAdButtons(const std::vector<bm::Ref<bm::GameObject>>& buttons);
    bool castPowerRay(bm::RaycastHit& hit) const;
    void placePower(bm::GameObject& effect, const bm::RaycastHit& hit, bool rockPortal);
    void openPower(int buttonIndex);
    void closePower(int buttonIndex);
    bm::GameObject* heroBands() const;

    bm::Vec3 summonPoint_{0.f};
    bool summonPending_ = false;
};
