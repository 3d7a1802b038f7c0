/*
 * Turns the enabled canvases into a flat list of placed objects in draw order, then answers
 * pointer and name queries from it. build() sorts the root canvases and visit() walks each tree,
 * deriving a child's placement from its parent's; hitAt() and tapNamed() read the list backwards,
 * so what is drawn last is asked first. The list holds raw pointers to objects and graphics, so it
 * has to be built again once one of them goes away. placementOf() works without the list.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"

namespace bm {
namespace {}  // namespace

Vec2 UiTree::screenSize() {
    Engine* e = Engine::tryCurrent();
    const Vec2 s = e ? e->input().screenSize() : Vec2(1280.f, 720.f);
    return {std::max(s.x, 1.f), std::max(s.y, 1.f)};
}

// Canvas units run up from the bottom-left and pixels run down from the top-left, hence the offset
// of screen.y and the negative y scale. On a 1280 x 720 screen with a scale of 2 the local area is
// 640 x 360: its point (0, 0) lands on pixel (0, 720) and (640, 360) on (1280, 0).
UiPlacement UiTree::canvasPlacement(const Canvas& canvas, Vec2 screen) {
    const float s = canvas.scaleFor(screen);
    UiPlacement p;
    p.local = {Vec2(0.f), screen / s};
    p.space = {Vec2(0.f, screen.y), Vec2(s, -s)};
    p.screen = {0.f, 0.f, screen.x, screen.y};
    return p;
}

UiPlacement UiTree::childPlacement(const UiPlacement& parent, const GameObject& child) {
    return childPlacement(parent, child, UiComponent::rectOf(child));
}

UiPlacement UiTree::childPlacement(const UiPlacement& parent, const GameObject& child,
                                   const RectTransform* rt) {
    UiPlacement p;
    // An object without a rectangle of its own covers its parent's.
    p.local = rt ? rt->layout(parent.local) : parent.local;
    const Vec3 s = child.transform().localScale();
    if (s.x == 1.f && s.y == 1.f) {
        p.space = parent.space;
    } else {
        // The scale changes the mapping and leaves the local rectangle alone: an object 100 units
        // wide at scale 0.5 keeps its 100 units but covers half the pixels, and its children
        // shrink with it through p.space.
        const Vec2 pivot = rt ? rt->pivotPoint(p.local) : p.local.min + p.local.size * 0.5f;
        p.space = parent.space.scaledAbout(pivot, Vec2(s.x, s.y));
    }
    // The y flip puts the local minimum at the bottom of the pixel rectangle, so the two corners
    // do not arrive in top-left order.
    p.screen = UiRect::fromCorners(p.space.apply(p.local.min), p.space.apply(p.local.min + p.local.size));
    return p;
}

UiPlacement UiTree::placementOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    const Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
        if (Canvas* c = UiComponent::canvasOf(t->gameObject()); c && c->isRoot()) {
            root = c;
            break;
        }
    }
    const Vec2 screen = screenSize();
    if (!root) {
        // Not under a canvas: laid out against the screen at one pixel per unit.
        UiPlacement p;
        p.local = {Vec2(0.f), screen};
        p.space = {Vec2(0.f, screen.y), Vec2(1.f, -1.f)};
        p.screen = {0.f, 0.f, screen.x, screen.y};
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = childPlacement(p, **it);
        return p;
    }
    UiPlacement p = canvasPlacement(*root, screen);
    // The last entry of the chain is the root canvas itself, already placed by canvasPlacement(),
    // so the walk down starts one below it.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) p = childPlacement(p, **it);
    return p;
}

void UiTree::build(const std::vector<Canvas*>& canvases, Vec2 screen) {
    nodes_.clear();
    graphics_.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases)
        if (c && c->isActiveAndEnabled() && c->isRoot()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        // Equal sort orders are settled by instance id, so the order of the input does not matter.
        return a->instanceId() < b->instanceId();
    });
    for (Canvas* c : roots) visit(c->gameObject(), canvasPlacement(*c, screen));
}

void UiTree::visit(GameObject& object, const UiPlacement& placement) {
    // An object's graphics are added before its children are visited, which keeps them in one
    // unbroken range: with 5 graphics stored and 2 here, the node gets first 5 and count 2, and
    // its first child starts at 7.
    UiNode node{&object, placement, static_cast<uint32_t>(graphics_.size()), 0};
    UiComponent::forEach(object, [&](UiComponent& u) {
        if (Graphic* g = u.asGraphic(); g && g->isActiveAndEnabled()) {
            graphics_.push_back(g);
            ++node.graphicCount;
        }
    });
    nodes_.push_back(node);
    for (Transform* t : object.transform().children()) {
        GameObject& child = t->gameObject();
        if (!child.activeInHierarchy()) continue;
        const RectTransform* childRect = nullptr;
        const Canvas* nested = nullptr;
        UiComponent::forEach(child, [&](UiComponent& u) {
            if (!childRect) childRect = u.asRectTransform();
            if (!nested) nested = u.asCanvas();
        });
        if (nested && !nested->isActiveAndEnabled()) continue;
        visit(child, childPlacement(placement, child, childRect));
    }
}

bool UiTree::catchesPointer(const UiNode& n) const {
    for (uint32_t i = 0; i < n.graphicCount; ++i)
        if (graphics_[n.firstGraphic + i]->raycastTarget) return true;
    return false;
}

const UiNode* UiTree::nodeOf(const GameObject& object) const {
    for (const UiNode& n : nodes_)
        if (n.object == &object) return &n;
    return nullptr;
}

UiTree::Hit UiTree::hitAt(Vec2 p) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (!it->placement.screen.contains(p) || !catchesPointer(*it)) continue;
        Selectable* control = Selectable::owning(*it->object);
        if (!control) return {&*it, nullptr};
        if (control->isInteractable()) return {&*it, control};
    }
    return {};
}

// Unlike hitAt(), this also counts the graphics of controls that are not interactable, so it can
// be true where no control gets the pointer.
bool UiTree::catchesPointer(Vec2 p) const {
    return std::any_of(nodes_.begin(), nodes_.end(),
                       [&](const UiNode& n) { return n.placement.screen.contains(p) && catchesPointer(n); });
}

UiTree::Tap UiTree::tapNamed(const std::string& name) const {
    Tap tap;
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (it->object->name() != name) continue;
        for (Selectable* s : it->object->getComponents<Selectable>()) {
            if (!s->takesTaps()) continue;
            std::string refusal;
            const Vec2 centre = it->placement.screen.center();
            const Vec2 screen = screenSize();
            if (!s->isInteractable()) {
                refusal = name + " is not interactable";
            } else if (centre.x < 0.f || centre.y < 0.f || centre.x > screen.x || centre.y > screen.y) {
                refusal = name + " is off the screen";
            } else {
                const Hit hit = hitAt(centre);
                if (hit.control == s) return {s, {}};
                refusal = !hit.node ? name + " does not catch the pointer"
                                    : name + " is covered by " + hit.node->object->name();
            }
            // The top-most one of the name says why, when none can be pressed.
            if (tap.refusal.empty()) tap.refusal = refusal;
        }
    }
    // Both fields are empty when no listed object of this name has a control that takes taps.
    return tap;
}

}  // namespace bm
