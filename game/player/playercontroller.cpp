/*
 * Recomputes a navigation path in each late update and, when it is complete, copies its corners
 * into two line renderers. onEnable() has to run first, since it fetches one of them.
 */
#include "game/player/playercontroller.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"

namespace {

constexpr float kWorldLineWidth = 0.5f;
constexpr float kMapLineWidth = 7.f;
constexpr float kAboveGround = 1.f;
constexpr float kMapDrop = 202.f;
constexpr float kMapShiftZ = 10.f;

}  // namespace

void playercontroller::onEnable() {
    linerend = getComponent<bm::LineRenderer>();
    linerend->setWidth(kWorldLineWidth);
    mapline->setWidth(kMapLineWidth);
    // Emptied so that no line from an earlier enabling shows before the first complete path.
    linerend->setPositionCount(0);
    mapline->setPositionCount(0);
    path = bm::NavMeshPath{};
}

void playercontroller::lateUpdate() {
    bm::NavMesh::calculatePath(transform().position(), target->position(), bm::NavMesh::AllAreas, path);
    if (path.status == bm::NavMeshPathStatus::PathComplete) draw();
}

void playercontroller::draw() {
    const int n = static_cast<int>(path.corners.size());
    linerend->setPositionCount(n);
    mapline->setPositionCount(n);
    const bm::Vec3 own = transform().position();
    // Point 0 is the object's current position, in place of the path's first corner.
    linerend->setPosition(0, own);
    mapline->setPosition(0, own + bm::Vec3(0.f, -kMapDrop, 0.f));
    if (n < 2) return;
    for (int i = 1; i < n; ++i) {
        const bm::Vec3 c = path.corners[static_cast<size_t>(i)];
        linerend->setPosition(i, c + bm::Vec3(0.f, kAboveGround, 0.f));
        // A corner at (5, 2, 30) is drawn at (5, -199, 20).
        mapline->setPosition(i, bm::Vec3(c.x, c.y + kAboveGround - kMapDrop, c.z - kMapShiftZ));
    }
}
