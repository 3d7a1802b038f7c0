/*
 * Folds the game's state into one running hash and writes it to the trace as text. stateHash()
 * adds the frame and time scale, then the objects, then the saved values; the result depends on
 * that order, so moving or adding a step changes every hash and breaks comparison with earlier
 * traces.
 */
#include "engine/app/StateHash.h"

#include <cinttypes>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Fnv1a.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"

namespace bm {
namespace {

// The length goes in first so that neighbouring texts cannot run together: "ab", "c" and "a", "bc"
// hash differently.
void addText(Fnv1a& h, const std::string& text) {
    h.addValue(text.size());
    h.add(text.data(), text.size());
}

void addVec(Fnv1a& h, Vec3 v) {
    h.addValue(v.x);
    h.addValue(v.y);
    h.addValue(v.z);
}

}  // namespace

uint64_t stateHash(Engine& engine) {
    Fnv1a h;
    h.addValue(engine.clock().frameCount());
    h.addValue(engine.clock().timeScale());
    // Objects in scene order, so an object made in another order also changes the hash.
    for (GameObject* o : detail::allObjects(true)) {
        addText(h, o->name());
        h.addValue(o->activeSelf());
        const Transform& t = o->transform();
        addVec(h, t.localPosition());
        const Quat q = t.localRotation();
        h.addValue(q.x);
        h.addValue(q.y);
        h.addValue(q.z);
        h.addValue(q.w);
        addVec(h, t.localScale());
        if (const Rigidbody* body = o->getComponent<Rigidbody>()) {
            addVec(h, body->velocity());
            addVec(h, body->angularVelocity());
        }
    }
    for (const PrefEntry& e : Prefs::store().entries()) {
        addText(h, e.key);
        // The type goes in ahead of the one value that belongs to it, so a saved value that
        // changes type also shows.
        h.addValue(static_cast<int>(e.type));
        if (e.type == PrefType::Int) h.addValue(e.intValue);
        if (e.type == PrefType::Float) h.addValue(e.floatValue);
        if (e.type == PrefType::Text) addText(h, e.textValue);
    }
    return h.value;
}

std::string hashText(uint64_t hash) {
    // Sixteen digits and the terminating zero; 255 is padded to 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

void StateHashWriter::endFrame() {
    Engine& engine = Engine::current();
    // Zero or less turns the writer off, and testing that first keeps the remainder from dividing
    // by zero. With 10, frames 0, 10 and 20 are written.
    if (every_ <= 0 || engine.clock().frameCount() % every_ != 0) return;
    Trace::write({{"type", "hash"}, {"hash", hashText(stateHash(engine))}});
}

}  // namespace bm
