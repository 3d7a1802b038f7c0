/*
 * Handles what launchers share: limiting the fire rate, choosing a target and placing the
 * crosshair, while a derived class supplies the shot itself through fire(). Each update drops a
 * hidden target, lets an active seeker look again, then places the crosshair from the result.
 * shoot() runs separately on the caller's demand and aims at whatever lock is held at that moment.
 */
#include "kits/weapons/Launcher.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kits/weapons/PoolSystem.h"
#include "kits/weapons/TargetTags.h"

namespace bm::weaponkit {

namespace {
// A seeker looks again this often: the lock need not follow every frame, and the overlap
// query is the costliest part of an active launcher.
constexpr float kSeekInterval = 0.1f;
}  // namespace

AudioSource* Launcher::audioSource() const {
    return const_cast<Launcher*>(this)->getComponent<AudioSource>();
}

GameObject* Launcher::ownerObject() const {
    if (GameObject* o = owner.get()) return o;
    return &const_cast<Launcher*>(this)->transform().root().gameObject();
}

Transform& Launcher::muzzleTransform() const {
    if (Transform* m = muzzle.get()) return *m;
    return const_cast<Launcher*>(this)->transform();
}

Vec3 Launcher::aimDirection() const {
    const Transform& m = muzzleTransform();
    if (const GameObject* t = target()) {
        const Vec3 to = t->transform().position() + Vec3(0.f, aimHeight, 0.f) - m.position();
        // A target almost on the muzzle gives no usable direction to normalize, so the muzzle's
        // forward is used.
        if (glm::length(to) > 1e-3f) return glm::normalize(to);
    }
    return m.forward();
}

bool Launcher::shoot() {
    if (!enabled()) return false;  // a launcher whose object is hidden still fires when told to
    const float now = Time::time();
    if (now < nextShot_) return false;
    // Counted from this shot, not from the missed deadline: at 0.15 s, a caller trying every 0.1 s
    // fires at 0, 0.2 and 0.4.
    nextShot_ = now + fireRate;
    const Transform& m = muzzleTransform();
    if (const GameObject* flash = muzzleFlash.get()) spawnEffect(*flash, m.position(), m.rotation());
    if (fireSound)
        if (AudioSource* source = audioSource()) source->playOneShot(fireSound);
    ++shotsFired_;
    fire(m.position(), aimDirection());
    return true;
}

void Launcher::update() {
    // Runs even when the launcher is not active, so a hidden object does not stay locked.
    if (target_ && !target_->activeInHierarchy()) target_ = nullptr;
    if (active && seeker) seek();
    placeCrosshair();
}

void Launcher::seek() {
    const float now = Time::time();
    if (now < nextSeek_) return;
    nextSeek_ = now + kSeekInterval;
    const Transform& m = muzzleTransform();
    const Vec3 from = m.position();
    const Vec3 forward = m.forward();
    // Comparing cosines avoids an acos per candidate: 35 degrees gives about 0.82, and a smaller
    // dot product lies outside the cone.
    const float minCos = std::cos(lockAngle * kDeg2Rad);
    GameObject* best = nullptr;
    float bestDistance = lockRange;
    for (Collider* c : Physics::overlapSphere(from, lockRange, lockMask, QueryTriggerInteraction::Ignore)) {
        GameObject* t = taggedTarget(c->gameObject(), targetTags);
        if (!t || isPartOf(*t, ownerObject())) continue;
        const Vec3 to = t->transform().position() + Vec3(0.f, aimHeight, 0.f) - from;
        const float d = glm::length(to);
        // The length test comes first because to / d needs a nonzero d. A target exactly at
        // lockRange is refused, and of two equally near ones the first found wins.
        if (d < 1e-3f || d >= bestDistance || glm::dot(to / d, forward) < minCos) continue;
        best = t;
        bestDistance = d;
    }
    // Finding nothing also clears the lock, including one set through lockOn().
    if (best)
        target_ = best;
    else
        target_ = nullptr;
}

void Launcher::placeCrosshair() {
    GameObject* mark = crosshair.get();
    if (!mark) return;
    // The lock is part of the condition because the placement below dereferences target_.
    const bool show = showCrosshair && active && target_;
    if (mark->activeSelf() != show) mark->setActive(show);
    if (show)
        mark->transform().setPosition(target_->transform().position() + Vec3(0.f, aimHeight * 2.f, 0.f));
}

}  // namespace bm::weaponkit
