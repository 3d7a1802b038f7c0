/*
 * Checks what Settings gives back when a stored value has the wrong type, lies out of range or
 * comes from an unusual file. Values go in through a JSON file written to a temporary folder or
 * through Settings::set, and come out through typed getters that take a fallback. The tests
 * compare both the result and the warnings logged on the way. Settings is static state, so the
 * fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Settings.h"
#include "tests/support/TestFiles.h"

using namespace bm;
using namespace bm::test;

namespace {

struct SettingsTest : testing::Test {
    TempFolder folder;
    LoggedWarnings warnings;
    void TearDown() override { Settings::clear(); }
    bool loadJson(const std::string& text) {
        writeFile(folder.file("settings.json"), text);
        return Settings::load(folder.file("settings.json"));
    }
};

}  // namespace

TEST_F(SettingsTest, AValueOfTheWrongTypeIsReportedOnceAndTheShippedValueUsed) {
    // ads.InterID is the one entry of the right type here; it shows that a bad neighbour does not
    // spoil a good value.
    ASSERT_TRUE(loadJson(R"({"game": {"id": 5}, "links": {"privacy": ["x"]},
        "analyticsSdk": {"collectionEnabled": "yes"}, "city": {"blocks": "ten", "seed": 1.5},
        "ads": {"TestDevices": "one", "InterID": "fine"}, "touch": {"fadeSeconds": true}})"));
    // The second pass reads the same seven bad values again, so the count of 7 below proves one
    // warning per setting, not one per read.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(Settings::getString("game.id", "bruskman"), "bruskman");
        EXPECT_EQ(Settings::getString("links.privacy", "https://a/"), "https://a/");
        EXPECT_TRUE(Settings::getBool("analyticsSdk.collectionEnabled", true));
        EXPECT_EQ(Settings::getInteger("city.blocks", 10, 3, 40), 10);
        EXPECT_EQ(Settings::getInteger("city.seed", 7, 0, 100), 7);
        EXPECT_EQ(Settings::getStringList("ads.TestDevices", {"d"}), std::vector<std::string>{"d"});
        EXPECT_EQ(Settings::getNumber("touch.fadeSeconds", 0.5), 0.5);
        EXPECT_EQ(Settings::getString("ads.InterID", "shipped"), "fine");
    }
    ASSERT_EQ(warnings.lines.size(), 7u);
    EXPECT_EQ(warnings.count("setting game.id is 5, not a text; using \"bruskman\""), 1);
    EXPECT_EQ(warnings.count("analyticsSdk.collectionEnabled is \"yes\", not true or false"), 1);
    EXPECT_EQ(warnings.count("city.seed is 1.5, not a whole number"), 1);
}

TEST_F(SettingsTest, NumbersAreRangeCheckedBeforeTheyBecomeIntegers) {
    struct Case {
        const char* value;
        int64_t expected;
        int64_t clamped;
    } cases[] = {
        {"12", 12, 12},        {"1e30", 10, 40}, {"-1e300", 10, 3}, {"2", 10, 3},
        {"400", 10, 40},       {"nan", 10, 10},  {"-inf", 10, 10},  {"9223372036854775807", 10, 40},
        {"12 blocks", 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Settings::set("city.blocks", c.value);
        EXPECT_EQ(Settings::getInteger("city.blocks", 10, 3, 40), c.expected);
        // Stored afresh so that the clamped read does not depend on what the first read did.
        Settings::set("city.blocks", c.value);
        EXPECT_EQ(Settings::getClampedInteger("city.blocks", 10, 3, 40), c.clamped);
    }
    Settings::set("adSdk.fillRate", "1.5");
    EXPECT_EQ(Settings::getNumber("adSdk.fillRate", 1.0, 0, 1), 1.0);
    Settings::set("adSdk.fillRate", "0.25");
    EXPECT_EQ(Settings::getNumber("adSdk.fillRate", 1.0, 0, 1), 0.25);
    EXPECT_EQ(warnings.count("setting city.blocks = 400 is outside 3 to 40; using 40"), 1);
}

TEST_F(SettingsTest, AByteOrderMarkIsAcceptedAndAFolderIsABadFile) {
    // The three escaped bytes are the UTF-8 byte order mark. The last escape ends at the brace,
    // which is no hex digit.
    ASSERT_TRUE(loadJson("\xEF\xBB\xBF{\"game\": {\"id\": \"marked\"}}"));
    EXPECT_EQ(Settings::getString("game.id", "bruskman"), "marked");
    EXPECT_TRUE(warnings.lines.empty());

    std::filesystem::create_directory(folder.file("folder.json"));
    EXPECT_FALSE(Settings::load(folder.file("folder.json")));
    // The fallback comes back although "marked" was loaded before: a failed load keeps nothing
    // from the earlier file.
    EXPECT_EQ(Settings::getString("game.id", "bruskman"), "bruskman");
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(warnings.count("it is a directory"), 1);

    // A missing file counts as success and adds no warning, unlike a folder.
    EXPECT_TRUE(Settings::load(folder.file("missing.json")));
    EXPECT_EQ(warnings.lines.size(), 1u);
}
