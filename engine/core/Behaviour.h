#pragma once
// Behaviour: a component with an enabled flag and the lifecycle callbacks the engine calls.
//
// Order (one object): awake() once, when the object is first active in the hierarchy (at
// creation, at the end of a scene build, or at its first activation); onEnable() right after
// it and at every later activation or enabling; start() once, before the first update();
// onDisable() at deactivation, disabling and before destruction; onDestroy() once, when the
// object or component is freed (only if awake() ran).
//
// Frame order: see Engine::frame(). A behaviour that does not override update(),
// fixedUpdate() or lateUpdate() is dropped from that phase after its first call, so empty
// phases cost nothing. Likewise a behaviour that does not override onTriggerStay() or
// onCollisionStay() hears no more stays after its first. (Overrides must therefore never call
// the base versions.)
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace bm {

class Collider;
struct Collision;

// Identifies a member function "by name" for invoke()/cancelInvoke(): its type and bytes.
struct MethodKey {
    std::type_index type{typeid(void)};
    std::array<unsigned char, 16> bytes{};
    template <class T>
    static MethodKey of(void (T::*method)()) {
        static_assert(sizeof(method) <= 16);
        MethodKey k;
        k.type = typeid(method);
        std::memcpy(k.bytes.data(), &method, sizeof(method));
        return k;
    }
    bool operator==(const MethodKey&) const = default;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    // False once the base onAnimatorMove() has run for this behaviour: the animator moves its
    // object by root motion itself only when no behaviour there takes the motion over.
    bool overridesAnimatorMove() const { return !(skip_ & kSkipAnimatorMove); }
    // False once the base version has run: the physics world then spares it the stays of
    // every contact, which most behaviours ignore.
    bool takesTriggerStay() const { return !(skip_ & kSkipTriggerStay); }
    bool takesCollisionStay() const { return !(skip_ & kSkipCollisionStay); }

    Behaviour* asBehaviour() override { return this; }

    // --- lifecycle (override what you need; never call the base versions) ---
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() { skipPhase(kSkipUpdate); }
    virtual void fixedUpdate() { skipPhase(kSkipFixedUpdate); }
    virtual void lateUpdate() { skipPhase(kSkipLateUpdate); }
    // Not a dispatch phase: the bit only tells the animator that nobody took the motion over.
    virtual void onAnimatorMove() { skip_ |= kSkipAnimatorMove; }
    virtual void onAnimatorIK(int /*layer*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) { skip_ |= kSkipTriggerStay; }
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionStay(const Collision& /*collision*/) { skip_ |= kSkipCollisionStay; }
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // The object or one of its ancestors got a new parent (enabled or not, once awake).
    virtual void onTransformParentChanged() {}
    // The application went to the background (true) or came back (false).
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    // --- scheduled calls: scaled time, never at time scale 0, keep running while the object
    // is inactive, die with the component. The member pointer is the call's name. ---
    template <class T>
    void invoke(void (T::*method)(), float delaySeconds) {
        scheduleCall(
            MethodKey::of(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delaySeconds,
            -1.f);
    }
    template <class T>
    void invokeRepeating(void (T::*method)(), float firstSeconds, float everySeconds) {
        scheduleCall(
            MethodKey::of(method), [this, method] { (static_cast<T*>(this)->*method)(); }, firstSeconds,
            everySeconds);
    }
    template <class T>
    void cancelInvoke(void (T::*method)()) {
        const MethodKey key = MethodKey::of(method);
        cancelCalls(&key);
    }
    void cancelInvoke() { cancelCalls(nullptr); }
    template <class T>
    bool isInvoking(void (T::*method)()) const {
        const MethodKey key = MethodKey::of(method);
        return hasCalls(&key);
    }
    bool isInvoking() const { return hasCalls(nullptr); }

    // --- timed sequences (coroutines). Run at once up to their first wait. They stop when
    // stopped, when the object is deactivated and when the behaviour is destroyed; a
    // sequence cannot start on an inactive object (logged, null handle returned). ---
    SequenceHandle startSequence(Sequence sequence);
    void stopSequence(SequenceHandle handle);
    void stopAllSequences();

    // --- messages: handlers registered (usually in the constructor) under a name;
    // GameObject::sendMessage(name, payload) calls them. The handler receives the payload
    // as `const A&`; a payload of another type is logged and skipped. ---
    template <class T, class A>
    void onMessage(std::string name, void (T::*method)(const A&)) {
        handlers_.push_back({std::move(name), [method](Behaviour& self, const std::any& payload) {
                                 if (auto* a = std::any_cast<A>(&payload)) {
                                     (static_cast<T&>(self).*method)(*a);
                                     return true;
                                 }
                                 return false;
                             }});
    }
    template <class T>
    void onMessage(std::string name, void (T::*method)()) {
        handlers_.push_back({std::move(name), [method](Behaviour& self, const std::any&) {
                                 (static_cast<T&>(self).*method)();
                                 return true;
                             }});
    }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

private:
    friend class GameObject;
    friend class Engine;
    friend class Lifecycle;

    static constexpr unsigned char kSkipUpdate = 1, kSkipFixedUpdate = 2, kSkipLateUpdate = 4,
                                   kSkipAnimatorMove = 8, kSkipTriggerStay = 16, kSkipCollisionStay = 32;

    struct MessageHandler {
        std::string name;
        std::function<bool(Behaviour&, const std::any&)> call;
    };

    void skipPhase(unsigned char bit);
    void scheduleCall(const MethodKey& key, std::function<void()> fn, float delay, float every);
    void cancelCalls(const MethodKey* key);
    bool hasCalls(const MethodKey* key) const;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool startQueued_ = false;
    // Cached "object active in hierarchy && enabled && awoken": the dispatcher reads only this.
    bool runnable_ = false;
    unsigned char skip_ = 0;
    unsigned char errorLogged_ = 0;
    int slot_ = -1;                    // index in the engine's behaviour list
    int phaseSlot_[3] = {-1, -1, -1};  // indices in its fixed, update and late lists
    std::vector<MessageHandler> handlers_;
};

}  // namespace bm
