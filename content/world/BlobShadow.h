#pragma once
// A soft dark disc on the ground under a character or a vehicle, for the graphics quality
// levels that draw no shadow map: it shows where he stands and how high he jumps. It follows
// the ground below its owner (a ray down, past the owner's own colliders), lies flat on it,
// and fades and shrinks as the owner rises. Hidden while a shadow map draws real shadows.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace content {

class BlobShadow : public bm::Behaviour {
public:
    float radius = 0.5f;     // metres, on the ground under the standing owner
    float fadeHeight = 8.f;  // metres above the ground where it is gone
    bm::Vec3 offset{0.f};    // from the owner's origin to the point the ray starts above

    void start() override;
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    bm::Ref<bm::GameObject> disc_;
};

// Adds a blob shadow of `radius` to `owner`.
BlobShadow& addBlobShadow(bm::GameObject& owner, float radius);

}  // namespace content
