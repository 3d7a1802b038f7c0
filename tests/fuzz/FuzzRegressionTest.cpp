// Every input kept for the fuzz targets runs through the same entry points in the normal
// tests: the seed corpus (tests/fuzz/corpus/<target>/) and each crash the fuzzer once found
// (tests/fuzz/regressions/<target>/). An input that crashes again fails the suite under the
// sanitizers of the dev build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/nav/NavMeshCache.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/targets/FuzzScratch.h"
#include "tests/fuzz/targets/NavCacheTarget.h"
#include "tests/support/LoggedWarnings.h"

namespace bm::fuzz {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int replayFolder(const FuzzTarget& target, const fs::path& folder) {
    int replayed = 0;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    for (const auto& file : fs::directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        const std::string bytes = readBytes(file.path());
        SCOPED_TRACE(file.path().string());
        target.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
    }
    return replayed;
}

class FuzzRegressionTest : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzRegressionTest, EveryKeptInputRunsCleanly) {
    const fs::path root = fs::path(BM_SOURCE_DIR) / "tests" / "fuzz";
    test::LoggedWarnings warnings;  // the inputs are damaged on purpose; their warnings are expected
    const std::string name(GetParam().name);
    const int seeds = replayFolder(GetParam(), root / "corpus" / name);
    replayFolder(GetParam(), root / "regressions" / name);
    EXPECT_GT(seeds, 0) << "no seed corpus for " << name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest, testing::ValuesIn(fuzzTargets()),
                         [](const testing::TestParamInfo<FuzzTarget>& info) {
                             return std::string(info.param.name);
                         });

// The navigation target frames its input as a cache file; if the framing drifted from the
// format, every input would stop at the header and the tile check would go unfuzzed.
TEST(FuzzNavCacheFraming, TheSeedMeshLoadsThroughTheCache) {
    const std::string payload =
        readBytes(fs::path(BM_SOURCE_DIR) / "tests/fuzz/corpus/navcache/nine-tiles.bin");
    const std::string file = framedNavCache(reinterpret_cast<const uint8_t*>(payload.data()), payload.size());
    const std::string path =
        writeScratchFile("nav.cache", reinterpret_cast<const uint8_t*>(file.data()), file.size());
    NavMeshTiles tiles;
    std::string why;
    EXPECT_EQ(NavMeshCache::load(path, navCacheKey(navFuzzInput(), navFuzzSettings()), navFuzzInput(),
                                 navFuzzSettings(), tiles, &why),
              NavMeshCache::LoadResult::Loaded)
        << why << " (rebuild the seed when the mesh builder changes)";
    EXPECT_EQ(tiles.tiles.size(), 9u);
    clearScratch();
}

}  // namespace
}  // namespace bm::fuzz
