/*
 * Pins how bad settings are handled at two levels: readSettingsFile turns a missing, malformed or
 * non-object file into an empty object, while HouseAdsSettings::fromJson falls back field by
 * field. Warnings are captured by LoggedWarnings and counted.
 */
#include <gtest/gtest.h>

#include "kits/ads/HouseAdsSettings.h"
#include "kits/sdk/SettingsFile.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using namespace bm;

TEST(SettingsFile, BadFilesAreReportedOnceAndGiveDefaults) {
    struct Case {
        const char* name;
        const char* bytes;  // null: no file
        size_t warnings;
    };
    // A missing file is a normal state and gives no warning; a file that exists but is empty
    // counts as malformed and gives one.
    const Case cases[] = {
        {"missing", nullptr, 0},
        {"not json", "{\"ads\": {\"fillRate\": 0.5", 1},
        {"not an object", "[1, 2, 3]", 1},
        {"empty", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder and the log are new for each case, so no file or warning carries over into
        // the next count.
        test::TempFolder folder;
        const std::string path = folder.file("offline-sdks.json");
        if (c.bytes) test::writeFile(path, c.bytes);
        test::LoggedWarnings logged;
        const nlohmann::json read = sdk::readSettingsFile(path);
        EXPECT_EQ(read, nlohmann::json::object());
        EXPECT_EQ(logged.lines.size(), c.warnings);
    }
}

TEST(SettingsFile, BadFieldsKeepTheirDefaultsInOneReportAndGoodOnesApply) {
    test::LoggedWarnings logged;
    // fillRate is a number but 1.5 is refused, and initFails has the wrong type; loadLatency
    // beside them must still apply.
    const auto s = ads::HouseAdsSettings::fromJson(
        nlohmann::json::parse(R"({"fillRate": 1.5, "initFails": "yes", "loadLatency": 0.25,
                                  "revenue": {"rewarded": 0.02, "banner": "free"}})"),
        "ads.json");
    // Comparing with a default-built object keeps the test valid when the default values change.
    const ads::HouseAdsSettings defaults;
    EXPECT_EQ(s.fillRate, defaults.fillRate);
    EXPECT_EQ(s.initFails, defaults.initFails);
    EXPECT_EQ(s.loadLatency, 0.25);
    EXPECT_EQ(s.revenueOf(ads::AdFormat::Rewarded), 0.02);
    EXPECT_EQ(s.revenueOf(ads::AdFormat::Banner), defaults.revenueOf(ads::AdFormat::Banner));
    ASSERT_EQ(logged.lines.size(), 2u) << "one line for the section, one for its revenue table";
    EXPECT_NE(logged.lines[0].find("fillRate"), std::string::npos);
    EXPECT_NE(logged.lines[0].find("initFails"), std::string::npos);
    EXPECT_NE(logged.lines[1].find("banner"), std::string::npos);
}
