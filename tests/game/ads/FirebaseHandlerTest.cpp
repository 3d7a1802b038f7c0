/*
 * Checks FirebaseHandler from its calls to what the analytics SDK receives: event names, silence
 * when offline, errors thrown by the SDK, the dependency check that switches collection on, and
 * the internet probe. Each test loads a scene with one handler and runs a frame, then calls it and
 * reads the trace records and the log. The probe tests use a local HTTP server and real threads,
 * so they wait in real time as well as in frames.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/ads/FirebaseHandler.h"
#include "tests/game/ads/AdsTestRig.h"
#include "tests/support/LoopbackHttpServer.h"

using namespace bm;

namespace {

class FirebaseHandlerTest : public test::AdsTestRig {
protected:
    // Installs the SDKs, then loads a scene with one handler and runs its first frame. A test that
    // needs the network off has to switch it off before this call.
    void start(const nlohmann::json& settings = test::quickSdkSettings(), std::string probe = "") {
        installSdks(settings);
        // The address is captured by copy because the builder is handed over to the scene list,
        // and it is set before the first frame so that the probe goes there.
        loadScene([probe](Scene& s) {
            s.createGameObject("FirebaseHandler").addComponent<FirebaseHandler>().probeAddress = probe;
        });
        frames(1);
    }
    FirebaseHandler& analytics() { return *FirebaseHandler::instance; }
    std::vector<std::string> sentNames() const {
        std::vector<std::string> names;
        for (const auto& r : recordsOf("analytics")) names.push_back(r["name"]);
        return names;
    }
    // Matches the wording of both problems this file provokes, a failed event and unresolved
    // dependencies.
    size_t problemsLogged() const {
        return std::count_if(logged.begin(), logged.end(), [](const std::string& l) {
            return l.find("Error") != std::string::npos || l.find("could not") != std::string::npos;
        });
    }
};

using Call = std::function<void(FirebaseHandler&)>;
// Pairs a call with the exact event name it must produce.
struct NamedCall {
    Call call;
    const char* event;
};

// Every event the game sends, with the arguments its callers pass.
std::vector<NamedCall> catalogue() {
    // Names are joined without tidying: the prefix "Pause_openworld_" with mode 0 and level 12
    // gives "Pause_openworld__M_0_Level_12", with a double underscore. SelectedLevel adds no
    // separator, so "Missions" and 6 give "Missionslevel_Selected_6", and Buttonlog_event_ takes
    // its prefix last.
    return {
        {[](FirebaseHandler& f) { f.buttonlog_event_simple("Menu_Play_"); }, "Menu_Play_"},
        {[](FirebaseHandler& f) { f.buttonlog_event_simple("Exit"); }, "Exit"},
        {[](FirebaseHandler& f) { f.buttonlog_event_simple("Exit_yess"); }, "Exit_yess"},
        {[](FirebaseHandler& f) { f.buttonlog_event_simple("_Exit_No"); }, "_Exit_No"},
        {[](FirebaseHandler& f) { f.buttonlog_event_simple("Select_Player"); }, "Select_Player"},
        {[](FirebaseHandler& f) { f.buttonlog_event_simple("Select_Car"); }, "Select_Car"},
        {[](FirebaseHandler& f) { f.SelectedMode("No", 0); }, "Mode_Selected_No_0"},
        {[](FirebaseHandler& f) { f.SelectedMode("No", 1); }, "Mode_Selected_No_1"},
        {[](FirebaseHandler& f) { f.logGPStarted("Start_OpenWorld", 7); }, "Start_OpenWorld_Level_7"},
        {[](FirebaseHandler& f) { f.logLevelCompleted("Ad_Showed", 0, 5); }, "Ad_Showed_M_0_Level_5"},
        {[](FirebaseHandler& f) { f.logLevelFailed("Fail_openworld_", 0, 0); },
         "Fail_openworld__M_0_Level_0"},
        {[](FirebaseHandler& f) { f.logLevelFailed("Pause_openworld_", 0, 12); },
         "Pause_openworld__M_0_Level_12"},
        {[](FirebaseHandler& f) { f.logLevelFailed("Restart_openworld_", 0, 0); },
         "Restart_openworld__M_0_Level_0"},
        {[](FirebaseHandler& f) { f.logLevelFailed("home_openworld_", 0, 0); },
         "home_openworld__M_0_Level_0"},
        {[](FirebaseHandler& f) { f.logLevelFailed("Resume_openworld_", 0, 0); },
         "Resume_openworld__M_0_Level_0"},
        {[](FirebaseHandler& f) { f.logGPStarted("Start_Mission", 4); }, "Start_Mission_Level_4"},
        {[](FirebaseHandler& f) { f.logLevelCompleted("Completed", 1, 3); }, "Completed_M_1_Level_3"},
        {[](FirebaseHandler& f) { f.logLevelFailed("Fail_Missions_", 0, 0); }, "Fail_Missions__M_0_Level_0"},
        {[](FirebaseHandler& f) { f.logLevelFailed("Pause_Missions_", 0, 0); },
         "Pause_Missions__M_0_Level_0"},
        {[](FirebaseHandler& f) { f.logLevelNext("Next_Mission_", 1, 5); }, "Next_Mission__M_1_Level_5"},
        {[](FirebaseHandler& f) { f.logLevelFailed("home_Missions_", 0, 0); }, "home_Missions__M_0_Level_0"},
        {[](FirebaseHandler& f) { f.logLevelFailed("Restart_Missions_", 0, 0); },
         "Restart_Missions__M_0_Level_0"},
        {[](FirebaseHandler& f) { f.logLevelFailed("Resume_Missions_", 0, 0); },
         "Resume_Missions__M_0_Level_0"},
        // The operations nobody calls yet build their names the same way.
        {[](FirebaseHandler& f) { f.logLevelPause("P_", 2, 3); }, "P__M_2_Level_3"},
        {[](FirebaseHandler& f) { f.logLevelRestart("R", 2, 3); }, "R_M_2_Level_3"},
        {[](FirebaseHandler& f) { f.logLevelHome("H", 2, 3); }, "H_M_2_Level_3"},
        {[](FirebaseHandler& f) { f.SelectedLevel("Missions", 6); }, "Missionslevel_Selected_6"},
        {[](FirebaseHandler& f) { f.Buttonlog_event_("1", "4", "Shop"); }, "Shop_Mode_1_Level_4"},
    };
}

}  // namespace

TEST_F(FirebaseHandlerTest, EveryOperationSendsOneEventNamedExactlyWithoutParameters) {
    start();
    std::vector<std::string> expected;
    for (const NamedCall& c : catalogue()) {
        c.call(analytics());
        expected.push_back(c.event);
    }
    // Compares the whole list, so a missing, doubled or reordered event fails as well as a
    // misspelt one.
    EXPECT_EQ(sentNames(), expected);
    for (const auto& r : recordsOf("analytics")) EXPECT_TRUE(r["params"].empty());
    EXPECT_EQ(count("Analytics:Mode_Selected_No_1"), 1u);
    // The records file must hold the same number of entries, which shows that the events got
    // through to the SDK and nothing else was written.
    EXPECT_EQ(fileRecords().size(), expected.size());
}

TEST_F(FirebaseHandlerTest, OfflineNothingIsSentAndNothingIsLogged) {
    nlohmann::json settings = test::quickSdkSettings();
    settings["analyticsSdk"]["throwOnEvent"] = true;  // would log an error for any attempt
    // Set before start, so the handler is offline from its first frame and has no chance to probe.
    setOnline(false);
    // This server would answer 200, so a probe that slipped out would be listed in its requests.
    test::LoopbackHttpServer server(200);
    start(settings, server.address());
    for (const NamedCall& c : catalogue()) c.call(analytics());
    // Long enough for the 0.1 s dependency check and for any delayed attempt to show up.
    seconds(1);
    EXPECT_TRUE(sentNames().empty());
    EXPECT_EQ(problemsLogged(), 0u);
    EXPECT_FALSE(analytics().NetworkService);
    EXPECT_TRUE(server.requests().empty()) << "offline: no probe either";
}

TEST_F(FirebaseHandlerTest, AnSdkErrorIsLoggedForEachEventAndPlayGoesOn) {
    nlohmann::json settings = test::quickSdkSettings();
    settings["analyticsSdk"]["throwOnEvent"] = true;
    start(settings);
    analytics().SelectedMode("No", 1);
    analytics().buttonlog_event_simple("Exit");
    frames(5);
    // Two events give two lines: here every failed event is logged, while Ads_Manager logs a
    // failing call once.
    EXPECT_EQ(
        count("Analytics: Error in Analytics: analytics is set to fail (throwOnEvent in the SDK settings)"),
        2u);
    EXPECT_TRUE(sentNames().empty());
    // The line naming the event is written only for an event that went through.
    EXPECT_EQ(count("Analytics:Exit"), 0u);
}

TEST_F(FirebaseHandlerTest, CollectionIsSwitchedOnOnlyWhenTheDependenciesAreThere) {
    struct Case {
        const char* status;
        bool collects;
    };
    for (const Case& c : {Case{"Available", true}, Case{"UnavailableMissing", false}}) {
        SCOPED_TRACE(c.status);
        nlohmann::json settings = test::quickSdkSettings();
        // Collection starts switched off, so only the handler's own reaction to the dependency
        // check can turn it on.
        settings["analyticsSdk"]["collectionEnabled"] = false;
        settings["analyticsSdk"]["dependencyStatus"] = c.status;
        if (!sdks) {
            start(settings);
        } else {
            // The old SDKs are destroyed first. Assigning new ones directly would build them while
            // the old ones were still alive.
            sdks.reset();
            start(settings);
        }
        // Both cases share one fixture, so the events of the case before must not be counted
        // again.
        records.clear();
        analytics().buttonlog_event_simple("Early");  // collection still off: dropped by the SDK
        // Past the 0.1 s dependency check, after which collection is either on or stays off for
        // good in this case.
        seconds(0.2);
        analytics().buttonlog_event_simple("Later");
        EXPECT_EQ(sentNames(), c.collects ? std::vector<std::string>{"Later"} : std::vector<std::string>{});
        // The log is not cleared between the cases, but the status is part of the text, so a line
        // from one case cannot satisfy the other.
        EXPECT_EQ(loggedContaining(std::string("Analytics: could not resolve all dependencies: ") + c.status),
                  !c.collects);
    }
}

TEST_F(FirebaseHandlerTest, TheInternetProbeStoresWhetherTheAddressAnswered200) {
    // A 503 comes from a server that was reached, yet it must count as no internet: only 200 does.
    for (int status : {200, 503}) {
        SCOPED_TRACE(status);
        test::LoopbackHttpServer server(status);
        if (sdks) sdks.reset();
        start(test::quickSdkSettings(), server.address("/generate"));
        // Fetched after start, because each round loads a new handler and the instance then points
        // to that one.
        FirebaseHandler& handler = analytics();
        // The probe goes out from a thread of the analytics SDK: each frame gives it a moment.
        for (int i = 0; i < 600 && !server.waitForRequest(std::chrono::milliseconds(5)); ++i) frames(1);
        // Exactly one request, so the handler does not repeat the probe in the frames spent
        // waiting.
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests()[0], "GET /generate HTTP/1.1");
        // The answer arrives on the probe's thread (a loaded machine may take a while) and is
        // polled once a frame: wait for the thread, then let the check see it.
        ASSERT_TRUE(handler.waitForProbe(30.0));
        frames(2);
        EXPECT_EQ(handler.NetworkService, status == 200);
    }
}

TEST_F(FirebaseHandlerTest, InstanceIsTheLastToAwakeAndGoesWithIt) {
    start();
    // Kept only to compare addresses: loading the next scene may destroy this handler, so it must
    // not be used through this pointer.
    FirebaseHandler* first = FirebaseHandler::instance;
    GameObject* second = nullptr;
    loadScene([&](Scene& s) {
        second = &s.createGameObject("FirebaseHandler2");
        second->addComponent<FirebaseHandler>().probeAddress = "";
    });
    // The newest handler takes over, the opposite of Ads_Manager, where the first one stays.
    EXPECT_NE(FirebaseHandler::instance, first);
    EXPECT_EQ(FirebaseHandler::instance, second->getComponent<FirebaseHandler>());
    destroy(*second);
    // Lets a frame pass so that the destruction has been carried out before the check.
    frames(1);
    // The instance becomes null and does not fall back to the first handler, so callers have to
    // expect that there is none.
    EXPECT_EQ(FirebaseHandler::instance, nullptr);
}
