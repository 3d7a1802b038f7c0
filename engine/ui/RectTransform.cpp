/*
 * Works out a rectangle from anchors, pivot and offsets; the screen position and size come from
 * UiTree's placement on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTree.h"

namespace bm {

RectTransform& RectTransform::stretch() {
    anchorMin = Vec2(0.f);
    anchorMax = Vec2(1.f);
    pivot = Vec2(0.5f);
    anchoredPosition = Vec2(0.f);
    sizeDelta = Vec2(0.f);
    return *this;
}

RectTransform& RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

CanvasRect RectTransform::layout(const CanvasRect& parent) const {
    // On one axis, a parent from 0 to 200 with anchors 0.25 and 0.75, sizeDelta 20 and pivot 0.5
    // gives lo 50, hi 150, size 120 and pivotAt 100, so the result starts at 40.
    const Vec2 lo = parent.min + anchorMin * parent.size;
    const Vec2 hi = parent.min + anchorMax * parent.size;
    const Vec2 size = hi - lo + sizeDelta;
    const Vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
    return {pivotAt - pivot * size, size};
}

UiRect RectTransform::screenRect() const {
    return UiTree::placementOf(gameObject()).screen;
}

Vec2 RectTransform::size() const {
    return UiTree::placementOf(gameObject()).local.size;
}

}  // namespace bm
