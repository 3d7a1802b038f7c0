#pragma once
// Graphics quality levels 0 (fastest) to QualitySettings::levelCount() - 1 (finest). They
// change only what is drawn, never what is simulated, so a run plays out the same at every
// level: how far the cameras see (fog pulls in to hide the edge), how many of each particle
// system's particles are drawn, whether detail textures are sampled, and the sun's shadows:
// a shadow map of some size over some distance round the camera, or none (characters and
// vehicles then put a blob shadow on the ground, BlobShadow.h).
#include <string>

namespace bm {

struct QualityLevel {
    const char* name;
    float viewDistance;      // metres; cameras' far planes are clamped to it
    float particleFraction;  // of every system's live particles
    bool detailTextures;
    int shadowMapSize;     // texels; 0: no shadow map (blob shadows instead)
    float shadowDistance;  // metres round the camera's focus that the map covers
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
