// What the render system hands the GPU, checked without one: instance batches of static
// geometry, culling, draw order.
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/QualitySettings.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace bm;

namespace {

struct FrameBuildTest : test::RenderSceneTest {
    std::shared_ptr<Mesh> box = MeshShapes::box();
    std::shared_ptr<Material> concrete = Material::make(ShaderKind::Standard, {0.6f, 0.6f, 0.6f, 1.f});
    std::shared_ptr<Material> glass = Material::make(ShaderKind::Standard, {0.3f, 0.5f, 0.8f, 1.f});
    Camera* camera = nullptr;

    MeshRenderer& addBox(Scene& s, Vec3 at, std::shared_ptr<Material> m, bool isStatic) {
        auto& o = s.createGameObject("Box");
        o.transform().setPosition(at);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = box;
        r.materials = {std::move(m)};
        r.isStatic = isStatic;
        return r;
    }
    // A camera at the origin looking along +z.
    void addCamera(Scene& s) { camera = &s.createGameObject("Cam").addComponent<Camera>(); }
    const CameraView& view() { return render().buildFrame().views.at(0); }
    // Boxes drawn outside batches: moving ones that look alike are merged into one item.
    size_t movingBoxes(const CameraView& v) const {
        size_t indices = 0;
        for (const DrawItem& i : v.opaque)
            if (!i.batch) indices += i.range.indexCount;
        return indices / box->indices.size();
    }
};

int batchedInstances(const CameraView& v) {
    int n = 0;
    for (const DrawItem& i : v.opaque)
        if (i.batch) n += static_cast<int>(i.batch->models.size());
    return n;
}

// A screen draw list of its own, made like the UI's.
struct Overlay : EngineSystem, UiDrawListSource {
    static constexpr SystemSlot kSlot = SystemSlot::UiRouting;
    UiDrawList list;
    const UiDrawList* uiDrawList() const override { return &list; }
};

}  // namespace

TEST_F(FrameBuildTest, StaticRenderersShareOneBatchPerMeshAndMaterial) {
    std::vector<MeshRenderer*> statics;
    load([&](Scene& s) {
        addCamera(s);
        for (int i = 0; i < 100; ++i)
            statics.push_back(&addBox(s, {float(i % 10) * 3.f - 15.f, 0.f, 20.f + float(i / 10) * 3.f},
                                      i % 2 ? concrete : glass, true));
        addBox(s, {0.f, 0.f, 10.f}, concrete, false);
        addBox(s, {1.f, 0.f, 10.f}, concrete, false);
    });
    const CameraView& v = view();
    ASSERT_EQ(v.opaque.size(), 3u);  // two batches first, then the two moving boxes merged
    EXPECT_TRUE(v.opaque[0].batch && v.opaque[1].batch);
    EXPECT_EQ(v.opaque[0].batch->models.size(), 50u);
    EXPECT_EQ(v.opaque[1].batch->models.size(), 50u);
    EXPECT_FALSE(v.opaque[2].batch);
    EXPECT_EQ(movingBoxes(v), 2u);

    // Steady frames reuse the batches; a change to a member rebuilds them.
    const int rebuilds = render().staticBatches().rebuildCount();
    view();
    EXPECT_EQ(render().staticBatches().rebuildCount(), rebuilds);
    statics[0]->setEnabled(false);
    EXPECT_EQ(batchedInstances(view()), 99);
    statics[1]->materials = {concrete->copy()};  // a per-object instance is a batch of its own
    EXPECT_EQ(view().opaque.size(), 4u);
    statics[2]->transform().setPosition({0.f, 0.f, 40.f});  // moved scenery follows
    bool found = false;
    for (const DrawItem& i : view().opaque)
        if (i.batch)
            for (const Mat4& m : i.batch->models) found |= Vec3(m[3]) == Vec3(0.f, 0.f, 40.f);
    EXPECT_TRUE(found);
    destroy(statics[3]->gameObject());
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(batchedInstances(view()), 98);  // one disabled, one gone
    statics[0]->setEnabled(true);
    statics[0]->setEnabled(false);
    statics[0]->setEnabled(true);
    EXPECT_EQ(batchedInstances(view()), 99);  // back once, however often it flickered
}

TEST_F(FrameBuildTest, InstanceMaterialsBelongToOneRendererEvenAfterCopying) {
    MeshRenderer* a = nullptr;
    load([&](Scene& s) { a = &addBox(s, {0.f, 0.f, 10.f}, concrete, false); });
    auto mine = a->instanceMaterial();
    mine->setColor({1.f, 0.f, 0.f, 0.5f});  // a fade of this object alone
    EXPECT_EQ(concrete->color(), Vec4(0.6f, 0.6f, 0.6f, 1.f));
    EXPECT_EQ(a->instanceMaterial(), mine);  // made once
    MeshRenderer& b = instantiate(*a);
    EXPECT_EQ(b.material(), mine);          // a copy starts with what the original shows...
    EXPECT_NE(b.instanceMaterial(), mine);  // ...and makes its own on first use
    EXPECT_EQ(b.material()->color(), Vec4(1.f, 0.f, 0.f, 0.5f));
}

TEST_F(FrameBuildTest, CullingByFrustumLayerAndQualityDistance) {
    load([&](Scene& s) {
        addCamera(s);
        addBox(s, {0.f, 0.f, 10.f}, concrete, false);    // in view
        addBox(s, {0.f, 0.f, -10.f}, concrete, false);   // behind
        addBox(s, {100.f, 0.f, 10.f}, concrete, false);  // far off to the side
        addBox(s, {0.f, 0.f, 600.f}, concrete, false);   // beyond low-quality sight
        auto& hidden = addBox(s, {0.f, 1.f, 10.f}, concrete, false);
        hidden.gameObject().setLayer(5);
    });
    camera->cullingMask = ~(1u << 5);
    const int saved = QualitySettings::level();
    QualitySettings::setLevel(QualitySettings::levelCount() - 1);
    EXPECT_EQ(movingBoxes(view()), 2u);
    QualitySettings::setLevel(0);
    EXPECT_EQ(movingBoxes(view()), 1u);
    EXPECT_LE(view().farPlane, 600.f);
    QualitySettings::setLevel(saved);
}

TEST_F(FrameBuildTest, TransparentGeometryDrawsAfterOpaqueFarToNear) {
    auto smoke = Material::make(ShaderKind::Unlit, {1.f, 1.f, 1.f, 0.5f});
    smoke->blend = BlendMode::Transparent;
    load([&](Scene& s) {
        addCamera(s);
        addBox(s, {0.f, 0.f, 5.f}, smoke, false);
        addBox(s, {0.f, 0.f, 15.f}, smoke, false);
        addBox(s, {0.f, 0.f, 10.f}, concrete, false);
    });
    const CameraView& v = view();
    ASSERT_EQ(v.opaque.size(), 1u);
    ASSERT_EQ(v.transparent.size(), 2u);
    EXPECT_GT(v.transparent[0].distance, v.transparent[1].distance);
}

TEST_F(FrameBuildTest, CamerasDrawInDepthOrderAndScreenListsAreCollected) {
    auto& overlay = engine.addSystem<Overlay>();
    overlay.list.addRect({10.f, 10.f, 50.f, 20.f}, Vec4(1.f));
    Camera* minimap = nullptr;
    load([&](Scene& s) {
        minimap = &s.createGameObject("Minimap").addComponent<Camera>();
        minimap->depth = 1.f;
        minimap->rect = {0.75f, 0.f, 0.25f, 0.25f};
        addCamera(s);
    });
    const RenderFrame& f = render().buildFrame();
    ASSERT_EQ(f.views.size(), 2u);
    EXPECT_EQ(f.views[0].camera, camera);
    EXPECT_EQ(f.views[1].camera, minimap);
    ASSERT_EQ(f.ui.size(), 1u);
    EXPECT_EQ(f.ui[0], &overlay.list);
}
