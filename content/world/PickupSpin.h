#pragma once
// Turns a pickup about the world's up and bobs it gently, so coins, health packs and outfit
// pickups catch the eye as things to take rather than props. It adds its turn and its bob to
// wherever the object is, so the tilt it was built with stays (a coin stands on its edge) and
// whoever moves the pickup (a gift box brought back to its marker) moves it for good.
#include "engine/core/Behaviour.h"

namespace content {

class PickupSpin : public bm::Behaviour {
public:
    float degreesPerSecond = 120.f;
    float bobHeight = 0.12f;  // m above and below its place
    float bobSeconds = 1.6f;  // one rise and fall

    // The turn it has made so far (degrees, 0..360).
    float yaw() const { return yaw_; }

    void awake() override;
    void update() override;

private:
    float yaw_ = 0.f;
    float phase_ = 0.f;
    float bob_ = 0.f;  // the height it stands above its place now
};

}  // namespace content
