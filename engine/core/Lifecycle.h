#pragma once
// The one place that decides when awake/onEnable/onDisable/onDestroy run. Internal to the
// engine: components never call it.
namespace bm {

class GameObject;
class Behaviour;
class Component;

class Lifecycle {
public:
    // Recomputes activeInHierarchy for the object and its subtree and runs the callbacks of
    // every behaviour whose object became active or inactive.
    static void refresh(GameObject& object);
    // A behaviour whose object is active: awake (once), onEnable if enabled, queue start().
    static void activate(Behaviour& b);
    // A behaviour that stops running: its sequences stop (when the object went inactive) and
    // onDisable runs if it was enabled.
    static void deactivate(Behaviour& b, bool objectWentInactive);
    static void updateRunnable(Behaviour& b);
    // onTransformParentChanged() on every awake behaviour of the object and its subtree.
    static void notifyParentChanged(GameObject& object);
    // Frees a component now: onDisable, onDestroy, scheduled calls and sequences gone.
    static void destroyComponent(Component& c);
    // Frees an object and its subtree now.
    static void destroyObject(GameObject& o);
};

}  // namespace bm
