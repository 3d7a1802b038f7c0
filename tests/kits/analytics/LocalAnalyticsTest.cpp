/*
 * Checks that analytics events and attribution reports reach two places, a file of JSON lines and
 * the Trace, and that settings can stop or fail them. The fixture holds one file and one clock
 * which the tests hand to the objects they create, and it collects matching Trace records through
 * a listener. File contents are compared as text, so the order of keys counts as well as their
 * values. The dependency check runs on the SDK clock and answers only when a test advances it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "engine/core/Trace.h"
#include "kits/analytics/LocalAnalytics.h"
#include "kits/attribution/LocalAttribution.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using namespace bm;
using namespace bm::analytics;

namespace {

struct LocalAnalyticsTest : testing::Test {
    test::TempFolder folder;
    std::shared_ptr<sdk::SdkClock> clock = std::make_shared<sdk::SdkClock>();
    std::shared_ptr<sdk::JsonLinesFile> file =
        std::make_shared<sdk::JsonLinesFile>(folder.file("analytics.jsonl"));
    std::vector<nlohmann::json> traced;
    // Registered after traced is constructed, because the handler writes to it. Other record types
    // are left out so that the counts in the tests hold.
    int listener = Trace::addListener([this](const nlohmann::json& r) {
        if (r["type"] == "analytics" || r["type"] == "attribution") traced.push_back(r);
    });
    // The handler captures this, so it must be gone before the fixture is.
    ~LocalAnalyticsTest() override { Trace::removeListener(listener); }

    // The file's lines as parsed objects, keys in file order.
    std::vector<nlohmann::ordered_json> fileRecords() const {
        // Plain nlohmann::json sorts its keys: ad_platform, value, count would come back as
        // ad_platform, count, value, and the order could not be checked.
        std::vector<nlohmann::ordered_json> out;
        std::istringstream in(test::readFile(file->path()));
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
};

}  // namespace

TEST_F(LocalAnalyticsTest, EventsGoToTheFileAndTheTraceWithParametersInOrder) {
    LocalAnalytics analytics({}, clock, file);
    analytics.logEvent("Mode_Selected_No_1");
    // One text, one floating-point and one integer parameter. The integer must be written as 3,
    // not 3.0.
    analytics.logEvent("ad_impression",
                       {{"ad_platform", std::string("HouseAds")}, {"value", 0.004}, {"count", 3LL}});

    const auto records = fileRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].dump(), R"({"type":"analytics","name":"Mode_Selected_No_1","params":{}})");
    EXPECT_EQ(records[1]["params"].dump(), R"({"ad_platform":"HouseAds","value":0.004,"count":3})");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[1]["name"], "ad_impression");
    EXPECT_EQ(traced[1]["params"]["value"], 0.004);
}

TEST_F(LocalAnalyticsTest, SettingsMakeItThrowOrCollectNothing) {
    LocalAnalyticsSettings throwing;
    throwing.throwOnEvent = true;
    LocalAnalytics failing(throwing, clock, file);
    EXPECT_THROW(failing.logEvent("Exit"), AnalyticsError);

    LocalAnalyticsSettings off;
    off.collectionEnabled = false;
    LocalAnalytics quiet(off, clock, file);
    quiet.logEvent("Exit");
    // Covers both objects, as they share the file: neither the event that threw nor the one logged
    // with collection off was written.
    EXPECT_TRUE(fileRecords().empty());
    quiet.setAnalyticsCollectionEnabled(true);
    quiet.logEvent("Exit");
    EXPECT_EQ(fileRecords().size(), 1u);
    // The one record is from the last call, so the two earlier events stayed out of the trace too.
    EXPECT_EQ(traced.size(), 1u);
}

TEST_F(LocalAnalyticsTest, DependencyCheckAnswersLaterOnTheSdkThread) {
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        SCOPED_TRACE(statusName(status));
        LocalAnalyticsSettings s;
        s.dependencyStatus = status;
        s.dependencyCheckDelay = 0.5;
        LocalAnalytics analytics(s, clock, file);
        std::atomic<int> answers{0};
        // Starts with a status neither case uses, so a callback that never set it would be
        // noticed.
        std::atomic<DependencyStatus> answer{DependencyStatus::UnavailableOther};
        std::thread::id thread;
        analytics.checkAndFixDependenciesAsync([&](DependencyStatus got) {
            answer = got;
            thread = std::this_thread::get_id();
            // Counted last on purpose: once the test sees 1 in this atomic, the plain write to
            // thread before it is visible as well.
            ++answers;
        });
        clock->advance(0.4);
        EXPECT_EQ(answers, 0);
        // 0.4 + 0.2 = 0.6 s, past the 0.5 s delay.
        clock->advance(0.2);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer, status);
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST_F(LocalAnalyticsTest, AttributionReportsShareTheFileAndGoToTheTrace) {
    // Both objects write to the same file, so the records stand in the order of the calls: the
    // event first, the revenue second.
    attribution::LocalAttribution attribution(file);
    LocalAnalytics analytics({}, clock, file);
    analytics.logEvent("Exit");
    attribution.trackAdRevenue(
        {"House", "HouseAds", 0.009, "USD", {{"ad_unit", "bm-rewarded"}, {"ad_type", "REWARDED"}}});
    const auto records = fileRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(
        records[1].dump(),
        R"({"type":"attribution","network":"House","mediation":"HouseAds","revenue":0.009,"currency":"USD",)"
        R"("params":{"ad_unit":"bm-rewarded","ad_type":"REWARDED"}})");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[1]["type"], "attribution");
}
