/*
 * Keeps the local pose as the source of truth and derives the world matrix and rotation from it on
 * demand. A setter changes local values and marks the subtree dirty; a world query refreshes stale
 * ancestors first, then itself. World setters convert their argument into the parent's space and
 * go through the local setters, so they end in the same markDirty(), which also tells the watcher.
 * Parent and child links are plain pointers, and both sides have to change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace bm {

// A copied transform keeps the local pose; the hierarchy is rebuilt by instantiate().
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() {
    // The watcher was handed this transform and has not taken the change yet, so it is told before
    // the pointer dangles.
    if (watcher_ && changeReported_) watcher_->transformGone(*this);
    if (parent_) std::erase(parent_->children_, this);
    for (Transform* c : children_) c->parent_ = nullptr;
}

void Transform::markDirty() {
    // Comes before the dirty test, so a transform already dirty when watching began is still
    // reported when it is next set.
    reportChange();
    // Invariant: a dirty transform has only dirty descendants, so we can stop early. (A
    // watched descendant has then been reported too: taking a change refreshes the transform
    // and its ancestors, so after a take the next change walks down to it again.)
    if (dirty_) return;
    dirty_ = true;
    for (Transform* c : children_) c->markDirty();
}

void Transform::reportChange() {
    if (!watcher_ || changeReported_) return;
    changeReported_ = true;
    watcher_->transformChanged(*this);
}

void Transform::watch(TransformWatcher& watcher) {
    watcher_ = &watcher;
    ++watchCount_;
}

void Transform::unwatch() {
    // Only the last matching unwatch() goes on: after two watch() calls the first one just lowers
    // the count from 2 to 1. An extra call at zero does nothing.
    if (watchCount_ == 0 || --watchCount_ > 0) return;
    if (watcher_ && changeReported_) watcher_->transformGone(*this);
    watcher_ = nullptr;
    changeReported_ = false;
}

void Transform::takeChange() {
    changeReported_ = false;
    refresh();
}

void Transform::refresh() const {
    if (!dirty_) return;
    Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.f), localScale_);
    if (parent_) {
        // Refreshes the parent, and through it every stale ancestor, before its matrix is used.
        // The rotation is cached apart from the matrix because the matrix has scale mixed into its
        // axes.
        world_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    refresh();
    return world_;
}

Vec3 Transform::position() const {
    refresh();
    return Vec3(world_[3]);
}

Quat Transform::rotation() const {
    refresh();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
    // Undoes the parent's rotation, so that parent * local in refresh() arrives back at q.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::transformPoint(Vec3 p) const {
    return Vec3(localToWorldMatrix() * Vec4(p, 1.f));
}

Vec3 Transform::transformVector(Vec3 v) const {
    return Vec3(localToWorldMatrix() * Vec4(v, 0.f));
}

Vec3 Transform::inverseTransformPoint(Vec3 p) const {
    return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(p, 1.f));
}

Vec3 Transform::inverseTransformVector(Vec3 v) const {
    return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(v, 0.f));
}

void Transform::translate(Vec3 delta, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(Vec3 eulerDegrees, Space relativeTo) {
    const Quat q = Quaternion::euler(eulerDegrees);
    // Self multiplies on the right and turns about the transform's own axes; World multiplies on
    // the left of the world rotation and turns about the world's axes.
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space relativeTo) {
    const Quat q = Quaternion::angleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat q = Quaternion::angleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 d = worldTarget - position();
    // Within about 1e-6 units there is no usable direction, so the rotation stays.
    if (glm::dot(d, d) < 1e-12f) return;
    setRotation(Quaternion::lookRotation(d, worldUp));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a cycle
    // The world pose has to be read before the links change, because these getters go through the
    // old parent.
    const Vec3 p = position();
    const Quat r = rotation();
    const Vec3 s = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    dirty_ = false;  // force markDirty to walk the subtree
    markDirty();
    if (worldPositionStays) {
        setPosition(p);
        setRotation(r);
        // Local scale is the old world scale over the new parent's: 2 under a parent of 4 becomes
        // 0.5. A zero parent component cannot divide, so the world value is used as it is.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.f);
        setLocalScale(
            Vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z));
    }
    gameObject().onParentChanged();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // Siblings may share a name, so a failed search below one match goes on to the next: for
    // "A/B", a first A without a B does not end the search.
    for (Transform* c : children_) {
        if (c->gameObject().name() == head) {
            if (slash == std::string_view::npos) return c;
            if (Transform* t = c->find(path.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    std::erase(v, this);
    // Clamped after this child is taken out, so size() means last place: among three siblings,
    // index 9 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}

std::string Transform::path() const {
    std::string p = gameObject().name();
    for (Transform* t = parent_; t; t = t->parent_) p = t->gameObject().name() + "/" + p;
    return p;
}

}  // namespace bm
