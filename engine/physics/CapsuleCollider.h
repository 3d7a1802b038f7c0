#pragma once
// A capsule along one local axis (upright by default); its size is CapsuleShapedCollider's.
#include "engine/physics/CapsuleShapedCollider.h"

namespace bm {

class CapsuleCollider : public CapsuleShapedCollider {
public:
    enum Direction { X = 0, Y = 1, Z = 2 };

    int direction() const { return direction_; }
    void setDirection(int axis) { reshape(direction_, axis < X || axis > Z ? Y : axis); }

protected:
    int axis() const override { return direction_; }

private:
    int direction_ = Y;
};

}  // namespace bm
