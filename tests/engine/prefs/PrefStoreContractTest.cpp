// The contract every preference store keeps, run against the memory store and the SQLite one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace bm {
namespace {

using StoreFactory = std::function<std::unique_ptr<PrefStore>(const test::TempFolder&)>;

// One store under test. The name becomes the suffix of the test names, so it must be unique and
// hold only letters, digits or underscores; make gets the test's own folder.
struct StoreKind {
    const char* name;
    StoreFactory make;
};

class PrefStoreContract : public testing::TestWithParam<StoreKind> {
protected:
    test::TempFolder folder;
    // Declared after the folder, so the folder exists when the store is made and outlives it: the
    // store closes before its folder goes away.
    std::unique_ptr<PrefStore> store = GetParam().make(folder);
};

TEST_P(PrefStoreContract, EachTypeReadsBackExactlyWhatWasWritten) {
    const std::vector<PrefEntry> values = test::samplePrefs();
    // All values are written before the first is read back, so a write that disturbs another key's
    // value shows up.
    for (const PrefEntry& value : values) store->put(value);
    for (const PrefEntry& value : values) {
        const PrefEntry* stored = store->find(value.key);
        ASSERT_NE(stored, nullptr) << value.key;
        EXPECT_TRUE(test::sameEntry(*stored, value)) << value.key;
    }
    // Values that a careless conversion would change: the lowest int, a float with no exact binary
    // form, and 18 digits that must stay text, since a double could not hold them all.
    EXPECT_EQ(store->getInt("Cash"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getFloat("music"), 0.1f);
    EXPECT_EQ(store->getText("LastRewarded"), "638412345678901234");
}

TEST_P(PrefStoreContract, AnAbsentKeyHasNoValueOfAnyType) {
    EXPECT_FALSE(store->has("Cash"));
    // Absence is nullopt and not zero, so a caller can tell a stored 0 from no value and choose
    // its own default.
    EXPECT_EQ(store->getInt("Cash"), std::nullopt);
    EXPECT_EQ(store->getFloat("Cash"), std::nullopt);
    EXPECT_EQ(store->getText("Cash"), std::nullopt);
    EXPECT_EQ(store->typeOf("Cash"), std::nullopt);
}

TEST_P(PrefStoreContract, AKeyHoldsOneTypeAndAWriteOfAnotherTypeReplacesIt) {
    store->setInt("Gun", 3);
    // Reading with the wrong type gives nothing; the int 3 is not converted to 3.0 or "3".
    EXPECT_EQ(store->getFloat("Gun"), std::nullopt);
    EXPECT_EQ(store->getText("Gun"), std::nullopt);

    store->setText("Gun", "three");
    EXPECT_EQ(store->getInt("Gun"), std::nullopt);
    EXPECT_EQ(store->getText("Gun"), "three");
    EXPECT_EQ(store->typeOf("Gun"), PrefType::Text);

    store->setFloat("Gun", 3.5f);
    EXPECT_EQ(store->getText("Gun"), std::nullopt);
    EXPECT_EQ(store->getFloat("Gun"), 3.5f);
    // Three writes of three types still leave one entry, because the key alone identifies it, not
    // the key with its type.
    EXPECT_EQ(store->entries().size(), 1u);
}

TEST_P(PrefStoreContract, KeysAreCaseSensitiveAndListedInByteOrder) {
    store->setInt("costgun2", 200);
    store->setInt("cash", 2);
    store->setInt("CASH", 3);
    store->setInt("costgun10", 1000);
    store->setInt("Cash", 1);
    store->setInt("Cash", 10);  // an overwrite keeps one entry

    std::vector<std::pair<std::string, int>> listed;
    for (const PrefEntry& entry : store->entries()) listed.emplace_back(entry.key, entry.intValue);
    // Bytes are compared, not letters or numbers: 'A' (65) sorts before 'a' (97), so CASH precedes
    // Cash, and costgun10 precedes costgun2 because '1' is less than '2'.
    const std::vector<std::pair<std::string, int>> expected = {
        {"CASH", 3}, {"Cash", 10}, {"cash", 2}, {"costgun10", 1000}, {"costgun2", 200}};
    EXPECT_EQ(listed, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefStoreContract,
    testing::Values(StoreKind{"Memory",
                              [](const test::TempFolder&) -> std::unique_ptr<PrefStore> {
                                  return std::make_unique<MemoryPrefStore>();
                              }},
                    StoreKind{"Sqlite",
                              [](const test::TempFolder& folder) -> std::unique_ptr<PrefStore> {
                                  // The database lies in the test's own folder, so no test sees
                                  // values another one wrote.
                                  return std::make_unique<SqlitePrefStore>(folder.file("prefs.db"));
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bm
