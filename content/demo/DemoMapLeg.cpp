#include "content/demo/DemoMapLeg.h"

#include <algorithm>
#include <memory>

#include "game/world/GameUI.h"

namespace content {

using namespace bm;

namespace {

bool bigMapOpen() {
    const GameUI* hud = GameUI::ins;
    return hud && hud->panels.bigMap && hud->panels.bigMap->activeInHierarchy();
}

// Where the hero's arrow lies from the big map's centre, in map heights (x east, y north).
Vec2 heroOffMap() {
    const GameUI* hud = GameUI::ins;
    const Camera* map = hud ? hud->mapUI.bigMapView.get() : nullptr;
    if (!map || !hud->player || map->orthographicSize <= 0.f) return Vec2(0.f);
    const Vec3 d = hud->player->position() - map->transform().position();
    return Vec2(d.x, d.z) / (2.f * map->orthographicSize);
}

}  // namespace

std::vector<AttractDemo::Step> mapLeg() {
    auto frames = std::make_shared<int>(0);
    return {
        {"", 3, [](RawInput& in) { in.queueTap("miniMap"); }, nullptr, bigMapOpen},
        // The stick pans the map over to the hero's arrow while it zooms in a little, as a
        // player looking for himself would; the picture is where it stops.
        {"bigmap", 4, [frames](RawInput&) { *frames = 0; },
         [frames](RawInput& in, double) {
             const Vec2 off = heroOffMap();
             const bool panning = ++*frames < 120 && glm::length(off) > 0.1f;
             in.namedAxis("Horizontal", panning ? std::clamp(off.x * 3.f, -1.f, 1.f) : 0.f);
             in.namedAxis("Vertical", panning ? std::clamp(off.y * 3.f, -1.f, 1.f) : 0.f);
             in.namedAxis("MapZoom", *frames < 30 ? 0.6f : 0.f);
             if (!panning && *frames < 1000) *frames = 1000;
         },
         [frames] { return *frames >= 1002; }},
        {"", 3, [](RawInput& in) { in.queueTap("CloseBigMap"); }, nullptr, [] { return !bigMapOpen(); }},
    };
}

}  // namespace content
