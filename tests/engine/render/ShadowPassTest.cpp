// The sun's shadow pass as the render system builds it, without a GPU: on at the quality levels
// with a shadow map, round what the main camera sees, with solid meshes in its box as casters.
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/QualitySettings.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace bm;

namespace {

// The box pointers are filled in by build() and point into the scene it loaded last, so a test has
// to call build() before using them.
struct ShadowPassTest : test::RenderSceneTest {
    std::shared_ptr<Mesh> box = MeshShapes::box();
    std::shared_ptr<Material> stone = Material::make(ShaderKind::Standard, Vec4(0.6f));
    MeshRenderer* nearBox = nullptr;
    MeshRenderer* farBox = nullptr;

    MeshRenderer& addBox(Scene& s, Vec3 at) {
        auto& o = s.createGameObject("Box");
        o.transform().setPosition(at);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = box;
        r.materials = {stone};
        return r;
    }
    // Each call registers and loads another scene, so one test can compare a world with a sun and
    // one without. The line lies in front of the camera and near it, so distance isn't what keeps
    // it out of the casters.
    void build(bool withSun) {
        load([this, withSun](Scene& s) {
            s.createGameObject("Cam").addComponent<Camera>();  // at the origin, along +z
            if (withSun) {
                auto& sun = s.createGameObject("Sun");
                sun.transform().setEulerAngles({50.f, 30.f, 0.f});
                sun.addComponent<Light>();
            }
            nearBox = &addBox(s, {0.f, 0.f, 10.f});
            farBox = &addBox(s, {0.f, 0.f, 400.f});
            auto& line = s.createGameObject("Line").addComponent<LineRenderer>();
            line.setPositions({{0.f, 0.f, 5.f}, {1.f, 0.f, 5.f}});
        });
    }
    // Builds a new frame on every call, so it sees changes made to a renderer just before. Both
    // boxes share one mesh, which is why the position in the model matrix is compared as well.
    bool casts(const MeshRenderer* r) {
        for (const DrawItem& i : render().buildFrame().shadow.casters)
            if (i.mesh == r->mesh.get() && Vec3(i.model[3]) == r->transform().position()) return true;
        return false;
    }
    // The quality level is shared by the whole process, so the highest one is put back here, even
    // after a failed assertion has left a test early.
    ~ShadowPassTest() override { QualitySettings::setLevel(QualitySettings::levelCount() - 1); }
};

}  // namespace

TEST_F(ShadowPassTest, TheMapCoversWhatTheCameraSeesNearAndOnlySolidMeshesInItCast) {
    build(true);
    const ShadowPass& pass = render().buildFrame().shadow;
    ASSERT_TRUE(pass.enabled);
    EXPECT_EQ(pass.size, QualitySettings::current().shadowMapSize);
    EXPECT_GT(pass.centre.z, 0.f);  // ahead of the camera
    // The middle of the map must be nearer to the camera, which stands at the origin, than the
    // shadow distance.
    EXPECT_LT(glm::length(pass.centre), pass.distance);
    EXPECT_TRUE(casts(nearBox));
    EXPECT_FALSE(casts(farBox));  // beyond the map
    for (const DrawItem& i : pass.casters) EXPECT_FALSE(i.material->transparent());
    EXPECT_EQ(pass.casters.size(), 1u);  // the line casts nothing
    // Turned off on the box that did cast a moment ago, so the flag alone explains the change.
    nearBox->castShadows = false;
    EXPECT_FALSE(casts(nearBox));
}

TEST_F(ShadowPassTest, NoMapAtTheLowestQualityOrWithoutASun) {
    build(true);
    QualitySettings::setLevel(0);
    EXPECT_FALSE(render().buildFrame().shadow.enabled);
    EXPECT_TRUE(render().buildFrame().shadow.casters.empty());
    // Same scene, one level up: the map coming back shows that the level had turned it off, not
    // the scene.
    QualitySettings::setLevel(1);
    EXPECT_TRUE(render().buildFrame().shadow.enabled);

    // The level is still 1, which has just been shown to have a map, so the missing sun is the
    // only reason left for having none.
    build(false);
    EXPECT_FALSE(render().buildFrame().shadow.enabled);
}
