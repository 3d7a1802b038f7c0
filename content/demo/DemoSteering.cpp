/*
 * Turns a world direction into the two movement axes by projecting it on the camera's flattened
 * forward and right, and places the hero near a point for a cut.
 */
#include "content/demo/DemoSteering.h"

#include "engine/render/Camera.h"

namespace content {

using namespace bm;

void steer(RawInput& input, Vec3 world) {
    Camera* cam = Camera::main();
    Vec3 fwd = cam ? cam->transform().forward() : Vector3::forward;
    fwd.y = 0;
    fwd = Vector3::normalized(fwd);
    // Forward turned a quarter in the ground plane: (0, 0, 1) gives (1, 0, 0).
    const Vec3 right(fwd.z, 0.f, -fwd.x);
    world.y = 0;
    world = Vector3::normalized(world);
    input.namedAxis("Horizontal", glm::dot(world, right));
    input.namedAxis("Vertical", glm::dot(world, fwd));
}

void steerTowards(RawInput& input, const Transform& walker, Vec3 point) {
    if (Camera::main()) steer(input, point - walker.position());
}

void stopSteering(RawInput& input) {
    input.namedAxis("Horizontal", 0.f);
    input.namedAxis("Vertical", 0.f);
}

void cutTo(GameObject& hero, Vec3 place, float metres) {
    Vec3 from = hero.transform().position() - place;
    from.y = 0.f;
    // Within 0.1 m there is no usable direction to normalise, so -Z stands in.
    from = glm::length(from) > 0.1f ? Vector3::normalized(from) : Vec3(0.f, 0.f, -1.f);
    hero.transform().setPosition(place + from * metres + Vec3(0.f, 0.1f, 0.f));
}

}  // namespace content
