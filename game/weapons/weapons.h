#pragma once
// The hero's on-screen button data, set in the scene: the fire buttons that the input, the
// weapon controller and the kicks show and hide by index, the gun models, the grip points of
// every weapon slot, the camera rig, the screen crosshair and the jump button's pictures.
//
// The fire buttons' roles are named once, below (FireButton); code names a button by its role.
// A scene may have fewer buttons than the roles: showing or hiding a missing one is reported
// once and skipped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

// The role of each fire button: its index in `weapons::firebuttons`.
enum class FireButton : int {
    Laser = 0,  // the only one left while the laser fires; hidden in rocket mode
    Punch = 1,
    Roll = 2,
    Jump = 3,         // its picture is its first child; shown in gun mode and in the air
    Superkick = 4,    // the air kick: shown in gun mode and in the air
    PreviousGun = 5,  // 5, 6 and 9 show while aiming; 5 hides in the air
    NextGun = 6,
    RockPortal = 7,
    BlackHole = 8,
    WeaponSwitch = 9,  // hidden again when firing ends
    GunFire = 10,      // 10 and 11: the gun's fire pair (gun mode, and seated)
    GunFireLeft = 11,
    Shooton = 12,  // 12 and 13 show in gun mode, hide in rocket mode
    Combo = 13,
    CarSpawn = 14,
    RocketFire = 15,  // 15 and 16: the rocket's fire pair (rocket mode only)
    RocketFireLeft = 16,
    Count
};

class weapons : public bm::Behaviour {
public:
    // The jump button's pictures: on the ground, armed for the swing, on a surface.
    static constexpr int kJumperGround = 0, kJumperArmed = 1, kJumperSurface = 2;

    std::vector<bm::Ref<bm::GameObject>> firebuttons;
    std::vector<bm::Ref<bm::GameObject>> guns;
    std::vector<bm::Ref<bm::GameObject>> rhand;
    std::vector<bm::Ref<bm::GameObject>> lhand;
    bm::Ref<bm::GameObject> maincam;
    bm::Ref<bm::GameObject> localcrosshair;
    std::vector<bm::Sprite> jumper;

    int buttonCount() const { return static_cast<int>(firebuttons.size()); }
    void setButtonActive(int index, bool active);
    void setButtonActive(FireButton role, bool active) { setButtonActive(static_cast<int>(role), active); }
    // Buttons first..last, both included.
    void setButtonsActive(int first, int last, bool active);
    // The picture of the jump button (the image on its first child) becomes jumper[index].
    void setJumpSprite(int index);

private:
    void reportMissing(const char* what, int index);
    bool missingReported_ = false;
};
