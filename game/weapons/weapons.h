#pragma once
// The hero's on-screen button data, set in the scene: the fire buttons that the input, the
// weapon controller and the kicks show and hide by index, the gun models, the grip points of
// every weapon slot, the camera rig, the screen crosshair and the jump button's pictures.
//
// Roles of the fire buttons by index: 0 laser (the only one left while the laser fires);
// 3 jump, with its picture as its first child; 3, 4, 12, 13 shown in gun mode; 5, 6, 9
// aiming; 7 rock portal; 8 black hole; 10, 11 the gun's fire pair; 15, 16 the rocket's fire
// pair. A scene may have fewer buttons than an index names: showing or hiding a missing one
// is reported once and skipped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

class weapons : public bm::Behaviour {
public:
    static constexpr int kJumpButton = 3;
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
    // Buttons first..last, both included.
    void setButtonsActive(int first, int last, bool active);
    // The picture of the jump button (the image on its first child) becomes jumper[index].
    void setJumpSprite(int index);

private:
    void reportMissing(const char* what, int index);
    bool missingReported_ = false;
};
