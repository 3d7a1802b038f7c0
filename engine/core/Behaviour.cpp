/*
 * Hands a behaviour's requests to the engine: enabling goes to Lifecycle, delayed calls to the
 * scheduler, coroutines to the sequence runner, with this behaviour passed along as their owner.
 * Scheduling or starting goes through Engine::current(), which throws when no engine runs.
 * Cancelling, stopping and querying use tryCurrent() and then do nothing or answer false.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace bm {

// Copies keep settings and message handlers; runtime state starts afresh.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), enabled_(other.enabled_), handlers_(other.handlers_) {}

Behaviour::~Behaviour() = default;

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already stored, so on an inactive or destroyed object the change is kept without
    // any callback.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
    if (on)
        Lifecycle::activate(*this);
    else
        Lifecycle::deactivate(*this, false);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Behaviour::skipPhase(unsigned char bit) {
    if (skip_ & bit) return;
    skip_ |= bit;
    // The engine nulls this behaviour's slot instead of erasing it, because the call comes from
    // inside its dispatch loop; the list is compacted at the end of the frame.
    if (Engine* e = Engine::tryCurrent()) e->skipPhase(*this, bit);
}

void Behaviour::scheduleCall(const MethodKey& key, std::function<void()> fn, float delay, float every) {
    Engine::current().scheduler().schedule(*this, key, std::move(fn), delay, every);
}

void Behaviour::cancelCalls(const MethodKey* key) {
    if (Engine* e = Engine::tryCurrent()) e->scheduler().cancel(*this, key);
}

bool Behaviour::hasCalls(const MethodKey* key) const {
    Engine* e = Engine::tryCurrent();
    return e && e->scheduler().has(*this, key);
}

SequenceHandle Behaviour::startSequence(Sequence sequence) {
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
        Log::warning("a sequence of " + (owner_ ? owner_->name() : std::string("?")) +
                     " could not start: the object is inactive");
        return {};
    }
    return Engine::current().sequences().start(*this, std::move(sequence));
}

void Behaviour::stopSequence(SequenceHandle handle) {
    if (Engine* e = Engine::tryCurrent()) e->sequences().stop(handle, this);
}

void Behaviour::stopAllSequences() {
    if (Engine* e = Engine::tryCurrent()) e->sequences().stopOwner(*this);
}

}  // namespace bm
