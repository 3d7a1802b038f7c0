// The facade the game reads and writes through: defaults, types and the trace of every write.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"

namespace bm {
namespace {

// Checks the static Prefs calls against a MemoryPrefStore, so no test here needs a file of its
// own. The installed store is shared by the whole process: the fixture puts a fresh one in before
// each test and takes it out afterwards. Tests write through Prefs and then look at the result
// through Prefs, through the store itself or through a Trace listener.
class PrefsTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so store already holds its object although it
    // is declared further down.
    PrefsTest() { Prefs::use(store); }
    ~PrefsTest() override { Prefs::use(nullptr); }
    std::shared_ptr<MemoryPrefStore> store = std::make_shared<MemoryPrefStore>();
};

TEST_F(PrefsTest, AnAbsentKeyReadsAsTheDefaultOfTheRead) {
    EXPECT_EQ(Prefs::getInt("Cash"), 0);
    EXPECT_EQ(Prefs::getInt("Cash", -1), -1);
    EXPECT_EQ(Prefs::getFloat("quality"), 0.f);
    EXPECT_EQ(Prefs::getFloat("music", 1.f), 1.f);
    EXPECT_EQ(Prefs::getString("LastRewarded"), "");
    EXPECT_EQ(Prefs::getString("LastRewarded", "0"), "0");
    EXPECT_FALSE(Prefs::hasKey("Cash"));
}

TEST_F(PrefsTest, AKeyReadWithAnotherTypeThanItHoldsGivesTheDefault) {
    Prefs::setInt("Gun", 3);
    Prefs::setFloat("music", 0.5f);
    Prefs::setString("GameId", "bm");
    // Nothing is converted between types: Gun holds the int 3, yet a float read gives the 1.5
    // passed in, not 3.0.
    EXPECT_EQ(Prefs::getFloat("Gun", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::getString("Gun", "none"), "none");
    EXPECT_EQ(Prefs::getInt("music", -1), -1);
    EXPECT_EQ(Prefs::getInt("GameId", -1), -1);
    EXPECT_EQ(Prefs::getInt("Gun", -1), 3);
    EXPECT_EQ(Prefs::getFloat("music", 1.f), 0.5f);
    EXPECT_EQ(Prefs::getString("GameId"), "bm");
    EXPECT_TRUE(Prefs::hasKey("Gun"));
    EXPECT_FALSE(Prefs::hasKey("gun"));
}

TEST_F(PrefsTest, EveryWriteIsTracedWithItsValueAsJson) {
    std::vector<nlohmann::json> records;
    const int listener = Trace::addListener([&](const nlohmann::json& record) { records.push_back(record); });
    Prefs::setInt("Cash", 1500);
    Prefs::setFloat("sound", 0.25f);
    Prefs::setString("LastRewarded", "0");
    Prefs::setInt("Cash", 1500);  // an unchanged value is still a write of the game
    // The listener holds a reference to records, so it has to be gone before that vector is.
    Trace::removeListener(listener);

    ASSERT_EQ(records.size(), 4u);
    const auto& cash = records[0];
    EXPECT_EQ(cash["type"], "prefs");
    EXPECT_EQ(cash["key"], "Cash");
    EXPECT_TRUE(cash["value"].is_number_integer());
    EXPECT_EQ(cash["value"], 1500);
    EXPECT_TRUE(cash.contains("frame") && cash.contains("t"));
    EXPECT_TRUE(records[1]["value"].is_number_float());
    EXPECT_EQ(records[1]["value"].get<float>(), 0.25f);
    EXPECT_TRUE(records[2]["value"].is_string());
    EXPECT_EQ(records[2]["value"], "0");
    EXPECT_EQ(records[3]["value"], 1500);
}

TEST_F(PrefsTest, WritesGoToTheInstalledStoreAndWithoutOneToTheProcessStore) {
    Prefs::setInt("Cash", 10);
    EXPECT_EQ(store->getInt("Cash"), 10);
    EXPECT_EQ(&Prefs::store(), store.get());

    // With no store installed, Prefs falls back to a store that lasts beyond this test. The key
    // carries the test's name to keep clear of other keys there, and its value 4 must still be
    // found after the fixture's store was swapped in and out.
    Prefs::use(nullptr);
    EXPECT_NE(&Prefs::store(), store.get());
    Prefs::setInt("PrefsTestProcessStore", 4);
    Prefs::use(store);
    EXPECT_FALSE(Prefs::hasKey("PrefsTestProcessStore"));
    Prefs::use(nullptr);
    EXPECT_EQ(Prefs::getInt("PrefsTestProcessStore"), 4);
}

}  // namespace
}  // namespace bm
