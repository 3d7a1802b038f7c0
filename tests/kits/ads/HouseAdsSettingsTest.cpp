/*
 * Loads a settings file with good and out-of-range ad values and checks that the good ones are
 * taken, the bad ones fall back to the defaults, and each bad one gives a warning.
 */
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "kits/ads/HouseAdsSettings.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using namespace bm;
using bm::ads::AdFormat;

TEST(HouseAdsSettings, SettingsOverrideTheDefaultsAndOutOfRangeValuesAreReported) {
    test::TempFolder folder;
    test::writeFile(folder.file("settings.json"),
                    R"({"adSdk": {"fillRate": 1.5, "initFails": true, "loadLatency": 0.25,
        "initDelay": -3, "revenue": {"rewarded": 0.02}}})");
    ASSERT_TRUE(Settings::load(folder.file("settings.json")));
    // Has to exist before fromSettings() runs, since that is what logs the warnings.
    test::LoggedWarnings logged;
    const auto s = ads::HouseAdsSettings::fromSettings();
    // Settings are shared by the whole process, so they are cleared before later tests can see
    // them.
    Settings::clear();

    const ads::HouseAdsSettings defaults;
    EXPECT_EQ(s.fillRate, defaults.fillRate);
    EXPECT_EQ(s.initDelay, defaults.initDelay);
    EXPECT_TRUE(s.initFails);
    EXPECT_EQ(s.loadLatency, 0.25);
    EXPECT_EQ(s.revenueOf(AdFormat::Rewarded), 0.02);
    EXPECT_EQ(s.revenueOf(AdFormat::Banner), defaults.revenueOf(AdFormat::Banner));
    // Warnings follow the order in which fromSettings() checks the values, not the order in the
    // file: initDelay comes before fillRate.
    ASSERT_EQ(logged.lines.size(), 2u);
    EXPECT_NE(logged.lines[0].find("adSdk.initDelay"), std::string::npos);
    EXPECT_NE(logged.lines[1].find("adSdk.fillRate"), std::string::npos);
}
