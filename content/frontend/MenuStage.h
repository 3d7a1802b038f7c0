#pragma once
// Small components that stage the menu's 3D backdrop.
#include "content/hero/HeroOutfit.h"
#include "engine/core/GameObject.h"
#include "game/core/IndexGuard.h"

namespace content {

// The menu camera: it circles the hero slowly while the title shows, and glides to a close
// view with the hero on the right of the screen while `closeUpWhile` is active (the shop's
// stand). Real time: a paused clock does not stop it.
class MenuCameraRig : public bm::Behaviour {
public:
    bm::Vec3 focus{0.f};  // the hero's feet
    bm::Ref<bm::GameObject> closeUpWhile;
    float orbitRadius = 5.2f;
    float orbitHeight = 1.9f;
    float degreesPerSecond = 7.f;

    void start() override;
    void lateUpdate() override;

private:
    void pose(bm::Vec3& position, bm::Vec3& lookAt) const;
    float angle_ = 205.f;
};

// Turns its object about the vertical, in real time (the shop's stand).
class Turntable : public bm::Behaviour {
public:
    float degreesPerSecond = 28.f;
    void update() override;
};

// Dresses a hero model in the saved outfit ("Gun", "heads", "bands") each time it shows.
class SavedOutfitLook : public bm::Behaviour {
public:
    HeroOutfit outfit;
    void onEnable() override;

private:
    IndexGuard guard_;
};

}  // namespace content
