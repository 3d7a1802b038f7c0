/*
 * Copies objects with instantiate, from templates kept out of the world and from a live object. A
 * copy must be a tree of its own: references into the copied tree move to the matching parts of
 * the copy, and references to the outside keep their target. Plain values and the active flag
 * carry over, and the copy's wake-up callbacks run during the call.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/Recorder.h"

using namespace bm;

namespace {

// Covers a component reference, an object reference and a list of references, next to a plain
// value.
struct Weapon : Behaviour {
    Ref<Transform> muzzle;  // inside the template: must point into the copy
    Ref<GameObject> owner;  // outside the template: must stay
    std::vector<Ref<GameObject>> parts;
    int ammo = 5;
};

}  // namespace

TEST(Instantiate, CopiesTreeAndRemapsInternalReferences) {
    Engine engine;
    GameObject* tmpl = nullptr;
    GameObject* world = nullptr;
    engine.scenes().addToBuild("S", [&](Scene& s) {
        world = &s.createGameObject("World");
        tmpl = &s.createTemplate("Gun");
        auto& barrel = s.createGameObject("Barrel");
        // Barrel starts as an ordinary object and joins the template through its parent, which
        // also takes it out of the world.
        barrel.transform().setParent(&tmpl->transform());
        barrel.transform().setLocalPosition({0, 0, 1});
        auto& w = tmpl->addComponent<Weapon>();
        w.muzzle = &barrel.transform();
        w.owner = world;
        w.parts = {tmpl, &barrel};
        // Differs from the default of 5, so the check shows a copied value and not a freshly built
        // one.
        w.ammo = 9;
    });
    engine.scenes().loadScene(0);
    EXPECT_EQ(GameObject::find("Gun"), nullptr);  // templates are never in the world
    EXPECT_EQ(GameObject::find("Barrel"), nullptr);

    GameObject& copy = instantiate(*tmpl, Vec3(10, 0, 0), Quaternion::identity);
    EXPECT_EQ(copy.name(), "Gun(Clone)");
    EXPECT_TRUE(copy.activeInHierarchy());
    auto* w = copy.getComponent<Weapon>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ammo, 9);
    Transform* barrel = copy.transform().find("Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(w->muzzle.get(), barrel);
    EXPECT_EQ(w->owner.get(), world);
    EXPECT_EQ(w->parts[0].get(), &copy);
    EXPECT_EQ(w->parts[1].get(), &barrel->gameObject());
    // The copy's root stands at (10, 0, 0) unrotated and the barrel's local offset is (0, 0, 1),
    // so its world position is (10, 0, 1).
    EXPECT_FLOAT_EQ(barrel->position().x, 10.f);
    EXPECT_FLOAT_EQ(barrel->position().z, 1.f);

    // The template's own references are untouched.
    auto* tw = tmpl->getComponent<Weapon>();
    EXPECT_EQ(tw->parts[0].get(), tmpl);
}

TEST(Instantiate, CopyOfAComponentReturnsItsCounterpart) {
    test::CallLog log;  // outlives the engine's teardown callbacks
    Engine engine;
    GameObject* live = nullptr;
    engine.scenes().addToBuild("S", [&](Scene& s) {
        live = &s.createGameObject("Enemy");
        auto& r = live->addComponent<test::Recorder>();
        r.log = &log;
        // The copy takes over this name and the log pointer, so its callbacks are recorded under
        // the same name as the original's.
        r.who = "copy";
    });
    engine.scenes().loadScene(0);
    // Drops what the original logged while loading; otherwise its entries would mix with the
    // copy's.
    log.clear();
    auto& parent = GameObject::create("Group");
    auto& r = instantiate(*live->getComponent<test::Recorder>(), &parent.transform());
    EXPECT_EQ(r.gameObject().transform().parent(), &parent.transform());
    // No frame has run, so both callbacks came from within instantiate, in this order.
    EXPECT_EQ(log.of("copy"), (std::vector<std::string>{"awake", "onEnable"}));
}

TEST(Instantiate, InactiveTemplateCopyStaysInactive) {
    Engine engine;
    GameObject* tmpl = nullptr;
    engine.scenes().addToBuild("S", [&](Scene& s) {
        tmpl = &s.createTemplate("Hidden");
        tmpl->setActive(false);
    });
    engine.scenes().loadScene(0);
    GameObject& copy = instantiate(*tmpl);
    EXPECT_FALSE(copy.activeSelf());
    // The copy is in the world although its template is not, so switching it on is enough to make
    // it active.
    copy.setActive(true);
    EXPECT_TRUE(copy.activeInHierarchy());
}
