#pragma once
// The order of the engine's systems within each phase of the frame (see Engine.h), in one
// table: every system class names its row (`static constexpr SystemSlot kSlot`), and
// Engine::addSystem keeps the systems sorted by it, whoever adds them and in whatever order
// (the engine's setup, the kits' installers, the application, a test). Systems of one row run
// in the order they were added. A system class without a row does not compile.
//
// A row is a role, not a class: the engine cannot name the kits' or the game's systems.
namespace bm {

enum class SystemSlot : int {
    // beginFrame: the UI hit-tests pointers first thing, so a tap on a button is the button's
    // and not the world's. render: it builds its draw list (before Rendering draws it).
    UiRouting,
    // beginFrame: the touch controls merge the pointers the UI handed to on-screen controls,
    // keys and pads into the named axes and buttons, before any behaviour reads them.
    Controls,
    // beginFrame: the SDKs' clock advances and their callbacks reach the main thread.
    SdkClock,
    // beginFrame: the SDKs' views (banners, full-screen ads) follow what the SDKs did this
    // frame, so it is on the screen in the same frame.
    SdkScreens,
    // fixedStep: the physics world steps, then trigger and collision callbacks.
    Physics,
    // animate: agents move along their paths first, so the animators (their onAnimatorMove
    // and IK) see this frame's positions.
    Navigation,
    // animate: animators advance, onAnimatorMove, the IK pass.
    Animation,
    // animate: tweens after the animators, so a tween has the last word on what it drives.
    Tweens,
    // beginFrame: the mixer's report (what finished playing). endFrame: the frame's sound is
    // mixed after every play call of the frame.
    Audio,
    // render: draws the 3D scene, then the draw lists built before it.
    Rendering,
    // feedInput: input that is not the platform's (the timed script, the attract tour) before
    // input is latched. endFrame: after the frame is drawn and mixed, so a snapshot, a picture
    // or a quit sees the whole frame.
    InputDrivers,
    // Tests' probes and tools that watch the other systems: after all of them in every phase.
    Observers,
};

}  // namespace bm
