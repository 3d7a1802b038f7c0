#pragma once
// Marks an object's geometry for the navigation mesh the scene builds when it goes live: a
// box or a triangle mesh, in the object's local space, placed by its transform.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bm {

struct NavMeshInput;

class NavMeshSurface final : public Component {
public:
    enum class Shape { Box, Mesh };

    Shape shape = Shape::Box;
    Vec3 center{0.f};                 // box
    Vec3 size{1.f};                   // box, full size
    std::vector<Vec3> vertices;       // mesh
    std::vector<uint32_t> triangles;  // mesh, three indices per triangle (see NavMeshInput)
    int area = 0;                     // 0..15; area mask bit (1 << area)
    // The inside of the box is never walkable (a closed building): its floor, its inside
    // and its roof are cut out, and agents keep their radius from its walls.
    bool solid = false;

    // Adds this surface, placed in the world, to the input.
    void collect(NavMeshInput& input) const;
};

}  // namespace bm
