#pragma once
// The open-world scene as the game runs it, in a headless engine: the engine's and the kits'
// systems, the offline SDKs, saved progress in memory, straight into play (no intro flight).
// The benchmarks measure this, not a simplified copy of it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "kits/offline/OfflineSdks.h"

namespace bm {

struct OpenWorldFixture {
    // `blocks` is the city's edge in blocks (the game ships 10); `navCache` where built
    // navigation meshes go ("-": none, every load builds; empty: this fixture's folder).
    // A fresh install has no saved progress: the first PLAY starts with the intro flight.
    explicit OpenWorldFixture(int blocks = 10, std::string navCache = "-", bool freshInstall = false);
    ~OpenWorldFixture();

    // Loads the open world and plays `settleFrames` frames of 1/60 s.
    void play(int settleFrames = 60);

    std::filesystem::path folder;  // this fixture's own temporary folder
    std::unique_ptr<Engine> engine;
    std::unique_ptr<OfflineSdks> sdks;
};

// Peak resident memory of this process so far, MB.
double peakMegabytes();

}  // namespace bm
