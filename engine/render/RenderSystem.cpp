#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicMerger.h"
#include "engine/render/FrameCollector.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/UiDrawList.h"

namespace bm {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::find() {
    Engine* e = Engine::tryCurrent();
    return e ? e->system<RenderSystem>() : nullptr;
}

Vec2 RenderSystem::screenSize() const {
    if (backend_) return backend_->size();
    if (Engine* e = Engine::tryCurrent()) return e->input().screenSize();
    return {1280.f, 720.f};
}

void RenderSystem::addCamera(Camera& c) {
    if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}
void RenderSystem::removeCamera(Camera& c) {
    std::erase(cameras_, &c);
}
void RenderSystem::addLight(Light& l) {
    if (std::find(lights_.begin(), lights_.end(), &l) == lights_.end()) lights_.push_back(&l);
}
void RenderSystem::removeLight(Light& l) {
    std::erase(lights_, &l);
}

bool RenderSystem::listed(const Renderer& r) const {
    return r.renderSlot_ >= 0 && static_cast<size_t>(r.renderSlot_) < renderers_.size() &&
           renderers_[static_cast<size_t>(r.renderSlot_)] == &r;
}

void RenderSystem::addRenderer(Renderer& r) {
    // A static renderer is batched for as long as it stays enabled.
    if (auto* m = dynamic_cast<MeshRenderer*>(&r); m && m->isStatic) {
        static_.add(*m);
        return;
    }
    if (listed(r)) return;
    r.renderSlot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(&r);
}

void RenderSystem::removeRenderer(Renderer& r) {
    // A static one was batched, not listed.
    if (auto* m = dynamic_cast<MeshRenderer*>(&r); m && static_.remove(*m)) return;
    // The slot is emptied, not erased: the list keeps its order (the scene's, which pictures
    // rely on) and is closed up once before the next frame is built.
    if (listed(r)) {
        renderers_[static_cast<size_t>(r.renderSlot_)] = nullptr;
        // Headless play builds no frame: the list is closed up here too once half of it is
        // empty, so it never grows without bound (still a constant cost per removal).
        if (++emptySlots_ > 32 && emptySlots_ * 2 > renderers_.size()) closeUpRenderers();
    }
    r.renderSlot_ = -1;
}

void RenderSystem::closeUpRenderers() {
    if (emptySlots_ == 0) return;
    std::erase(renderers_, nullptr);
    for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->renderSlot_ = static_cast<int>(i);
    emptySlots_ = 0;
}

void RenderSystem::sceneUnloading(Scene&) {
    // Scratch geometry may still name materials of the scene going away.
    frame_.views.clear();
}

const RenderFrame& RenderSystem::buildFrame() {
    RenderFrame& f = frame_;
    const Vec2 size = screenSize();
    f.width = static_cast<int>(size.x);
    f.height = static_cast<int>(size.y);
    f.views.clear();
    scratchUsed_ = 0;
    closeUpRenderers();

    const QualityLevel& quality = QualitySettings::current();
    f.detailTextures = quality.detailTextures;
    f.ambient = Vec3(settings_.ambientLight);
    f.fog = settings_.fog;
    f.fogColor = Vec3(settings_.fogColor);
    // Fog closes in before the quality level's view distance so the clipped edge never shows.
    f.fogEnd = std::min(settings_.fogEndDistance, quality.viewDistance);
    f.fogStart = std::min(settings_.fogStartDistance, f.fogEnd * 0.9f);
    f.sky = settings_.skybox.get();
    if (Light* l = sun()) {
        f.sun.direction = Vector3::normalized(l->direction());
        f.sun.color = Vec3(l->color) * l->intensity;
    } else {
        f.sun = Sun{};
    }

    const auto& batches = static_.batches();
    const auto scratch = [this]() -> Mesh& { return FrameCollector::takeScratch(scratch_, scratchUsed_); };
    std::vector<Camera*> order = cameras_;
    std::stable_sort(order.begin(), order.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* cam : order) {
        CameraView& v = f.views.emplace_back();
        v.camera = cam;
        v.pixelRect = cam->pixelRect();
        if (v.pixelRect.z < 1.f || v.pixelRect.w < 1.f) {
            f.views.pop_back();
            continue;
        }
        v.farPlane = std::min(cam->farClipPlane, quality.viewDistance);
        v.view = cam->worldToCameraMatrix();
        v.projection = cam->projectionMatrix(cam->aspect(), v.farPlane);
        v.position = cam->transform().position();
        v.clear = cam->clearFlags;
        v.background = cam->backgroundColor;
        v.fog = cam->fog;

        FrameCollector collect(v, scratch_, scratchUsed_);
        for (const auto& b : batches) {
            if (!(cam->cullingMask & (1u << (b->layer & 31)))) continue;
            if (collect.visible(b->bounds)) collect.addInstanced(*b);
        }
        for (Renderer* r : renderers_) {
            if (!r) continue;
            if (!(cam->cullingMask & (1u << (r->gameObject().layer() & 31)))) continue;
            r->collect(collect, v);
        }
        // Batches first (already at the front), then grouped by shader so programs change
        // seldom. Otherwise the order of the scene, not of addresses, so that pictures of the
        // same run are the same to the pixel. Transparent geometry far to near.
        std::stable_sort(v.opaque.begin(), v.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            if ((a.batch != nullptr) != (b.batch != nullptr)) return a.batch != nullptr;
            return a.material->shader < b.material->shader;
        });
        std::stable_sort(v.transparent.begin(), v.transparent.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
        DynamicMerger::merge(v.opaque, DynamicMerger::Mode::ByLook, scratch);
    }

    collectShadowCasters(f, quality);

    f.ui.clear();
    if (Engine* e = Engine::tryCurrent())
        for (const auto& s : e->systems())
            if (auto* src = dynamic_cast<const UiDrawListSource*>(s.get()))
                if (const UiDrawList* list = src->uiDrawList(); list && !list->batches.empty())
                    f.ui.push_back(list);
    return f;
}

void RenderSystem::collectShadowCasters(RenderFrame& f, const QualityLevel& quality) {
    ShadowPass& shadow = f.shadow;
    shadow.enabled = false;
    shadow.casters.clear();
    // The biggest view is the player's (mini-maps and insets are smaller).
    const CameraView* main = nullptr;
    for (const CameraView& v : f.views)
        if (!main || v.pixelRect.z * v.pixelRect.w >= main->pixelRect.z * main->pixelRect.w) main = &v;
    if (!main || quality.shadowMapSize <= 0 || glm::length(f.sun.color) <= 0.f) return;

    shadow.enabled = true;
    shadow.size = quality.shadowMapSize;
    shadow.distance = quality.shadowDistance;
    // Centred ahead of the camera, so the box covers what the view shows nearest, snapped to
    // whole texels of the map so shadow edges do not crawl as the camera moves.
    const Vec3 forward = glm::normalize(Vec3(glm::inverse(main->view)[2]));
    const Quat toSun = Quaternion::lookRotation(f.sun.direction);
    Vec3 centre = main->position + forward * (0.6f * shadow.distance);
    const float texel = 2.f * shadow.distance / static_cast<float>(shadow.size);
    Vec3 local = glm::inverse(toSun) * centre;
    local.x = std::round(local.x / texel) * texel;
    local.y = std::round(local.y / texel) * texel;
    centre = toSun * local;
    shadow.centre = centre;
    constexpr float kSunBack = 150.f;  // far enough back to catch tall casters behind the box
    const Vec3 eye = centre - f.sun.direction * kSunBack;
    shadow.view = glm::inverse(glm::translate(Mat4(1.f), eye) * glm::mat4_cast(toSun));
    const float r = shadow.distance;
    shadow.projection = glm::orthoLH_NO(-r, r, -r, r, 1.f, kSunBack + r);

    CameraView light;
    light.view = shadow.view;
    light.projection = shadow.projection;
    light.position = eye;
    light.farPlane = kSunBack + r;
    FrameCollector collect(light, scratch_, scratchUsed_);
    // A mesh 0.2 m across casts within 10 m of the camera, a person or a car all over the box:
    // the shadows left out would be a few texels of the map.
    constexpr float kCasterSizePerMetre = 0.02f;
    collect.cullBySize(main->position, kCasterSizePerMetre);
    for (const auto& b : static_.batches())
        if (collect.visible(b->bounds)) collect.addInstanced(*b);
    // Solid meshes cast; lines, trails and particles (thin or see-through) do not.
    for (Renderer* caster : renderers_)
        if (caster && caster->castShadows &&
            (dynamic_cast<MeshRenderer*>(caster) || dynamic_cast<SkinnedMeshRenderer*>(caster)))
            caster->collect(collect, light);
    shadow.casters = std::move(light.opaque);
    DynamicMerger::merge(shadow.casters, DynamicMerger::Mode::DepthOnly,
                         [this]() -> Mesh& { return FrameCollector::takeScratch(scratch_, scratchUsed_); });
}

void RenderSystem::draw() {
    const auto started = std::chrono::steady_clock::now();
    buildFrame();
    stats_ = RenderStats{};
    backend_->draw(frame_, stats_);
    stats_.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void RenderSystem::render() {
    if (!backend_) return;
    const bool captureDue = !captureDone_ && captureFrame_ >= 0 && Time::frameCount() == captureFrame_;
    if (!drawEveryFrame_ && !captureDue && !traceFrames_) return;
    draw();
    if (traceFrames_)
        Trace::write({{"type", "render"},
                      {"drawCalls", stats_.drawCalls},
                      {"shadowDrawCalls", stats_.shadowDrawCalls},
                      {"uiDrawCalls", stats_.uiDrawCalls},
                      {"triangles", stats_.triangles},
                      {"ms", stats_.ms}});
    if (captureDue) {
        captureDone_ = true;
        writeCapture(capturePath_, &captureError_);
    }
}

void RenderSystem::captureAtFrame(long long frame, std::string path) {
    captureFrame_ = frame;
    capturePath_ = std::move(path);
    captureDone_ = false;
    captureError_.clear();
}

bool RenderSystem::captureNow(const std::string& path, std::string* error) {
    if (!backend_) {
        if (error) *error = "nothing is drawn without a GL context";
        return false;
    }
    draw();
    return writeCapture(path, error);
}

bool RenderSystem::writeCapture(const std::string& path, std::string* error) {
    const FramePixels image = backend_->readPixels();
    std::string why;
    if (!writePng(path, image, &why)) {
        if (error) *error = why;
        Log::error(why);
        return false;
    }
    Log::info("screenshot " + path + " (" + std::to_string(image.width) + "x" + std::to_string(image.height) +
              ")");
    return true;
}

}  // namespace bm
