/*
 * Paints the pictures of the controls and keeps each one for the rest of the run. Icons chosen by
 * name go from heroIcon through iconFrom to paintedIcon, which holds them in a map behind a lock;
 * the backing, the rim, the jump pictures and the reticle are function-local statics instead.
 * Shapes are given in fractions of the canvas, with y growing downwards, so the same numbers work
 * at any pixel size.
 */
#include "content/hero/HeroIcons.h"

#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "engine/core/SlicedBuild.h"
#include "engine/ui/IconPainter.h"

namespace content {

using namespace bm;

namespace {

constexpr int kIconSize = 96;
const Vec4 kWhite{1.f};

Sprite sprite(IconPainter& p, const std::string& name) {
    return p.sprite(name);
}

// An arrow up: a chevron whose tip is at `tipY`.
void chevronUp(IconPainter& p, float tipY, float width = 0.3f) {
    // The outline goes down the right outer edge, back along the underside and up the left,
    // mirrored about x = 0.5. With tipY 0.22 and width 0.3 the tip is at (0.5, 0.22), the outer
    // corners are at (0.8, 0.52) and (0.2, 0.52), and the notch under the tip is at (0.5, 0.42).
    p.polygon({{0.5f, tipY},
               {0.5f + width, tipY + width},
               {0.5f + width - 0.11f, tipY + width + 0.1f},
               {0.5f, tipY + 0.2f},
               {0.5f - width + 0.11f, tipY + width + 0.1f},
               {0.5f - width, tipY + width}});
}

// Offsets, radii and stroke widths are all multiplied by s, so the fist keeps its proportions when
// it is drawn smaller, as in the "combo" icon.
void fist(IconPainter& p, Vec2 at, float s) {
    // Four knuckles over a palm, the thumb across.
    p.roundedBox(at + Vec2(-0.22f, -0.12f) * s, at + Vec2(0.22f, 0.24f) * s, 0.08f * s);
    // The knuckles sit at -0.165, -0.055, 0.055 and 0.165, evenly about the centre.
    for (int k = 0; k < 4; ++k)
        p.disc(at + Vec2(-0.165f + 0.11f * static_cast<float>(k), -0.14f) * s, 0.075f * s);
    // The groove has to be cut from the palm after it is painted. It parts the fingers from the
    // thumb, whose box starts just below it.
    p.erase().line(at + Vec2(-0.2f, 0.02f) * s, at + Vec2(0.2f, 0.02f) * s, 0.035f * s);
    p.roundedBox(at + Vec2(-0.26f, 0.06f) * s, at + Vec2(0.06f, 0.17f) * s, 0.05f * s);
}

// Short strokes fanned out round a point: an impact.
void burst(IconPainter& p, Vec2 at, float inner, float outer, int count, float from, float to) {
    // The strokes are spread evenly with both end angles included: 3 strokes from 160 to 200
    // degrees lie at 160, 180 and 200. The count must be at least 2, because the step divides by
    // count - 1. As y grows downwards, 90 degrees points down.
    for (int k = 0; k < count; ++k) {
        const float a =
            glm::radians(from + (to - from) * static_cast<float>(k) / static_cast<float>(count - 1));
        const Vec2 d{std::cos(a), std::sin(a)};
        p.line(at + d * inner, at + d * outer, 0.05f);
    }
}

void pistol(IconPainter& p) {
    p.polygon({{0.16f, 0.34f},
               {0.82f, 0.34f},
               {0.82f, 0.48f},
               {0.5f, 0.48f},
               {0.44f, 0.56f},
               {0.46f, 0.8f},
               {0.28f, 0.8f},
               {0.26f, 0.48f},
               {0.16f, 0.48f}});
    p.erase().line({0.36f, 0.5f}, {0.34f, 0.6f}, 0.04f);  // the trigger's gap
}

void rocket(IconPainter& p) {
    p.polygon({{0.14f, 0.44f}, {0.66f, 0.44f}, {0.86f, 0.5f}, {0.66f, 0.56f}, {0.14f, 0.56f}});
    p.polygon({{0.14f, 0.44f}, {0.26f, 0.3f}, {0.32f, 0.44f}});
    p.polygon({{0.14f, 0.56f}, {0.26f, 0.7f}, {0.32f, 0.56f}});
}

void car(IconPainter& p) {
    p.roundedBox({0.12f, 0.46f}, {0.88f, 0.68f}, 0.06f);
    p.polygon({{0.26f, 0.47f}, {0.34f, 0.3f}, {0.66f, 0.3f}, {0.76f, 0.47f}});
    p.erase().polygon({{0.33f, 0.45f}, {0.38f, 0.35f}, {0.48f, 0.35f}, {0.48f, 0.45f}});
    p.erase().polygon({{0.53f, 0.45f}, {0.53f, 0.35f}, {0.63f, 0.35f}, {0.69f, 0.45f}});
    // The order matters: the larger discs cut the wheel arches out of the body first, then the
    // smaller wheels are painted inside them, leaving a gap of 0.025 all round.
    p.erase().disc({0.3f, 0.7f}, 0.1f);
    p.erase().disc({0.7f, 0.7f}, 0.1f);
    p.disc({0.3f, 0.7f}, 0.075f);
    p.disc({0.7f, 0.7f}, 0.075f);
}

void reticle(IconPainter& p, float ring) {
    p.ring({0.5f, 0.5f}, ring, 0.05f);
    // The ticks cross the ring, from 0.1 inside it to 0.12 outside. For a ring of 0.28 they run
    // from 0.18 to 0.4 from the centre.
    for (Vec2 d : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
        p.line(Vec2(0.5f) + d * (ring - 0.1f), Vec2(0.5f) + d * (ring + 0.12f), 0.05f);
    p.disc({0.5f, 0.5f}, 0.045f);
}

void sideArrow(IconPainter& p, bool left) {
    // The sign mirrors the triangle about x = 0.5: its tip is at 0.7 for the right arrow and at
    // 0.3 for the left.
    const float s = left ? -1.f : 1.f;
    p.polygon({{0.5f - 0.16f * s, 0.24f}, {0.5f + 0.2f * s, 0.5f}, {0.5f - 0.16f * s, 0.76f}});
}

const IconPainters& painters() {
    // Built on the first call and then shared. The keys are the controls' object names, so a
    // renamed control needs its key renamed here too, or it falls back to the dot.
    static const IconPainters table = {
        {"Laser",
         [](IconPainter& p) {
             p.disc({0.26f, 0.74f}, 0.11f);
             p.line({0.26f, 0.74f}, {0.84f, 0.16f}, 0.07f);
             burst(p, {0.26f, 0.74f}, 0.15f, 0.24f, 4, 100.f, 170.f);
         }},
        {"Punch",
         [](IconPainter& p) {
             fist(p, {0.56f, 0.52f}, 1.f);
             burst(p, {0.56f, 0.5f}, 0.3f, 0.42f, 3, 160.f, 200.f);
         }},
        {"combo",
         [](IconPainter& p) {
             fist(p, {0.42f, 0.56f}, 0.8f);
             fist(p, {0.6f, 0.42f}, 0.8f);
         }},
        {"Roll",
         [](IconPainter& p) {
             // From 200 to 480 degrees is a sweep of 280, which leaves the circle open by 80
             // degrees.
             p.arc({0.5f, 0.5f}, 0.26f, 0.08f, 200.f, 480.f);
             p.polygon({{0.62f, 0.08f}, {0.8f, 0.26f}, {0.56f, 0.34f}});
         }},
        {"superkick",
         [](IconPainter& p) {
             // A boot kicking forwards, with motion strokes behind it.
             p.polygon({{0.32f, 0.2f},
                        {0.46f, 0.2f},
                        {0.5f, 0.52f},
                        {0.82f, 0.58f},
                        {0.84f, 0.74f},
                        {0.36f, 0.74f}});
             burst(p, {0.3f, 0.6f}, 0.08f, 0.2f, 3, 150.f, 210.f);
         }},
        {"wleft", [](IconPainter& p) { sideArrow(p, true); }},
        {"wright", [](IconPainter& p) { sideArrow(p, false); }},
        {"Rock",
         [](IconPainter& p) {
             p.polygon({{0.14f, 0.78f}, {0.2f, 0.52f}, {0.38f, 0.42f}, {0.52f, 0.56f}, {0.5f, 0.78f}});
             p.polygon({{0.44f, 0.78f}, {0.5f, 0.36f}, {0.7f, 0.24f}, {0.86f, 0.46f}, {0.84f, 0.78f}});
             p.erase().line({0.62f, 0.36f}, {0.7f, 0.56f}, 0.035f);
         }},
        {"Blackhole",
         [](IconPainter& p) {
             // Each circle is two arcs of 150 degrees with gaps of 30 between them. The inner pair
             // is turned by 60 degrees against the outer, so the gaps don't line up.
             p.arc({0.5f, 0.5f}, 0.34f, 0.05f, 0.f, 150.f);
             p.arc({0.5f, 0.5f}, 0.34f, 0.05f, 180.f, 330.f);
             p.arc({0.5f, 0.5f}, 0.23f, 0.05f, 60.f, 210.f);
             p.arc({0.5f, 0.5f}, 0.23f, 0.05f, 240.f, 390.f);
             p.disc({0.5f, 0.5f}, 0.11f);
         }},
        {"WeaponSwitch",
         [](IconPainter& p) {
             p.line({0.2f, 0.38f}, {0.7f, 0.38f}, 0.07f);
             p.polygon({{0.66f, 0.24f}, {0.86f, 0.38f}, {0.66f, 0.52f}});
             p.line({0.3f, 0.64f}, {0.8f, 0.64f}, 0.07f);
             p.polygon({{0.34f, 0.5f}, {0.14f, 0.64f}, {0.34f, 0.78f}});
         }},
        {"gunshoot", pistol},
        {"gunshootLeft", pistol},
        {"rocketshoot", rocket},
        {"rocketshootLeft", rocket},
        {"Shooton", [](IconPainter& p) { reticle(p, 0.28f); }},
        {"carspawn",
         [](IconPainter& p) {
             car(p);
             p.line({0.5f, 0.06f}, {0.5f, 0.22f}, 0.05f);
             p.line({0.3f, 0.12f}, {0.36f, 0.24f}, 0.05f);
             p.line({0.7f, 0.12f}, {0.64f, 0.24f}, 0.05f);
         }},
        {"Sprint",
         [](IconPainter& p) {
             p.polygon({{0.56f, 0.1f},
                        {0.26f, 0.54f},
                        {0.48f, 0.54f},
                        {0.4f, 0.9f},
                        {0.74f, 0.42f},
                        {0.52f, 0.42f}});
         }},
        {"Dock",
         [](IconPainter& p) {
             // Down out of the way: an arrow down onto the ground.
             p.polygon({{0.5f, 0.7f},
                        {0.78f, 0.42f},
                        {0.6f, 0.42f},
                        {0.6f, 0.16f},
                        {0.4f, 0.16f},
                        {0.4f, 0.42f},
                        {0.22f, 0.42f}});
             p.line({0.18f, 0.84f}, {0.82f, 0.84f}, 0.07f);
         }},
        {"Counter",
         [](IconPainter& p) {
             p.polygon({{0.5f, 0.12f},
                        {0.82f, 0.24f},
                        {0.78f, 0.56f},
                        {0.5f, 0.88f},
                        {0.22f, 0.56f},
                        {0.18f, 0.24f}});
             p.erase().polygon({{0.5f, 0.24f}, {0.7f, 0.32f}, {0.67f, 0.54f}, {0.5f, 0.74f}});
         }},
    };
    return table;
}

}  // namespace

// The name alone is the key: a later call with the same name gets the first picture back, whatever
// painter or size it passes. Different pictures therefore need different names.
Sprite paintedIcon(const std::string& name, const std::function<void(IconPainter&)>& paint, int size) {
    static std::mutex mutex;
    static std::map<std::string, Sprite> made;
    // Declared outside the locked block so that the finished picture outlives the lock and can be
    // returned after the yield.
    Sprite sprite;
    {
        // Held while painting too, so two threads asking for the same new icon can't both paint
        // it. The mutex isn't recursive, so a painter must not call paintedIcon itself.
        std::lock_guard lock(mutex);
        // An icon already made returns here and skips the yield, since it cost no painting.
        if (auto found = made.find(name); found != made.end()) return found->second;
        IconPainter p(size);
        paint(p);
        sprite = made[name] = p.sprite(name);
    }
    // A screenful of new icons painted in one frame would stall a background load: each is a
    // slice of its own (after the lock: the running frame may want an icon too).
    SlicedBuild::yield();
    return sprite;
}

// The prefix becomes part of the cached name, so "icon_" and "Punch" give "icon_Punch", and tables
// with different prefixes can use the same control name. Capturing the locals by reference is
// sound because paintedIcon runs the painter before it returns and doesn't keep it.
Sprite iconFrom(const IconPainters& table, const std::string& prefix, const std::string& object) {
    const auto painter = table.find(object);
    return paintedIcon(prefix + object, [&](IconPainter& p) {
        if (painter != table.end())
            painter->second(p);
        else
            p.disc({0.5f, 0.5f}, 0.12f);
    });
}

Sprite heroIcon(const std::string& object) {
    return iconFrom(painters(), "icon_", object);
}

Sprite controlBacking() {
    // The static is initialised once, even if several threads arrive together; later calls only
    // return it.
    static const Sprite backing = [] {
        IconPainter p(128);
        p.disc({0.5f, 0.5f}, 0.48f);
        return sprite(p, "control_backing");
    }();
    return backing;
}

Sprite controlRim() {
    static const Sprite rim = [] {
        IconPainter p(128);
        p.ring({0.5f, 0.5f}, 0.47f, 0.028f);
        return sprite(p, "control_rim");
    }();
    return rim;
}

Sprite jumpIcon(int state) {
    // All three pictures are painted on the first call, whichever state it asks for.
    static const Sprite pictures[3] = {
        [] {
            IconPainter p(kIconSize);
            chevronUp(p, 0.22f, 0.3f);
            p.line({0.5f, 0.44f}, {0.5f, 0.8f}, 0.1f);
            return sprite(p, "jump");
        }(),
        [] {
            IconPainter p(kIconSize);
            chevronUp(p, 0.16f, 0.3f);
            chevronUp(p, 0.46f, 0.3f);
            return sprite(p, "jump_swing");
        }(),
        [] {
            IconPainter p(kIconSize);
            p.line({0.14f, 0.12f}, {0.14f, 0.88f}, 0.07f);  // the wall
            p.line({0.3f, 0.62f}, {0.68f, 0.34f}, 0.1f);
            p.polygon({{0.82f, 0.22f}, {0.74f, 0.5f}, {0.56f, 0.26f}});
            return sprite(p, "jump_off_wall");
        }(),
    };
    // A state outside 0 to 2 gets the ground picture, so -1 and 3 both give entry 0.
    return pictures[state < 0 || state > 2 ? 0 : state];
}

Sprite reticleIcon() {
    static const Sprite picture = [] {
        IconPainter p(64);
        p.ring({0.5f, 0.5f}, 0.3f, 0.05f);
        // These ticks start at 0.36, clear of the ring at 0.3, unlike those of reticle(), which
        // cross it.
        for (Vec2 d : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            p.line(Vec2(0.5f) + d * 0.36f, Vec2(0.5f) + d * 0.47f, 0.05f);
        p.disc({0.5f, 0.5f}, 0.04f);
        return sprite(p, "reticle");
    }();
    return picture;
}

}  // namespace content
