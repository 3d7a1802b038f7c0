#pragma once
// Paints the on-screen controls' pictures in code: filled discs, rings, thick strokes and
// polygons on a square RGBA canvas, each edge smoothed over one pixel, laid over one another
// in the order they are painted. Coordinates run from 0 to 1 across the canvas (x right,
// y down), so an icon drawn once looks the same at any texture size.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace bm {

class IconPainter {
public:
    explicit IconPainter(int size = 64);

    IconPainter& disc(Vec2 centre, float radius, Vec4 colour = Vec4(1.f));
    IconPainter& ring(Vec2 centre, float radius, float width, Vec4 colour = Vec4(1.f));
    // Part of a ring, from angle `from` to `to` (degrees, 0 = right, clockwise on screen).
    IconPainter& arc(Vec2 centre, float radius, float width, float from, float to, Vec4 colour = Vec4(1.f));
    // A stroke with round ends.
    IconPainter& line(Vec2 a, Vec2 b, float width, Vec4 colour = Vec4(1.f));
    // A filled polygon (any winding; self-crossing ones fill by the even-odd rule).
    IconPainter& polygon(std::initializer_list<Vec2> points, Vec4 colour = Vec4(1.f));
    IconPainter& polygon(const std::vector<Vec2>& points, Vec4 colour = Vec4(1.f));
    // A rectangle with rounded corners, from its top-left to its bottom-right corner.
    IconPainter& roundedBox(Vec2 from, Vec2 to, float radius, Vec4 colour = Vec4(1.f));
    // Cuts the shapes painted so far away where the next shape covers (a hole, a gap).
    IconPainter& erase();

    int size() const { return size_; }
    // The coverage-weighted colour at a pixel (for tests).
    Vec4 at(int x, int y) const { return pixels_[static_cast<size_t>(y) * size_ + x]; }
    std::shared_ptr<Texture> texture(const std::string& name) const;
    // The picture on the shared icon atlas (see IconAtlas): what on-screen controls use.
    Sprite sprite(const std::string& name) const;

private:
    std::vector<uint8_t> rgba() const;
    // Lays `colour` over every pixel by the coverage `signedDistance` gives (negative inside,
    // in canvas units).
    template <class Distance>
    void fill(Vec4 colour, Distance signedDistance);

    int size_;
    std::vector<Vec4> pixels_;  // straight (not premultiplied) colour
    bool erasing_ = false;
};

}  // namespace bm
