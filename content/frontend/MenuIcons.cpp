/*
 * Draws the menu's icons in code instead of loading pictures. Most icons are a signed distance
 * function, negative inside the shape and positive outside, which shape turns into white with soft
 * edges; the coin and the flags return their own colours to paint. Distances combine simply: min
 * joins two shapes, max keeps their overlap, and max with a negated distance cuts a hole. Each
 * public function goes through cached, so its picture is painted on the first request and reused
 * afterwards.
 */
#include "content/frontend/MenuIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace content::icons {

using namespace bm;

namespace {

// Width and height of each icon in pixels; one pixel is 2 / 64 = 0.03125 icon units.
constexpr int kSize = 64;
constexpr float kPi = 3.14159265f;

// Coverage of a shape given its signed distance in icon units (-1..1 across the icon).
float cover(float d) {
    // Multiplying by 32 turns icon units into pixels. The outline itself gives 0.5, half a pixel
    // inside gives 1 and half a pixel outside gives 0, so the edge fades over one pixel.
    return std::clamp(0.5f - d * kSize * 0.5f, 0.f, 1.f);
}
float circle(Vec2 p, Vec2 c, float r) {
    return glm::length(p - c) - r;
}
// The corner radius is first taken off the half size and then added back by the last term, so the
// box keeps its outer size. With half 0.62 and round 0.12, the point x = 0.62 on the axis gives
// 0.12 - 0.12 = 0.
float box(Vec2 p, Vec2 c, Vec2 half, float round = 0.f) {
    const Vec2 q = glm::abs(p - c) - half + Vec2(round);
    return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - round;
}
// The clamp keeps the nearest point between the ends, which makes them round. The width is half
// the stroke's thickness, and the two ends must differ or the division is by zero.
float segment(Vec2 p, Vec2 a, Vec2 b, float width) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h) - width;
}

// Paints a picture from a colour function of the point (-1..1, y up), 2 x 2 samples a pixel.
Sprite paint(const char* name, const std::function<Vec4(Vec2)>& shade) {
    auto t = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Vec4 sum(0.f);
            for (int s = 0; s < 4; ++s) {
                // Samples lie at 0.25 and 0.75 of the pixel each way. Row 0 is the top of the
                // icon: the first sample of pixel (0, 0) is about (-0.99, 0.99).
                const Vec2 p((x + 0.25f + 0.5f * (s % 2)) / kSize * 2.f - 1.f,
                             1.f - (y + 0.25f + 0.5f * (s / 2)) / kSize * 2.f);
                const Vec4 c = shade(p);
                // Colours are weighted by their alpha, so transparent samples do not tint the
                // edge.
                sum += Vec4(Vec3(c) * c.w, c.w);
            }
            sum *= 0.25f;
            // Undoes that weighting. A fully transparent pixel has nothing to divide by and
            // becomes white.
            const Vec3 rgb = sum.w > 0.f ? Vec3(sum) / sum.w : Vec3(1.f);
            t->setPixel(x, y, Vec4(rgb, sum.w));
        }
    t->wrap = Texture::Wrap::Clamp;
    t->name = name;
    t->touch();
    Sprite sprite;
    sprite.texture = t;
    sprite.name = name;
    return sprite;
}

// White shape from a distance function.
Sprite shape(const char* name, const std::function<float(Vec2)>& distance) {
    return paint(name, [&](Vec2 p) { return Vec4(1.f, 1.f, 1.f, cover(distance(p))); });
}

// Each icon is painted once per process.
Sprite cached(const char* name, const std::function<Sprite()>& make) {
    // The name is the key, so two icons sharing one would both get the picture made first.
    static std::map<std::string, Sprite> made;
    auto it = made.find(name);
    if (it == made.end()) it = made.emplace(name, make()).first;
    return it->second;
}

}  // namespace

Sprite coin() {
    return cached("coin", [] {
        return paint("coin", [](Vec2 p) {
            const float outer = circle(p, Vec2(0.f), 0.9f);
            // A ring centred on radius 0.66 and 0.12 thick, from 0.60 to 0.72.
            const float rim = std::fabs(circle(p, Vec2(0.f), 0.66f)) - 0.06f;
            const float mark =
                std::min(box(p, Vec2(0.f), Vec2(0.1f, 0.38f)), box(p, Vec2(0.f), Vec2(0.26f, 0.08f)));
            const Vec3 gold(1.f, 0.78f, 0.18f), dark(0.78f, 0.5f, 0.05f);
            // Brightens toward the upper left: the point (-0.5, 0.5) gives 0.8 and the opposite
            // point 0.2.
            const float shine = std::clamp(0.5f + 0.5f * (p.y - p.x) * 0.6f, 0.f, 1.f);
            Vec3 c = glm::mix(dark, gold, shine);
            if (cover(std::min(rim, mark)) > 0.5f) c = dark;
            return Vec4(c, cover(outer));
        });
    });
}

Sprite lock() {
    return cached("lock", [] {
        return shape("lock", [](Vec2 p) {
            const float body = box(p, Vec2(0.f, -0.3f), Vec2(0.62f, 0.48f), 0.12f);
            const float arc = std::fabs(circle(p, Vec2(0.f, 0.2f), 0.42f)) - 0.12f;
            // Removes the ring's lower part between the legs; a distance of 1 counts as well
            // outside.
            const float shackle = p.y > 0.2f || std::fabs(p.x) > 0.3f ? arc : 1.f;
            const float hole = circle(p, Vec2(0.f, -0.25f), 0.12f);
            // The shackle is ignored below y = -0.1, where the body already covers it, and the
            // keyhole is cut last so it goes through the result.
            return std::max(std::min(body, p.y > -0.1f ? shackle : 1.f), -hole);
        });
    });
}

Sprite play() {
    return cached("play", [] {
        return shape("play", [](Vec2 p) {
            // Three straight edges whose overlap is the triangle: the left side at x = -0.55 and
            // two slanted ones that meet at x = 0.8.
            const float a = -p.x - 0.55f + 0.f;
            const float b = (p.x * 0.5f + p.y * 0.866f) - 0.4f;
            const float c = (p.x * 0.5f - p.y * 0.866f) - 0.4f;
            return std::max({a, b, c});
        });
    });
}

Sprite gear() {
    return cached("gear", [] {
        return shape("gear", [](Vec2 p) {
            const float angle = std::atan2(p.y, p.x);
            // The cosine repeats 8 times per turn, one tooth each. Multiplying by 3 and clamping
            // flattens the waves into teeth between radius 0.58 and 0.86.
            const float teeth = 0.72f + 0.14f * std::clamp(std::cos(angle * 8.f) * 3.f, -1.f, 1.f);
            return std::max(glm::length(p) - teeth, -circle(p, Vec2(0.f), 0.3f));
        });
    });
}

Sprite star() {
    return cached("star", [] {
        return shape("star", [](Vec2 p) {
            // Five points: the radius swells toward each tip.
            const float angle = std::atan2(p.x, p.y);
            // The angle is measured from straight up, so one tip points upward and the others
            // follow every 72 degrees. The radius runs from 0.4 to 0.92.
            const float reach = 0.4f + 0.52f * std::pow(std::fabs(std::cos(angle * 2.5f)), 4.f);
            // On the slanted sides the gap along the radius is larger than the true distance, so
            // it is scaled down.
            return (glm::length(p) - reach) * 0.7f;
        });
    });
}

Sprite globe() {
    return cached("globe", [] {
        return shape("globe", [](Vec2 p) {
            const float ring = std::fabs(circle(p, Vec2(0.f), 0.8f)) - 0.07f;
            // Stretching x by 2.2 makes the circle a narrow ellipse that crosses the equator at
            // about 0.36; dividing by 2.2 brings the distance back to scale there.
            const float meridian = std::fabs(glm::length(Vec2(p.x * 2.2f, p.y)) - 0.8f) / 2.2f - 0.05f;
            const float equator = std::max(std::fabs(p.y) - 0.05f, glm::length(p) - 0.8f);
            const float vertical = std::max(std::fabs(p.x) - 0.05f, glm::length(p) - 0.8f);
            return std::min({ring, meridian, equator, vertical});
        });
    });
}

Sprite grid() {
    return cached("grid", [] {
        return shape("grid", [](Vec2 p) {
            // Starts outside every shape, so the first square always replaces it.
            float d = 1.f;
            for (float x : {-0.45f, 0.45f})
                for (float y : {-0.45f, 0.45f}) d = std::min(d, box(p, Vec2(x, y), Vec2(0.32f), 0.08f));
            return d;
        });
    });
}

Sprite shield() {
    return cached("shield", [] {
        return shape("shield", [](Vec2 p) {
            const float top = box(p, Vec2(0.f, 0.25f), Vec2(0.7f, 0.55f), 0.1f);
            const float tip = circle(Vec2(p.x * 0.75f, p.y), Vec2(0.f, -0.05f), 0.55f);
            // The rounded tip counts only below y = 0.3; it reaches down to y = -0.6, past the
            // box's lower edge at -0.3.
            return std::min(top, p.y < 0.3f ? tip : 1.f);
        });
    });
}

Sprite arrowLeft() {
    return cached("arrowLeft", [] {
        return shape("arrowLeft", [](Vec2 p) {
            return std::min(segment(p, Vec2(-0.4f, 0.f), Vec2(0.3f, 0.6f), 0.14f),
                            segment(p, Vec2(-0.4f, 0.f), Vec2(0.3f, -0.6f), 0.14f));
        });
    });
}

Sprite arrowRight() {
    return cached("arrowRight", [] {
        return shape("arrowRight", [](Vec2 p) {
            return std::min(segment(p, Vec2(0.4f, 0.f), Vec2(-0.3f, 0.6f), 0.14f),
                            segment(p, Vec2(0.4f, 0.f), Vec2(-0.3f, -0.6f), 0.14f));
        });
    });
}

Sprite check() {
    return cached("check", [] {
        return shape("check", [](Vec2 p) {
            return std::min(segment(p, Vec2(-0.6f, 0.05f), Vec2(-0.15f, -0.45f), 0.14f),
                            segment(p, Vec2(-0.15f, -0.45f), Vec2(0.65f, 0.5f), 0.14f));
        });
    });
}

Sprite power() {
    return cached("power", [] {
        return shape("power", [](Vec2 p) {
            const float ring = std::fabs(circle(p, Vec2(0.f, -0.08f), 0.62f)) - 0.12f;
            // Opens the ring at the top so the bar stands free, with 0.18 clear on each side of
            // it.
            const float gap = p.y > 0.f && std::fabs(p.x) < 0.3f ? 1.f : ring;
            return std::min(gap, segment(p, Vec2(0.f, 0.05f), Vec2(0.f, 0.8f), 0.12f));
        });
    });
}

Sprite flagEnglish() {
    return cached("flagEnglish", [] {
        return paint("flagEnglish", [](Vec2 p) {
            const Vec3 blue(0.1f, 0.2f, 0.5f), red(0.8f, 0.1f, 0.15f), white(1.f);
            const float inside = box(p, Vec2(0.f), Vec2(0.95f, 0.62f), 0.06f);
            Vec3 c = blue;
            // The slope 0.65 is close to the flag's height over its width, 0.62 / 0.95, so the
            // diagonals run to the corners.
            const float diag = std::min(std::fabs(p.y - p.x * 0.65f), std::fabs(p.y + p.x * 0.65f));
            // Later colours cover earlier ones: each red line must follow its wider white one, and
            // the upright cross must follow the diagonals.
            if (diag < 0.16f) c = white;
            if (diag < 0.06f) c = red;
            if (std::fabs(p.x) < 0.2f || std::fabs(p.y) < 0.2f) c = white;
            if (std::fabs(p.x) < 0.11f || std::fabs(p.y) < 0.11f) c = red;
            return Vec4(c, cover(inside));
        });
    });
}

Sprite flagSpanish() {
    return cached("flagSpanish", [] {
        return paint("flagSpanish", [](Vec2 p) {
            const Vec3 red(0.78f, 0.08f, 0.1f), yellow(1.f, 0.77f, 0.f);
            const float inside = box(p, Vec2(0.f), Vec2(0.95f, 0.62f), 0.06f);
            // The yellow band takes the middle half of the height, with a red quarter above and
            // below.
            return Vec4(std::fabs(p.y) < 0.31f ? yellow : red, cover(inside));
        });
    });
}

Sprite gift() {
    return cached("gift", [] {
        return shape("gift", [](Vec2 p) {
            const float box1 = box(p, Vec2(0.f, -0.25f), Vec2(0.7f, 0.5f), 0.06f);
            const float lid = box(p, Vec2(0.f, 0.32f), Vec2(0.82f, 0.14f), 0.04f);
            const float ribbon = std::fabs(p.x) - 0.09f;
            const float bow =
                std::min(circle(p, Vec2(-0.22f, 0.6f), 0.2f), circle(p, Vec2(0.22f, 0.6f), 0.2f));
            // The ribbon is a gap cut through box and lid, not a painted stripe. The bow is the
            // outline of two joined circles.
            return std::min(std::max(std::min(box1, lid), -ribbon), std::fabs(bow) - 0.06f);
        });
    });
}

Sprite share() {
    return cached("share", [] {
        return shape("share", [](Vec2 p) {
            const Vec2 a(-0.5f, 0.f), b(0.45f, 0.5f), c(0.45f, -0.5f);
            // Hides the file's own segment within this icon and fixes the line's half width at
            // 0.06.
            const auto segment = [&](Vec2 from, Vec2 to) {
                const Vec2 d = to - from;
                const float t = std::clamp(glm::dot(p - from, d) / glm::dot(d, d), 0.f, 1.f);
                return glm::length(p - (from + d * t)) - 0.06f;
            };
            const float dots = std::min({circle(p, a, 0.22f), circle(p, b, 0.22f), circle(p, c, 0.22f)});
            return std::min({dots, segment(a, b), segment(a, c)});
        });
    });
}

Sprite eye() {
    return cached("eye", [] {
        return shape("eye", [](Vec2 p) {
            // The overlap of two circles, about 0.77 wide and 0.4 high from the centre; its
            // outline and a round pupil make the eye.
            const float lens =
                std::max(circle(p, Vec2(0.f, -0.55f), 0.95f), circle(p, Vec2(0.f, 0.55f), 0.95f));
            const float ring = std::fabs(lens) - 0.07f;
            return std::min(ring, circle(p, Vec2(0.f), 0.22f));
        });
    });
}

}  // namespace content::icons
