#include <gtest/gtest.h>

#include "game/ads/Ads_Manager.h"
#include "tests/game/ads/AdsTestRig.h"

using namespace bm;

namespace {

class AdsManagerLogTest : public test::AdsTestRig {
protected:
    std::vector<std::string> traced;  // the text of every "log" record of the trace
    int listener = Trace::addListener([this](const nlohmann::json& r) {
        if (r.value("type", "") == "log") traced.push_back(r.value("text", ""));
    });
    ~AdsManagerLogTest() override { Trace::removeListener(listener); }
    bool tracedLine(const std::string& text) const {
        return std::find(traced.begin(), traced.end(), text) != traced.end();
    }
};

}  // namespace

TEST(LogPolicy, OnlyAPhoneReleaseBuildSilencesTheConsole) {
    struct Case {
        bool device, development, echo;
    } cases[] = {{false, false, true}, {false, true, true}, {true, true, true}, {true, false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Application::consoleLogWanted(c.device, c.development), c.echo)
            << "device " << c.device << ", development " << c.development;
    EXPECT_TRUE(Application::consoleLogWanted());  // this is a desktop build
}

// A bug report from a release build must carry the log: the ad manager starting does not
// switch it off, in any build.
TEST_F(AdsManagerLogTest, TheLogReachesTheTraceInEveryBuild) {
    installSdks();
    loadScene([](Scene& s) { s.createGameObject("Ads_Manager").addComponent<Ads_Manager>(); });
    seconds(2);
    ASSERT_TRUE(Ads_Manager::instance->InitSucceded);
    Log::info("after the ad manager started");
    EXPECT_TRUE(tracedLine("InitCalled"));
    EXPECT_TRUE(tracedLine("InitSuccess"));
    EXPECT_TRUE(tracedLine("after the ad manager started"));
    EXPECT_TRUE(loggedContaining("after the ad manager started"));  // and the listeners
}
