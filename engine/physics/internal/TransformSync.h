#pragma once
// Keeps Transforms and the Bullet world in agreement around a step: read() takes in what
// code moved since the last step, write() hands the step's body poses to the Transforms.
// Internal to engine/physics.
namespace bm::detail {

class WorldImpl;

struct TransformSync {
    static void read(WorldImpl& world);
    static void write(WorldImpl& world);
};

}  // namespace bm::detail
