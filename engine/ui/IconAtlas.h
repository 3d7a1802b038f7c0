#pragma once
// Pictures painted in code share a few large textures, so a screen of buttons, bars and
// badges draws in few calls rather than one per picture. Each picture goes on the current
// page in shelves, with a clear border so filtering never reaches a neighbour; a full page
// is followed by a new one. A full page lives as long as a sprite points into it; the same
// picture added again (same name and pixels, as when a scene is built a second time) is the
// sprite already made, so reloading scenes does not fill pages. Safe to call from any thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace bm {

class IconAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kBorder = 4;  // clear texels round each picture

    // Copies a width x height RGBA picture onto a page. A picture too big for a page, or one
    // whose bytes do not match its size, gets a texture of its own (clear where bytes are
    // missing).
    static Sprite add(int width, int height, const std::vector<uint8_t>& rgba, const std::string& name);
    // Pages alive now (for tests and the frame trace).
    static int livePages();
};

}  // namespace bm
