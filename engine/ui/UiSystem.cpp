/*
 * Routes input to the controls and draws the canvases. beginFrame() handles the mouse, touches,
 * named taps and then keys, and all of them end in click() when a control is activated. render()
 * applies the control states and has the graphics fill the draw list. Both work on a UiTree, the
 * laid-out canvases, which tree() rebuilds when it is out of date. Canvases and controls are held
 * through Refs, so entries whose object is gone are skipped or pruned.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"

namespace bm {
namespace {

// Prunes dead entries on the way, and adding an item twice leaves one entry.
template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(&item);
}

template <class T>
void removeItem(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

bool anyPad(const RawInput& input, PadButton b) {
    for (int pad = 0; pad < 4; ++pad)
        if (input.padButton(pad, b).pressed) return true;
    return false;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    // Controls that went live before the system was installed still count.
    if (Engine::tryCurrent() != &engine) return;
    for (Canvas* c : findObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled()) addCanvas(*c);
    for (Selectable* s : findObjectsOfType<Selectable>())
        if (s->isActiveAndEnabled()) addSelectable(*s);
}

UiSystem* UiSystem::find() {
    Engine* e = Engine::tryCurrent();
    return e ? e->system<UiSystem>() : nullptr;
}

void UiSystem::addCanvas(Canvas& c) {
    addOnce(canvases_, c);
    treeFresh_ = false;
}

void UiSystem::removeCanvas(Canvas& c) {
    removeItem(canvases_, c);
    treeFresh_ = false;
}

void UiSystem::addSelectable(Selectable& s) {
    addOnce(selectables_, s);
}

void UiSystem::removeSelectable(Selectable& s) {
    removeItem(selectables_, s);
    if (focused_.get() == &s) focused_ = nullptr;
    if (hovered_.get() == &s) hovered_ = nullptr;
}

// The tree is rebuilt in place, so nodes taken from it must not be kept across a callback or
// another call that may lay out again.
const UiTree& UiSystem::tree() {
    // Outside the routing pass anything may have changed (objects switched, scenes loaded,
    // objects freed), so a query from outside always lays out afresh.
    if (!routing_ || !treeFresh_) {
        std::vector<Canvas*> list;
        for (auto& c : canvases_)
            if (c) list.push_back(c.get());
        tree_.build(list, UiTree::screenSize());
        treeFresh_ = true;
    }
    return tree_;
}

Selectable* UiSystem::controlAt(Vec2 p) {
    return tree().controlAt(p);
}
bool UiSystem::isPointerOverUi(Vec2 p) {
    return tree().catchesPointer(p);
}

// A control that stops taking input is reported as null but stays in focused_, so it has the focus
// again once it is interactable.
Selectable* UiSystem::focused() const {
    Selectable* s = focused_.get();
    return s && s->isInteractable() ? s : nullptr;
}

void UiSystem::setFocus(Selectable* control) {
    if (Selectable* old = focused_.get()) old->focused_ = false;
    focused_ = control;
    if (control) control->focused_ = true;
}

// Runs a control's callback under the engine's guard. The callback may have moved, hidden or
// created objects, so the next tree() lays out again even within the routing pass.
template <class Fn>
void UiSystem::call(Selectable& s, const char* phase, Fn&& fn) {
    Engine::guarded(s, phase, std::forward<Fn>(fn));
    treeFresh_ = false;
}

void UiSystem::click(Selectable& s) {
    // The platform may turn one touch into a touch and a mouse click: one press, one click.
    if (std::find(clickedThisFrame_.begin(), clickedThisFrame_.end(), &s) != clickedThisFrame_.end()) return;
    // Recorded before onSubmit() runs, so a callback that presses its own control again does not
    // recurse. The entry lasts until the next beginFrame().
    clickedThisFrame_.push_back(&s);
    call(s, "onSubmit", [&] { s.onSubmit(); });
}

UiTree::Tap UiSystem::tapTarget(const std::string& name) {
    UiTree::Tap tap = tree().tapNamed(name);
    // Either the tree found a control to tap or it already knows why not.
    if (tap.control || !tap.refusal.empty()) return tap;
    // Nothing of that name is on screen: say whether it exists at all.
    bool exists = false;
    // Several objects may share the name, so the search goes on past those without a control that
    // takes taps. One that has such a control gives the more precise answer, that it is hidden.
    for (GameObject* o : detail::allObjects(true)) {
        if (o->name() != name) continue;
        exists = true;
        for (Selectable* s : o->getComponents<Selectable>())
            if (s->takesTaps()) return {nullptr, name + " is hidden"};
    }
    tap.refusal = exists
                      ? name + " is not a control a tap presses"
                      : "there is no object named " + name + " in " + engine_.scenes().activeScene().name();
    return tap;
}

// True means a control was found; a second press in the same frame still returns true although
// click() ignores it.
bool UiSystem::press(const std::string& name) {
    Selectable* s = tapTarget(name).control;
    if (!s) return false;
    click(*s);
    return true;
}

// --- pointers ---

void UiSystem::pointerDown(Pointer& p, Vec2 at) {
    p.position = at;
    Selectable* s = controlAt(at);
    // The control under the press keeps the pointer until release, so drags and the release reach
    // it even from outside its rectangle.
    p.target = s;
    if (!s) return;
    s->pressed_ = true;
    call(*s, "onPointerDown", [&] { s->onPointerDown({p.id, at, Vec2(0.f)}); });
}

void UiSystem::pointerMoved(Pointer& p, Vec2 at, Vec2 delta) {
    p.position = at;
    Selectable* s = p.target.get();
    if (!s) return;
    // A control disabled during the press loses the pointer for good: the later release finds no
    // target and makes no click.
    if (!s->isInteractable()) {
        p.target = nullptr;
        s->pressed_ = false;
        return;
    }
    call(*s, "onDrag", [&] { s->onDrag({p.id, at, delta}); });
    // Shown pressed only while the pointer is still over it, like a click would land.
    s->pressed_ = controlAt(at) == s;
}

void UiSystem::pointerUp(Pointer& p, Vec2 at) {
    p.position = at;
    Selectable* s = p.target.get();
    // Cleared before the callbacks, so the pointer is already free while they run.
    p.target = nullptr;
    if (!s) return;
    s->pressed_ = false;
    call(*s, "onPointerUp", [&] { s->onPointerUp({p.id, at, Vec2(0.f)}); });
    // Checked after onPointerUp(), which may disable or move the control. Releasing elsewhere
    // cancels the click.
    if (s->isInteractable() && controlAt(at) == s) click(*s);
}

void UiSystem::routeMouse(RawInput& input) {
    const ButtonState left = input.mouseButton(MouseButton::Left);
    const Vec2 at = input.mousePosition();
    const Vec2 delta = input.mouseDelta();
    if (left.pressed || left.released || delta != Vec2(0.f)) mouseSeen_ = true;
    if (!mouseSeen_) return;  // a pointer that never moved is not over anything
    if (left.pressed) pointerDown(mouse_, at);
    if (left.held && !left.pressed && delta != Vec2(0.f)) pointerMoved(mouse_, at, delta);
    // When a press and its release arrive in one frame, both this and the pointerDown() above run,
    // so a quick click still lands.
    if (left.released && !left.held) pointerUp(mouse_, at);

    // Looked up after the callbacks, so hover follows the layout they left behind.
    Selectable* over = controlAt(at);
    if (Selectable* old = hovered_.get(); old && old != over) old->hovered_ = false;
    hovered_ = over;
    if (over) over->hovered_ = true;
}

void UiSystem::routeTouches(RawInput& input) {
    std::vector<int> seen;
    for (const Touch& t : input.touches()) {
        // Keeps the low 31 bits, so the id is not negative as an int.
        const int id = static_cast<int>(t.id & 0x7fffffff);
        seen.push_back(id);
        auto it =
            std::find_if(touches_.begin(), touches_.end(), [&](const Pointer& p) { return p.id == id; });
        if (it == touches_.end()) {
            // A touch first seen already ended went down and up between two frames.
            touches_.push_back({id, t.position, nullptr});
            // Fetched anew because push_back() may have moved the elements.
            it = touches_.end() - 1;
            pointerDown(*it, t.position);
        } else if (t.phase == Touch::Phase::Moved) {
            pointerMoved(*it, t.position, t.delta);
        }
        // Not part of the chain above: a touch that is new and already ended must go down and up
        // in this same pass.
        if (t.phase == Touch::Phase::Ended) {
            pointerUp(*it, t.position);
            touches_.erase(it);
        }
    }
    // A touch that vanished without ending (the platform lost it) releases without a click.
    std::erase_if(touches_, [&](Pointer& p) {
        if (std::find(seen.begin(), seen.end(), p.id) != seen.end()) return false;
        if (Selectable* s = p.target.get()) s->pressed_ = false;
        return true;
    });
}

void UiSystem::routeTaps(RawInput& input) {
    // A copy, so the loop does not depend on what consumeTap() and refuseTap() do to the input's
    // own list.
    const std::vector<std::string> taps = input.taps();
    for (const std::string& name : taps) {
        const UiTree::Tap tap = tapTarget(name);
        if (tap.control) {
            click(*tap.control);
            input.consumeTap(name);
        } else {
            input.refuseTap(name, tap.refusal);
        }
    }
}

// --- keyboard and gamepad ---

std::vector<Selectable*> UiSystem::reachableControls() {
    std::vector<Selectable*> out;
    for (const UiNode& n : tree().nodes()) {
        UiComponent::forEach(*n.object, [&](UiComponent& u) {
            // Only what a pointer at its centre would reach: a control under an open popup
            // is out of the way of the arrows too.
            Selectable* s = u.asSelectable();
            // Uses tree_ and not tree(), which could rebuild the nodes this loop is walking.
            if (s && s->navigable && s->isInteractable() && tree_.controlAt(n.placement.screen.center()) == s)
                out.push_back(s);
        });
    }
    return out;
}

void UiSystem::moveFocus(Vec2 dir) {
    Selectable* current = focused();
    // The focused control is offered the move first; if it uses it, the focus stays where it is.
    if (current && tree().nodeOf(current->gameObject()) && current->onMove(dir)) {
        treeFresh_ = false;
        return;
    }
    // This call also refreshes the tree, so the code below can read tree_ directly and its node
    // pointers stay valid together.
    const std::vector<Selectable*> candidates = reachableControls();
    if (candidates.empty()) return;
    const UiNode* from = current ? tree_.nodeOf(current->gameObject()) : nullptr;
    if (!from) {
        // Nothing focused yet: start at the control nearest the top-left corner.
        auto distance = [&](Selectable* c) {
            const Vec2 p = tree_.nodeOf(c->gameObject())->placement.screen.center();
            // The squared distance gives the same order without a square root.
            return glm::dot(p, p);
        };
        setFocus(*std::min_element(candidates.begin(), candidates.end(),
                                   [&](Selectable* a, Selectable* b) { return distance(a) < distance(b); }));
        return;
    }
    const Vec2 origin = from->placement.screen.center();
    Selectable* best = nullptr;
    float bestScore = 0.f;
    for (Selectable* c : candidates) {
        if (c == current) continue;
        const Vec2 v = tree_.nodeOf(c->gameObject())->placement.screen.center() - origin;
        const float along = glm::dot(v, dir);
        // Skips controls that are behind, level with or less than about half a pixel ahead of the
        // current one.
        if (along <= 0.5f) continue;
        // Straight ahead beats closer but off to the side.
        const float across = std::abs(v.x * dir.y - v.y * dir.x);
        // The lowest score wins. Moving right, a control 100 ahead and in line scores 100, while
        // one 60 ahead and 30 to the side scores 60 + 2 * 30 = 120 and loses.
        const float score = along + 2.f * across;
        if (!best || score < bestScore) {
            best = c;
            bestScore = score;
        }
    }
    // With nothing in that direction the focus stays; it does not wrap round to the far side.
    if (best) setFocus(best);
}

void UiSystem::routeKeys(RawInput& input) {
    struct Way {
        Key key;
        PadButton pad;
        Vec2 dir;
    };
    // Screen y points down, so up is -1.
    static const Way ways[] = {{Key::Up, PadButton::DpadUp, {0.f, -1.f}},
                               {Key::Down, PadButton::DpadDown, {0.f, 1.f}},
                               {Key::Left, PadButton::DpadLeft, {-1.f, 0.f}},
                               {Key::Right, PadButton::DpadRight, {1.f, 0.f}}};
    for (const Way& w : ways)
        if (input.key(w.key).pressed || anyPad(input, w.pad)) moveFocus(w.dir);
    // The control must also be in the current tree, so Enter does not click a focused control that
    // is not laid out.
    if (input.key(Key::Enter).pressed || anyPad(input, PadButton::A))
        if (Selectable* s = focused(); s && tree().nodeOf(s->gameObject())) click(*s);
    // Set anew on each pass, so it holds for one frame.
    backRequested_ = input.key(Key::Escape).pressed || anyPad(input, PadButton::B);
    if (backRequested_) onBack.invoke(nullptr, "onBack");
}

void UiSystem::beginFrame() {
    // Cleared once for all the input routes, so that a mouse click and a touch on the same control
    // count as one.
    clickedThisFrame_.clear();
    treeFresh_ = false;
    // While this is set, tree() may reuse its layout between queries until a callback marks it out
    // of date.
    routing_ = true;
    RawInput& input = engine_.input();
    routeMouse(input);
    routeTouches(input);
    routeTaps(input);
    routeKeys(input);
    routing_ = false;
}

// --- drawing ---

void UiSystem::applyStates() {
    for (auto& r : selectables_) {
        Selectable* s = r.get();
        if (!s) continue;
        // Taken from focused_ each time, which also clears the flag on a registered control that
        // lost the focus.
        s->focused_ = s == focused_.get();
        s->updateVisuals();
        if (Graphic* g = s->graphic()) g->setStateTint(s->stateColor());
    }
}

void UiSystem::render() {
    // Comes first because populate() reads the tint that is set here.
    applyStates();
    const UiTree& t = tree();
    drawList_.clear();
    for (const UiNode& n : t.nodes()) {
        Graphic* const* graphics = t.graphicsOf(n);
        for (uint32_t i = 0; i < n.graphicCount; ++i) {
            Graphic* g = graphics[i];
            // Guarded one by one, so a graphic that throws does not keep the others from drawing.
            Engine::guarded(*g, "populate", [&] { g->populate(drawList_, n.placement); });
        }
    }
}

namespace ui {
bool press(const std::string& name) {
    UiSystem* ui = UiSystem::find();
    return ui && ui->press(name);
}

// Looks up the same target as press() but does not click it.
std::string tapRefusal(const std::string& name) {
    UiSystem* ui = UiSystem::find();
    return ui ? ui->tapTarget(name).refusal : "there is no UI";
}
}  // namespace ui

}  // namespace bm
