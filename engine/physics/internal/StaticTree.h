#pragma once
// Keeps the broadphase's tree of objects at rest in good shape. Bullet files an object that has
// stopped moving (every static collider of a scene) into its "fixed" tree one insertion at a
// time, in the order the scene made them: a city built street by street comes out as a tree
// 70 levels deep whose upper nodes each cover a large part of the city, and every ray and every
// moving body walks dozens of them. This rebuilds that tree top-down (split at the median of
// the widest spread, a leaf wider than its group's spread kept alone near the top) whenever it
// has taken in or lost many objects since the last build, and in place of Bullet's own
// re-filing, which churns it. Internal to engine/physics.
class btDbvt;
class btDbvtBroadphase;

namespace bm::detail {

class StaticTree {
public:
    // After each step: rebuilds the fixed tree when it is due.
    void afterStep(btDbvtBroadphase& broadphase);
    int builds() const { return builds_; }

    // The tree rebuilt now from its leaves (the leaves, and so the proxies' nodes, stay).
    static void rebuild(btDbvt& tree);

private:
    int builtLeaves_ = 0;
    int arrivals_ = 0;  // steps since the last build in which objects came to rest
    int builds_ = 0;
};

}  // namespace bm::detail
