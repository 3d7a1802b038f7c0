#pragma once
// The screen-space UI of the engine: routes the pointer, the keyboard and the gamepad to the
// controls, presses controls by name, and builds the draw list the renderer shows after the
// 3D scene.
//
// Each frame, right after input is latched (beginFrame):
//   - mouse and touches: a press goes to the top-most interactable control under the pointer
//     (see UiTree::controlAt); letting go over the same control clicks it. The mouse and
//     every touch are separate pointers; a control clicked by several pointers in one frame
//     (a touch and the mouse press the platform makes from it) is clicked once.
//   - taps by name queued in RawInput land like a finger at the centre of the top-most
//     active, interactable button or toggle on an object of that name, and are consumed; a tap
//     on a control that is hidden, locked or covered there is refused (RawInput::tapRefusal
//     says why) and stays unclaimed.
//   - arrows / d-pad move the focus between controls by screen position, Enter / pad A
//     presses the focused control, Escape / pad B is "back" (onBack, backRequested()).
// In render() the draw list is rebuilt from scratch; the renderer draws it afterwards.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTree.h"

namespace bm {

class Canvas;
class Selectable;

class UiSystem final : public EngineSystem, public UiDrawListSource {
public:
    static constexpr SystemSlot kSlot = SystemSlot::UiRouting;
    explicit UiSystem(Engine& engine);

    // The UI system of the running engine, or null.
    static UiSystem* find();

    void beginFrame() override;
    void render() override;
    const UiDrawList* uiDrawList() const override { return &drawList_; }

    // --- what is under a point (pixels, origin top-left), as of now ---
    Selectable* controlAt(Vec2 p);
    bool isPointerOverUi(Vec2 p);
    // The UI as laid out now.
    const UiTree& tree();

    // Where a tap on this name lands now (UiTree::tapNamed), and when it cannot, why: the
    // object is covered, locked, hidden (inactive, or under a disabled canvas), not a button,
    // or there is no object of that name at all.
    UiTree::Tap tapTarget(const std::string& name);
    // Presses the control a tap on this name reaches, as a finger would. False when the tap
    // is refused (tapTarget says why).
    bool press(const std::string& name);

    // --- keyboard and gamepad focus ---
    Selectable* focused() const;
    void setFocus(Selectable* control);
    // Escape or pad B went down this frame.
    bool backRequested() const { return backRequested_; }
    UiEvent<> onBack;

    // --- registration (Canvas and Selectable do this themselves) ---
    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);
    void addSelectable(Selectable& s);
    void removeSelectable(Selectable& s);
    const std::vector<Ref<Selectable>>& selectables() const { return selectables_; }

private:
    struct Pointer {
        int id = 0;
        Vec2 position{0.f};
        Ref<Selectable> target;
    };

    void routeMouse(RawInput& input);
    void routeTouches(RawInput& input);
    void routeTaps(RawInput& input);
    void routeKeys(RawInput& input);
    void pointerDown(Pointer& p, Vec2 at);
    void pointerMoved(Pointer& p, Vec2 at, Vec2 delta);
    void pointerUp(Pointer& p, Vec2 at);
    // Runs a control's callback; the layout is stale afterwards (the callback may change it).
    template <class Fn>
    void call(Selectable& s, const char* phase, Fn&& fn);
    void click(Selectable& s);
    void moveFocus(Vec2 direction);
    std::vector<Selectable*> reachableControls();
    void applyStates();

    Engine& engine_;
    UiTree tree_;
    bool treeFresh_ = false;
    bool routing_ = false;  // inside beginFrame: the layout is kept until a callback runs
    UiDrawList drawList_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Selectable>> selectables_;
    std::vector<Pointer> touches_;
    Pointer mouse_{-1};
    bool mouseSeen_ = false;
    Ref<Selectable> hovered_;
    Ref<Selectable> focused_;
    std::vector<Selectable*> clickedThisFrame_;
    bool backRequested_ = false;
};

namespace ui {
// Presses the control on the object of this name in the running engine's UI (tests, tools),
// through the same hit test as a finger. False when a finger could not press it.
bool press(const std::string& name);
// Why a tap on this name is refused now (empty: it would land).
std::string tapRefusal(const std::string& name);
}  // namespace ui

}  // namespace bm
