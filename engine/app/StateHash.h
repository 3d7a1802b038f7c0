#pragma once
// A fingerprint of the running game, so two runs can be shown to be the same run: every
// object's name, active flag and local transform, every rigid body's velocities, every saved
// value, the time scale and the frame. Runs with the same input, seed and settings give the
// same hashes frame by frame; the first frame whose hash differs is where they part.
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"

namespace bm {

uint64_t stateHash(Engine& engine);
// Sixteen hex digits: how a hash is written in the trace.
std::string hashText(uint64_t hash);

// Writes {"type": "hash", "hash": "..."} to the trace at the end of every frame whose number
// is a multiple of `every` (frame 0 included).
class StateHashWriter : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Observers;
    explicit StateHashWriter(long long every) : every_(every) {}
    void endFrame() override;

private:
    long long every_;
};

}  // namespace bm
