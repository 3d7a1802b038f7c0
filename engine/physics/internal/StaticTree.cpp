#include "engine/physics/internal/StaticTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

namespace bm::detail {
namespace {

// Steps in which objects came to rest (and Bullet inserted them its own way) before a rebuild.
constexpr int kRebuildAfterArrivals = 200;
// Levels near the root where a wide leaf may be kept alone (a heap of wide leaves in one place
// must not become a chain).
constexpr int kWideLeafLevels = 8;

void freeInternalNodes(btDbvtNode* node) {
    if (!node || node->isleaf()) return;
    freeInternalNodes(node->childs[0]);
    freeInternalNodes(node->childs[1]);
    node->~btDbvtNode();
    btAlignedFree(node);
}

// Allocated as btDbvt allocates its own nodes, so that it frees them as its own.
btDbvtNode* newInternalNode(btDbvtNode* parent) {
    auto* node = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
    node->parent = parent;
    return node;
}

btDbvtNode* build(std::vector<btDbvtNode*>& leaves, size_t lo, size_t hi, btDbvtNode* parent, int level) {
    if (hi - lo == 1) {
        leaves[lo]->parent = parent;
        return leaves[lo];
    }
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (size_t i = lo; i < hi; ++i) {
        const btVector3 c = leaves[i]->volume.Center();
        low.setMin(c);
        high.setMax(c);
    }
    const btVector3 spread = high - low;
    const int axis = spread.maxAxis();
    // A leaf wider than the spread of the centres (the ground under the whole city) would widen
    // every node on its way down: near the root it is kept alone at its level instead.
    size_t widest = hi;
    btScalar width = spread[axis];
    if (level < kWideLeafLevels && hi - lo > 2 && spread[axis] > btScalar(1e-3))
        for (size_t i = lo; i < hi; ++i)
            if (const btScalar w = leaves[i]->volume.Lengths()[axis]; w > width) {
                width = w;
                widest = i;
            }
    btDbvtNode* node = newInternalNode(parent);
    size_t mid;
    if (widest != hi) {
        std::swap(leaves[lo], leaves[widest]);
        mid = lo + 1;
    } else {
        mid = lo + (hi - lo) / 2;
        std::nth_element(leaves.begin() + static_cast<long>(lo), leaves.begin() + static_cast<long>(mid),
                         leaves.begin() + static_cast<long>(hi),
                         [axis](const btDbvtNode* a, const btDbvtNode* b) {
                             return a->volume.Center()[axis] < b->volume.Center()[axis];
                         });
    }
    node->childs[0] = build(leaves, lo, mid, node, level + 1);
    node->childs[1] = build(leaves, mid, hi, node, level + 1);
    Merge(node->childs[0]->volume, node->childs[1]->volume, node->volume);
    return node;
}

}  // namespace

void StaticTree::rebuild(btDbvt& tree) {
    if (!tree.m_root || tree.m_root->isleaf()) return;
    btAlignedObjectArray<const btDbvtNode*> found;
    btDbvt::extractLeaves(tree.m_root, found);
    std::vector<btDbvtNode*> leaves;
    leaves.reserve(static_cast<size_t>(found.size()));
    for (int i = 0; i < found.size(); ++i) leaves.push_back(const_cast<btDbvtNode*>(found[i]));
    freeInternalNodes(tree.m_root);
    tree.m_root = build(leaves, 0, leaves.size(), nullptr, 0);
    tree.m_opath = 0;
}

void StaticTree::afterStep(btDbvtBroadphase& broadphase) {
    btDbvt& fixed = broadphase.m_sets[1];
    // Objects came to rest this step: Bullet would now spend the next steps re-filing the tree's
    // leaves one by one from the root (and turning nodes about by their addresses), which undoes
    // a good build. The newcomers stay where Bullet inserted them until the next rebuild.
    if (broadphase.m_fixedleft > 0) {
        ++arrivals_;
        broadphase.m_fixedleft = 0;
    }
    const int change = std::abs(fixed.m_leaves - builtLeaves_);
    if (change <= std::max(16, builtLeaves_ / 10) && arrivals_ < kRebuildAfterArrivals) return;
    rebuild(fixed);
    builtLeaves_ = fixed.m_leaves;
    arrivals_ = 0;
    ++builds_;
}

}  // namespace bm::detail
