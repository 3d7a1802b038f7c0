#pragma once
// The renderer as an engine system: it knows every enabled camera, light and renderer, builds
// each frame's views on the CPU (culling, instance batches, sorting) and hands them with the
// screen UI's draw lists to its backend in the render() phase. Without a backend nothing is
// drawn and nothing is built, but components keep and update their data all the same.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StaticBatcher.h"

namespace bm {

struct QualityLevel;

class Camera;
class Light;
class Renderer;

class RenderSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Rendering;
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend = nullptr);
    ~RenderSystem() override;

    // The running engine's render system, or null.
    static RenderSystem* find();

    bool hasBackend() const { return backend_ != nullptr; }
    RenderBackend* backend() const { return backend_.get(); }
    RenderSettings& settings() { return settings_; }
    // Pixels: the backend's drawable, else the input's screen size.
    Vec2 screenSize() const;

    void addCamera(Camera& c);
    void removeCamera(Camera& c);
    void addLight(Light& l);
    void removeLight(Light& l);
    void addRenderer(Renderer& r);
    void removeRenderer(Renderer& r);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    Light* sun() const { return lights_.empty() ? nullptr : lights_.front(); }
    StaticBatcher& staticBatches() { return static_; }

    // What every camera sees now. render() calls it; tests call it without a backend.
    const RenderFrame& buildFrame();
    const RenderStats& stats() const { return stats_; }

    void render() override;
    void sceneUnloading(Scene& scene) override;

    // --- --trace-frames and --screenshot ---
    void setTraceFrames(bool on) { traceFrames_ = on; }
    // Off: render() draws only a frame that is to be captured (headless pictures: nobody sees
    // the others, and the software rasteriser is the slowest part of such a run).
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    // Writes a PNG of the frame drawn while Time.frameCount is `frame`.
    void captureAtFrame(long long frame, std::string path);
    bool captureDone() const { return captureDone_; }
    // Draws the current state again and writes it; false with a message on failure.
    bool captureNow(const std::string& path, std::string* error);
    const std::string& captureError() const { return captureError_; }

private:
    // Fills the frame's shadow pass (off at a quality level without a shadow map).
    void collectShadowCasters(RenderFrame& frame, const QualityLevel& quality);
    bool listed(const Renderer& r) const;
    // Drops the entries removeRenderer emptied.
    void closeUpRenderers();
    void draw();
    bool writeCapture(const std::string& path, std::string* error);

    std::unique_ptr<RenderBackend> backend_;
    RenderSettings settings_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Renderer*> renderers_;  // dynamic ones; static mesh renderers live in static_
    size_t emptySlots_ = 0;             // renderers_ entries emptied by removeRenderer
    StaticBatcher static_;
    RenderFrame frame_;
    std::vector<std::unique_ptr<Mesh>> scratch_;
    size_t scratchUsed_ = 0;
    RenderStats stats_;
    bool traceFrames_ = false;
    bool drawEveryFrame_ = true;
    long long captureFrame_ = -1;
    std::string capturePath_;
    bool captureDone_ = false;
    std::string captureError_;
};

}  // namespace bm
