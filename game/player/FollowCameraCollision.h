#pragma once
// Keeps the follow camera out of walls and the hero in its view. Each frame, after the rig has
// followed and turned, a sphere is swept from the hero's chest to where the camera wants to
// be; a wall in between pulls the camera in to just before it, at once (the view never shows
// a building's inside), and once the way is clear again it eases back out, so walking past a
// corner does not pop.
//
// Where it wants to be: on foot, behind the rig's pivot. While the hero crawls on a surface the
// rig's pivot, which follows his feet, no longer frames him (he climbs out of the top of the
// view), so the camera orbits his chest instead, looking where the player looks, a little
// above and to the right of him, so the reticle stays off him; it blends between the two.
//
// It sits on the rig's object after FreeLookCam, so its late update runs after the rig's
// follow; it owns the camera's local position (the rig turns the pivot, crawling moves it).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

class FollowCameraCollision : public bm::Behaviour {
public:
    // --- scene values ---
    bm::LayerMask m_Blocking{0};          // what the view may not pass into (buildings, ground)
    float m_Radius = 0.3f;                // wider than the near plane's corners
    float m_ReturnTime = 0.3f;            // s: how slowly it eases back out
    float m_OriginHeight = 1.2f;          // m along the hero's up: the chest the sweep starts from
    float m_CrawlDistance = 5.f;          // m behind his chest while he crawls
    bm::Vec2 m_CrawlFraming{0.8f, 0.9f};  // m to the right and up of him, in the view's axes
    float m_BlendTime = 0.25f;            // s to go over to the crawl framing and back

    // How far from the chest the camera is now, and would be with nothing in the way.
    float distance() const { return distance_; }
    float wantedDistance() const { return wanted_; }

    void start() override;
    void lateUpdate() override;

private:
    float clearDistance(bm::Vec3 origin, bm::Vec3 direction, float length) const;
    bm::Vec3 wantedPosition(const bm::Transform& pivot, const bm::Transform& camera, bm::Vec3 chest);

    bm::Vec3 rest_{0.f};  // the camera's local position with nothing in the way
    bool started_ = false;
    float distance_ = -1.f;
    float wanted_ = 0.f;
    float crawl_ = 0.f;  // 0 on foot, 1 framed for crawling
};
