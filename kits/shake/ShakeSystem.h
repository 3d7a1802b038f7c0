#pragma once
// The camera-shake kit's engine system. A shake is an offset laid over each camera's own
// transform while the frame is drawn: the system adds it just before the renderer draws and
// takes it off again at the end of the frame, so the camera rig (and anything that reads the
// camera's transform in the frame's updates) never sees it and never drifts.
//
// Shakes run in scaled time: slow motion slows them, a pause holds them.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "kits/shake/ShakePreset.h"

namespace bm {
class Camera;
class Transform;
}  // namespace bm

namespace bm::shake {

// Makes installEngineSystems() add the shake system to every engine made afterwards.
void useCameraShake();

class ShakeSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::CameraOffsets;

    // The running engine's shake system, or null.
    static ShakeSystem* current();

    // Every camera, each separately, shakes once with `preset` at `strength` (0..1).
    void shakeAll(const ShakePreset& preset, float strength = 1.f);
    int activeShakes() const { return static_cast<int>(shakes_.size()); }
    // The offset the camera wears while this frame is drawn (zero when it does not shake).
    struct Offset {
        Vec3 position{0.f};  // metres, camera axes
        Vec3 rotation{0.f};  // degrees, camera axes
    };
    Offset offsetFor(const Camera& camera) const;

    void animate(double dt) override;
    void render() override;
    void endFrame() override;

private:
    struct Shake {
        ShakePreset preset;
        float strength = 1.f;
        float elapsed = 0.f;
        float seed = 0.f;
        const Camera* camera = nullptr;  // null: every camera
    };
    struct Worn {
        Ref<Transform> transform;
        Vec3 position{0.f};
        Quat rotation{1.f, 0.f, 0.f, 0.f};
    };
    static float envelope(const Shake& s);
    static float length(const Shake& s) { return s.preset.fadeInSeconds + s.preset.fadeOutSeconds; }

    std::vector<Shake> shakes_;
    std::vector<Worn> worn_;  // what the cameras were before the offset went on
};

}  // namespace bm::shake
