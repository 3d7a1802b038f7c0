// The hero's area powers (the rock portal and the black hole) and the summoning of his
// vehicle: both need the view's ray to meet something, or the button does nothing.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "game/core/SavedKeys.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/weapons.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"
#include "kits/weapons/PoolSystem.h"
#include "kits/weapons/TargetTags.h"

using namespace bm;

namespace {
constexpr int kRockButton = 7, kBlackHoleButton = 8;
const Vec3 kSummonOffset{0.f, 2.f, 5.f};

// Null for a missing button set, an index outside the list, an empty entry or a button without an
// Image; both callers then skip the picture.
Image* buttonImage(weapons* buttons, int index) {
    if (!buttons || index < 0 || index >= buttons->buttonCount() ||
        !buttons->firebuttons[static_cast<size_t>(index)])
        return nullptr;
    return buttons->firebuttons[static_cast<size_t>(index)]->getComponent<Image>();
}
}  // namespace

// Gives the first hit that is not the hero himself, in the order raycastAll returns them. On
// false, hit is left untouched, so callers must check the result before reading it.
bool WeaponController::castPowerRay(RaycastHit& hit) const {
    if (!cam) return false;
    const Transform& view = cam->transform();
    for (const RaycastHit& h : Physics::raycastAll(view.position(), view.forward(), kPowerRayLength,
                                                   targetstoattack, QueryTriggerInteraction::Ignore)) {
        // The ray starts at the camera and can pass through the hero; without this a power could
        // open on his own body.
        if (h.collider && weaponkit::isPartOf(h.collider->gameObject(), &gameObject())) continue;
        hit = h;
        return true;
    }
    return false;
}

// Leaves just the used power's button shown, with its Image switched off, until closePower()
// brings the buttons back.
void WeaponController::openPower(int buttonIndex) {
    if (charanim) charanim->play("rage");
    for (int i = 0; i < totalbtn; ++i) button(i, false);
    button(buttonIndex, true);
    if (Image* image = buttonImage(weaponz.get(), buttonIndex)) image->setEnabled(false);
}

void WeaponController::closePower(int buttonIndex) {
    showAllButtons();
    if (Image* image = buttonImage(weaponz.get(), buttonIndex)) image->setEnabled(true);
    // Comes after showAllButtons(), so that the gun's fire button ends up hidden whatever that
    // call did to it.
    button(10, false);
}

// A struck human or vehicle gets the effect at its own position and rotation; anything else gets
// it at the exact point the ray met.
void WeaponController::placePower(GameObject& effect, const RaycastHit& hit, bool rockPortal) {
    GameObject* struck = hit.transform ? &hit.transform->gameObject() : nullptr;
    if (struck && (struck->tag() == "Human" || struck->tag() == "Vehicle")) {
        effect.transform().setPositionAndRotation(struck->transform().position(),
                                                  struck->transform().rotation());
    } else if (rockPortal) {
        // A turn of 360 degrees equals no turn, so the portal stands upright whatever its last
        // rotation; the black hole below keeps the rotation it had.
        effect.transform().setPositionAndRotation(hit.point, Quaternion::euler(0.f, 360.f, 0.f));
    } else {
        effect.transform().setPosition(hit.point);
    }
    // Off and on again: the effect starts over where it now stands.
    effect.setActive(false);
    effect.setActive(true);
}

void WeaponController::Rocksmash() {
    RaycastHit hit;
    // Cast before anything changes, so a miss leaves animation, buttons and effects as they were.
    if (!castPowerRay(hit)) return;
    openPower(kRockButton);
    if (GameObject* portal = portalrocks.get()) {
        if (GameObject* stones = rocks.get()) {
            // Puts the stones back at their starting place relative to their parent and restarts
            // them, so a second use does not begin where the first one ended.
            stones->transform().setLocalPosition({1.f, 1.f, 1.f});
            stones->transform().setLocalRotation(Quaternion::identity);
            stones->setActive(false);
            stones->setActive(true);
        }
        placePower(*portal, hit, true);
    }
    invoke(&WeaponController::portalclose, kPowerSeconds);
}

void WeaponController::holesmash() {
    RaycastHit hit;
    if (!castPowerRay(hit)) return;
    openPower(kBlackHoleButton);
    if (GameObject* hole = blackhole.get()) placePower(*hole, hit, false);
    invoke(&WeaponController::blackholeclose, kPowerSeconds);
}

void WeaponController::portalclose() {
    closePower(kRockButton);
    if (portalrocks) portalrocks->setActive(false);
    if (rocks) rocks->setActive(false);
}

void WeaponController::blackholeclose() {
    closePower(kBlackHoleButton);
    if (blackhole) blackhole->setActive(false);
}

void WeaponController::carspawned() {
    // No hit, no car: it would otherwise stand wherever the last ray ended, or at the origin.
    if (!myHit) return;
    // Kept for CarOn(), which runs a second later, when the view may no longer meet anything.
    summonPoint_ = myHitPoint;
    summonPending_ = true;
    if (const GameObject* sparkle = CarParticle.get())
        weaponkit::spawnEffect(*sparkle, summonPoint_, sparkle->transform().rotation());
    if (charanim) charanim->play("rage");
    if (SavedKeys::Category_.get() == 0 && carsspawn_adbtn) carsspawn_adbtn->setActive(true);
    static bool logged = false;
    GameManager* gm = liveGameManager("hiding the HUD for the summoned vehicle", logged);
    if (gm && gm->Main_Canvas) gm->Main_Canvas->setActive(false);
    invoke(&WeaponController::CarOn, 1.f);
}

void WeaponController::CarOn() {
    static bool logged = false;
    GameManager* gm = liveGameManager("showing the HUD after the summoned vehicle", logged);
    if (summonPending_ && playercar) {
        // The vehicle summoned before goes first, so tempcar refers to one summoned vehicle at a
        // time.
        if (GameObject* old = tempcar.get()) {
            old->setActive(false);
            destroy(*old);
        }
        // The view's present hit wins over the stored point. The offset is along world axes and
        // does not turn with the hero: a hit at (10, 0, 20) puts the car at (10, 2, 25), above the
        // ground so that it does not start inside it.
        GameObject& car = instantiate(*playercar, (myHit ? myHitPoint : summonPoint_) + kSummonOffset,
                                      transform().rotation());
        car.setActive(true);
        tempcar = &car;
    }
    // Outside the condition above, so the HUD that carspawned() hid comes back even when no
    // vehicle was created.
    if (gm && gm->Main_Canvas) gm->Main_Canvas->setActive(true);
}
