#pragma once
// A headless engine with the game's systems, and small builders for physics scenes. Frames
// are 0.02 s, so each frame runs exactly one fixed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace bm::test {

class PhysicsFixture : public testing::Test {
protected:
    PhysicsFixture() { installEngineSystems(engine); }

    void frames(int n) { engine.run(n, 0.02); }
    PhysicsWorld& world() { return *PhysicsWorld::current(); }

    static GameObject& object(const std::string& name, Vec3 position, int layer = 0) {
        GameObject& o = GameObject::create(name);
        o.setLayer(layer);
        o.transform().setPosition(position);
        return o;
    }
    static BoxCollider& box(const std::string& name, Vec3 position, Vec3 size, int layer = 0) {
        auto& c = object(name, position, layer).addComponent<BoxCollider>();
        c.setSize(size);
        return c;
    }
    // A body of `mass` kg on the collider's object.
    static Rigidbody& body(Collider& c, float mass = 1.f) {
        auto& rb = c.gameObject().addComponent<Rigidbody>();
        rb.setMass(mass);
        return rb;
    }
    // A 200 m square slab whose top is at y = 0.
    static BoxCollider& ground() { return box("Ground", Vec3(0, -0.5f, 0), Vec3(200, 1, 200)); }

    Engine engine;
};

// Writes every trigger and collision callback its object receives, as "Kind Other".
class ContactLog : public Behaviour {
public:
    std::vector<std::string> lines;
    std::vector<Collision> collisions;  // the Collision of every collision callback

    void onTriggerEnter(Collider& other) override { add("TriggerEnter", other); }
    void onTriggerStay(Collider& other) override { add("TriggerStay", other); }
    void onTriggerExit(Collider& other) override { add("TriggerExit", other); }
    void onCollisionEnter(const Collision& c) override { add("CollisionEnter", c); }
    void onCollisionStay(const Collision& c) override { add("CollisionStay", c); }
    void onCollisionExit(const Collision& c) override { add("CollisionExit", c); }

    std::vector<std::string> take() {
        auto out = std::move(lines);
        lines.clear();
        return out;
    }

private:
    void add(const char* kind, Collider& other) {
        lines.push_back(std::string(kind) + " " + other.gameObject().name());
    }
    void add(const char* kind, const Collision& c) {
        lines.push_back(std::string(kind) + " " + c.gameObject->name());
        collisions.push_back(c);
    }
};

}  // namespace bm::test
