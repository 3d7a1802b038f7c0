/*
 * Draws a weapon's beam each frame, either to the weapon's target or straight ahead, and keeps its
 * sound, particles, texture tiling and gauge in step. Other objects drive it through messages
 * registered by name. Two flags hold its state between frames: LaserSaver allows the line to be
 * switched on once per enabling, and UpdateSaver freezes the beam after DisablePrepare(). Enabling
 * the component clears both.
 */
#include "game/weapons/EGA_LaserNew.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/player/FreeLookCam.h"
#include "game/weapons/WeaponController.h"
#include "kits/weapons/PoolSystem.h"

using namespace bm;

EGA_LaserNew::EGA_LaserNew() {
    onMessage("laser_off", &EGA_LaserNew::laser_off);
    onMessage("laser_On", &EGA_LaserNew::laser_On);
    onMessage("laserlock", &EGA_LaserNew::laserlock);
    onMessage("laserUnlock", &EGA_LaserNew::laserUnlock);
    onMessage("DisablePrepare", &EGA_LaserNew::DisablePrepare);
}

void EGA_LaserNew::awake() {
    line_ = getComponent<LineRenderer>();
    Effects.clear();
    // Inactive children are included, so effects that are switched on later are controlled too.
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true))
        Effects.emplace_back(p);
    if (HitEffect)
        for (ParticleSystem* p : HitEffect->getComponentsInChildren<ParticleSystem>(true))
            Effects.emplace_back(p);
}

void EGA_LaserNew::onEnable() {
    // A new stance draws the beam again, even after an earlier one froze or hid it.
    LaserSaver = false;
    UpdateSaver = false;
}

void EGA_LaserNew::onDisable() {
    setAudio(false);
    if (line_) line_->setEnabled(false);
    // Effects under HitEffect may belong to another object, which disabling this one would not
    // stop.
    for (const auto& e : Effects)
        if (e && e->isPlaying()) e->stop();
}

void EGA_LaserNew::setAudio(bool on) {
    if (!laserweapon) return;
    // Called every frame by update(), so the source is touched only when its state really changes.
    if (AudioSource* source = laserweapon->audioSource(); source && source->enabled() != on)
        source->setEnabled(on);
}

void EGA_LaserNew::playEffects() {
    // Effects already playing are left to run, or they would restart every frame.
    for (const auto& e : Effects)
        if (e && !e->isPlaying()) e->play();
}

void EGA_LaserNew::ignoreOwner() {
    // The pairs stay ignored until either collider goes, so once per owner is enough.
    if (ownerIgnored_ || !Owner) return;
    auto* own = getComponent<Collider>();
    if (!own) return;
    // Set only once both the owner and this collider are found; until then update() tries again
    // each frame.
    ownerIgnored_ = true;
    for (Collider* c : Owner->transform().root().gameObject().getComponentsInChildren<Collider>(true))
        Physics::ignoreCollision(*own, *c);
}

void EGA_LaserNew::update() {
    if (laserweapon) {
        laserweapon->active = true;
        laserweapon->seeker = true;
    }
    if (line_)
        if (const auto material = line_->material()) {
            // Length still holds the values worked out on the previous frame; this frame's are set
            // further down.
            material->setTextureScale("_MainTex", {Length[0], Length[1]});
            material->setTextureScale("_Noise", {Length[2], Length[3]});
        }
    ignoreOwner();
    // A frozen beam stops here, so its gauge no longer drains, though the weapon's flags above are
    // still written.
    if (!line_ || UpdateSaver) return;

    const Vec3 start = transform().position();
    // Scaled by frame time, so the gauge empties at the same rate at any frame rate, with or
    // without a target.
    if (laserfill)
        laserfill->setFillAmount(laserfill->fillAmount() -
                                 WeaponController::kGaugeDrainPerSecond * Time::deltaTime());
    Vec3 end;
    if (GameObject* target = laserweapon ? laserweapon->target() : nullptr) {
        RaycastHit hit;
        // The ray supplies only the surface normal. On a miss the normal is zero and the hit
        // effect sits exactly at the beam's end.
        const Vec3 normal =
            Physics::raycast(start, transform().forward(), hit, MaxLength) ? hit.normal : Vec3(0.f);
        // The beam ends 1 m above the target's origin, whatever the ray has met.
        end = target->transform().position() + Vec3(0.f, 1.f, 0.f);
        setAudio(true);
        if (HitEffect)
            HitEffect->transform().setPositionAndRotation(end + normal * HitOffset, Quaternion::identity);
        playEffects();
        const float distance = glm::length(target->transform().position() - start);
        // Tiling grows with distance so the pattern keeps its size: with a texture length of 1, a
        // target 20 m away gives 20 repeats.
        Length[0] = MainTextureLength * distance;
        Length[2] = NoiseTextureLength * distance;
        // Spawned on every frame that has a target, not just on the first.
        if (const GameObject* boom = Explosion.get())
            weaponkit::spawnEffect(*boom, end, transform().rotation());
    } else {
        setAudio(false);
        // With no target the beam has a fixed length and no ray is cast, so nothing in its way
        // shortens it.
        const Vec3 forward = head ? head->forward() : transform().forward();
        end = start + forward * kUnlockedLength;
        if (HitEffect) HitEffect->transform().setPosition(end);
        playEffects();
        const float distance = glm::length(end - start);
        Length[0] = MainTextureLength * distance;
        Length[2] = NoiseTextureLength * distance;
    }
    line_->setPositionCount(2);
    line_->setPosition(0, start);
    line_->setPosition(1, end);
    // The points are set before the line first shows. Once LaserSaver is set, a line hidden by
    // other code stays hidden until the next enabling.
    if (!line_->enabled() && !LaserSaver) {
        LaserSaver = true;
        line_->setEnabled(true);
    }
}

void EGA_LaserNew::laser_off() {
    setAudio(false);
    // The button appears only when the gauge has run out, not each time the beam stops.
    if (laserfill && laserfill->fillAmount() <= 0.f && laser_adbtn) laser_adbtn->setActive(true);
}

void EGA_LaserNew::laser_On() {
    setAudio(false);
}

void EGA_LaserNew::laserlock() {
    // The lock and the levelled tilt go to the assigned rig, while firstlook is cleared on the
    // shared one; they need not be the same object.
    if (FreeLookCam* rig = cameralser.get()) {
        rig->laserlock = true;
        rig->m_TiltAngle = 0.f;
    }
    if (FreeLookCam* rig = FreeLookCam::ins.get()) rig->firstlook = false;
}

void EGA_LaserNew::laserUnlock() {
    // Only the lock is undone; the tilt and firstlook stay as laserlock() left them.
    if (FreeLookCam* rig = cameralser.get()) rig->laserlock = false;
}

void EGA_LaserNew::DisablePrepare() {
    if (line_) line_->setEnabled(false);
    // Without this the next update() would start the effects stopped below again.
    UpdateSaver = true;
    for (const auto& e : Effects)
        if (e && e->isPlaying()) e->stop();
}
