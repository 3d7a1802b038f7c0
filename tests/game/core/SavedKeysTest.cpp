/*
 * Checks the typed saved-key objects against a preference store held in memory. Values go in
 * through a key and are often read back through Prefs by raw name, which pins both the stored name
 * and the stored type. The allInt, allFloat, allText and allIndexed tables let a test cover whole
 * groups of keys. Every test starts on its own empty store, so an unset key reads as its fallback.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/core/SavedKeys.h"

using namespace bm;

namespace {
struct SavedKeysTest : testing::Test {
    void SetUp() override { Prefs::use(std::make_shared<MemoryPrefStore>()); }
    void TearDown() override { Prefs::use(nullptr); }
};
}  // namespace

TEST_F(SavedKeysTest, FreshStoreReadsDefaultsEverywhere) {
    for (const IntKey& k : SavedKeys::allInt) EXPECT_EQ(k.get(), k.fallback) << k.name;
    EXPECT_FLOAT_EQ(SavedKeys::music.get(), 1.f);
    EXPECT_FLOAT_EQ(SavedKeys::sound.get(), 1.f);
    EXPECT_FLOAT_EQ(SavedKeys::quality.get(), 0.f);
    for (const TextKey& k : SavedKeys::allText) EXPECT_EQ(k.get(), "") << k.name;
    for (const IndexedIntKey& k : SavedKeys::allIndexed) EXPECT_EQ(k.get(0), k.fallback) << k.stem;
}

TEST_F(SavedKeysTest, IndexedKeysHaveNoSeparatorOrLeadingZeros) {
    EXPECT_EQ(SavedKeys::costgun.name(3), "costgun3");
    EXPECT_EQ(SavedKeys::costgun.name(12), "costgun12");
    EXPECT_EQ(SavedKeys::costcarz.name(0), "costcarz0");
    SavedKeys::costHead.set(3, 750);
    EXPECT_EQ(Prefs::getInt("costHead3"), 750);
}

TEST_F(SavedKeysTest, KeysAreDistinctAndWriteWithTheirType) {
    // One set serves all three tables, so a name shared by an int key and a float key fails too;
    // insert gives false for a name already there.
    std::set<std::string_view> names;
    for (const IntKey& k : SavedKeys::allInt) EXPECT_TRUE(names.insert(k.name).second) << k.name;
    for (const FloatKey& k : SavedKeys::allFloat) EXPECT_TRUE(names.insert(k.name).second) << k.name;
    for (const TextKey& k : SavedKeys::allText) EXPECT_TRUE(names.insert(k.name).second) << k.name;
    SavedKeys::music.set(0.25f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("music", 1.f), 0.25f);
    SavedKeys::LastRewarded.set("0");
    EXPECT_EQ(Prefs::getString("LastRewarded"), "0");
    // Keys are case-sensitive: "cash" is not "Cash".
    SavedKeys::Cash.set(10);
    // Getting the fallback -1 shows that nothing is stored under the lower-case name, although
    // Cash holds 10.
    EXPECT_EQ(Prefs::getInt("cash", -1), -1);
}

// A counter or a balance at the end of the int range stays there instead of wrapping (the open
// world raises "OpenCount" every ad cycle; rewards raise "Cash").
TEST_F(SavedKeysTest, AddingStopsAtTheEndsOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        int saved, delta, kept;
    } cases[] = {{4, 1, 5}, {kMax, 1, kMax}, {kMax - 5, 100, kMax}, {kMin, -1, kMin}, {-3, -4, -7}};
    // kMax - 5 has room for only 5 of the 100, so the sum stops at kMax, while -3 and -4 add
    // normally to -7. The value add returns must also be the one stored.
    for (const Case& c : cases) {
        SavedKeys::OpenCount.set(c.saved);
        EXPECT_EQ(SavedKeys::OpenCount.add(c.delta), c.kept) << c.saved << " + " << c.delta;
        EXPECT_EQ(SavedKeys::OpenCount.get(), c.kept);
    }
}
