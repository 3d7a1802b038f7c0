#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy.
// Every GameObject has exactly one Transform, its first component.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bm {

enum class Space { World, Self };

class Transform;

// Hears when a transform it watches may have moved or changed scale: the transform or one of
// its ancestors was set, or it was re-parented. Each change is told once; the watcher calls
// Transform::takeChange() when it reads the new pose, and hears of the next change after that.
// So a system that mirrors many transforms (physics) visits only the changed ones.
class TransformWatcher {
public:
    virtual void transformChanged(Transform& t) = 0;
    // A transform told of and not yet taken is being destroyed.
    virtual void transformGone(Transform& t) = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    // --- local ---
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return Quaternion::eulerAngles(localRotation_); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }

    // --- world ---
    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return Quaternion::eulerAngles(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 degrees) { setRotation(Quaternion::euler(degrees)); }
    void setPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    void setForward(Vec3 f) { setRotation(Quaternion::lookRotation(f)); }
    void setUp(Vec3 u) { setRotation(Quaternion::fromToRotation(Vec3(0, 1, 0), u)); }

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    // Local point -> world point (with scale), local direction -> world (rotation only),
    // local vector -> world (rotation and scale), and the inverses.
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 transformVector(Vec3 v) const;
    Vec3 inverseTransformPoint(Vec3 p) const;
    Vec3 inverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }
    Vec3 inverseTransformVector(Vec3 v) const;

    void translate(Vec3 delta, Space relativeTo = Space::Self);
    void rotate(Vec3 eulerDegrees, Space relativeTo = Space::Self);
    void rotate(Vec3 axis, float degrees, Space relativeTo = Space::Self);
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    void lookAt(Vec3 worldTarget, Vec3 worldUp = Vector3::up);
    void lookAt(const Transform& target, Vec3 worldUp = Vector3::up) { lookAt(target.position(), worldUp); }

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, like re-parenting in an editor.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    size_t childCount() const { return children_.size(); }
    Transform* getChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    // Child by name, or by a path of names separated by '/'. Inactive children count.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // "Root/Child/Grandchild"
    std::string path() const;

    // --- watching (one watcher a transform; watch and unwatch pair up, counted) ---
    void watch(TransformWatcher& watcher);
    void unwatch();
    // The watcher has read this change; the next one is told again.
    void takeChange();

private:
    void markDirty();
    void reportChange();
    void refresh() const;

    Vec3 localPosition_{0.f};
    Quat localRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale_{1.f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    TransformWatcher* watcher_ = nullptr;
    int watchCount_ = 0;
    bool changeReported_ = false;
    mutable bool dirty_ = true;
    mutable Mat4 world_{1.f};
    mutable Quat worldRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace bm
