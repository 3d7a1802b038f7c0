#pragma once
// Streaks rushing out from the middle of the screen while the hero moves fast: the sprint's
// lines (shown by the sprint itself) and the zip's (shown here while the rope pulls him). The
// picture is painted in code; every few hundredths of a second it is shown from another
// offset, so the streaks flicker past instead of standing still.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

class ThirdPersonCharacter;

namespace bm {
class GameObject;
class Image;
class Texture;
}  // namespace bm

namespace content {

class SpeedLines : public bm::Behaviour {
public:
    bm::Ref<bm::Image> sprintLines;  // shown and hidden by the sprint
    bm::Ref<bm::Image> zipLines;     // shown while the zip flies
    float flickerSeconds = 0.05f;    // unscaled: the air's slow motion does not slow the streaks

    // True while the zip's lines show.
    bool zipping() const;

    void awake() override;
    void lateUpdate() override;

private:
    void flicker(bm::Image& image);

    bm::Ref<ThirdPersonCharacter> character_;
    float untilFlicker_ = 0.f;
    bm::Rng rng_{0x5eed11e5};
};

// The streak picture: clear in the middle, the lines thickening towards the edges.
std::shared_ptr<bm::Texture> speedLinesTexture();

// Gives `image` the streak picture, a crop of it that flicker() moves about.
void paintSpeedLines(bm::Image& image, float alpha);

}  // namespace content
