#pragma once
// Graphics quality levels 0 (fastest) to QualitySettings::levelCount() - 1 (finest). They
// change only what is drawn, never what is simulated, so a run plays out the same at every
// level: how far the cameras see (fog pulls in to hide the edge), how many of each particle
// system's particles are drawn, and whether detail textures are sampled.
#include <string>

namespace bm {

struct QualityLevel {
    const char* name;
    float viewDistance;      // metres; cameras' far planes are clamped to it
    float particleFraction;  // of every system's live particles
    bool detailTextures;
};

class QualitySettings {
public:
    static int levelCount();
    static int level();
    // Out-of-range levels are clamped (and logged once).
    static void setLevel(int level);
    static const QualityLevel& current();
    static const QualityLevel& at(int level);
};

}  // namespace bm
