/*
 * Moves the menu's camera, turns the display stand and dresses a hero model from saved choices.
 * For the camera, pose() works out where it should be; start() jumps there and lateUpdate() eases
 * toward it. The outfit is read from the saved keys again at each enable.
 */
#include "content/frontend/MenuStage.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/ShopPrices.h"

namespace content {

using namespace bm;

void MenuCameraRig::pose(Vec3& position, Vec3& lookAt) const {
    if (closeUpWhile && closeUpWhile->activeInHierarchy()) {
        // The hero faces +z; looking at a point to his side puts him on the right of the screen.
        lookAt = focus + Vec3(1.15f, 1.05f, 0.f);
        position = lookAt + Vec3(0.f, 0.25f, 4.1f);
        return;
    }
    // Angle 0 is in front of the hero, on +z. The initial 205 degrees gives about (-2.2, 1.9,
    // -4.7) from the focus, behind him.
    const float a = glm::radians(angle_);
    lookAt = focus + Vec3(0.f, 1.1f, 0.f);
    position = focus + Vec3(std::sin(a) * orbitRadius, orbitHeight, std::cos(a) * orbitRadius);
}

void MenuCameraRig::start() {
    Vec3 position, lookAt;
    pose(position, lookAt);
    transform().setPosition(position);
    transform().lookAt(lookAt);
}

void MenuCameraRig::lateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    angle_ = std::fmod(angle_ + degreesPerSecond * dt, 360.f);
    Vec3 position, lookAt;
    pose(position, lookAt);
    // Eases toward the pose: a change of screen glides instead of cutting.
    const float k = 1.f - std::exp(-dt * 6.f);
    // k follows the frame time, so the glide looks alike at any frame rate: about 0.095 at 60
    // frames a second.
    const Vec3 at = transform().position() + (position - transform().position()) * k;
    // The old look target is not stored, so a point 4 units ahead stands in for it and is blended
    // by the same k.
    const Vec3 ahead = at + transform().forward() * 4.f;
    transform().setPosition(at);
    transform().lookAt(ahead + (lookAt - ahead) * k);
}

void Turntable::update() {
    transform().rotate(Vector3::up, degreesPerSecond * Time::unscaledDeltaTime(), Space::World);
}

void SavedOutfitLook::onEnable() {
    const int skin = guard_.fit(SavedKeys::Gun.name, SavedKeys::Gun.get(), outfit.textures.size());
    if (outfit.body && !outfit.textures.empty())
        if (auto material = outfit.body->instanceMaterial(0)) {
            material->setTexture("_MainTex", outfit.textures[skin]);
            material->setTexture("_DetailAlbedoMap", outfit.textures[skin]);
        }
    ShopPrices::showOnly(outfit.masks,
                         guard_.fit(SavedKeys::heads.name, SavedKeys::heads.get(), outfit.masks.size()));
    ShopPrices::showOnly(outfit.bands,
                         guard_.fit(SavedKeys::bands.name, SavedKeys::bands.get(), outfit.bands.size()));
}

}  // namespace content
