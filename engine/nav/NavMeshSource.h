#pragma once
// A scene's whole navigation input, made by the scene's builder: for a scene that knows its
// walkable ground better than its colliders tell it (a generated city: its streets, not the
// open land round it nor every lamp post). A scene with an active NavMeshSource builds its
// mesh from the sources alone, with the first one's settings; its NavMeshSurfaces and static
// colliders are not collected.
#include <memory>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshInput.h"

namespace bm {

class NavMeshSource final : public Component {
public:
    std::shared_ptr<const NavMeshInput> input;  // world space
    NavMeshBuildSettings settings;
};

}  // namespace bm
