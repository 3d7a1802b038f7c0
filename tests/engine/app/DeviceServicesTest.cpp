// Everything the engine and the kits ask of the device beyond the window goes through the
// installed DeviceServices: the data folder (named after the application), the font files,
// the sound card and the HTTP GET. A port installs its own and nothing else changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppIdentity.h"
#include "engine/app/Platform.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/ui/Font.h"
#include "kits/sdk/HttpGet.h"

using namespace bm;

namespace {

// A sound card that makes no sound: it offers one channel at 22,050 Hz and remembers the mixer it
// was told to start, so a test can compare both with what the audio system holds.
struct FakeOutput : AudioOutput {
    int sampleRate() const override { return 22050; }
    int channels() const override { return 1; }
    const std::string& driver() const override { return name; }
    void start(AudioMixer& m) override { started = &m; }
    std::string name = "fake";
    AudioMixer* started = nullptr;
};

struct FakeDevice : DeviceServices {
    std::string askedFolderOf, askedFont, askedHost, askedPath, askedAgent;
    int askedPort = 0;
    // Not owned: openAudioOutput gives the output itself to its caller, so this pointer is good
    // only while that caller keeps it. It is null until an output has been opened.
    FakeOutput* output = nullptr;

    std::string userDataFolder(const std::string& appName) override {
        askedFolderOf = appName;
        return "/device/files/" + appName;
    }
    std::vector<std::string> fontFiles(const std::string& file) override {
        askedFont = file;
        return {"/device/fonts/" + file};
    }
    std::unique_ptr<AudioOutput> openAudioOutput(std::string*) override {
        auto out = std::make_unique<FakeOutput>();
        output = out.get();
        return out;
    }
    // Records the address as it arrives, already split into parts, and answers 204 whatever was
    // asked. A status of 0 can therefore not have come from here.
    HttpAnswer httpGet(const std::string& host, int port, const std::string& path,
                       const std::string& userAgent, double) override {
        askedHost = host;
        askedPort = port;
        askedPath = path;
        askedAgent = userAgent;
        return {204, {}};
    }
};

// Installs a fake device for one test and puts back what was there.
struct DeviceServicesTest : testing::Test {
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    // Must stay below device: members are initialised in order of declaration, and this one
    // installs device while fetching the services to restore.
    std::shared_ptr<DeviceServices> previous = useDeviceServices(device);
    ~DeviceServicesTest() override { useDeviceServices(previous); }
};

TEST_F(DeviceServicesTest, TheDataFolderIsTheDevicesFolderOfTheApplication) {
    EXPECT_EQ(userDataFolder(), "/device/files/" + appIdentity().name);
    EXPECT_EQ(device->askedFolderOf, appIdentity().name);
    EXPECT_EQ(defaultPrefsPath(), "/device/files/" + appIdentity().name + "/prefs.db");
}

TEST_F(DeviceServicesTest, FontsAreLookedForWhereTheDeviceKeepsThem) {
    EXPECT_EQ(Font::defaultFontPaths(), (std::vector<std::string>{"/device/fonts/DejaVuSans.ttf"}));
}

// The format travels from the device to the mixer, so the mixer must report the fake's 22,050 Hz.
// The output is looked at while audio, which asked for it, is still alive.
TEST_F(DeviceServicesTest, TheSoundCardIsTheDevicesAndPullsTheMixer) {
    Engine engine;
    AudioSystem audio(engine, true);
    ASSERT_NE(device->output, nullptr);
    EXPECT_TRUE(audio.hasDevice());
    EXPECT_EQ(device->output->started, &audio.mixer());
    EXPECT_EQ(audio.mixer().sampleRate(), 22050);
}

// The address splits into host, port 8080 and a path that keeps its query, "/ping?x=1". The
// recorded values are read only once wait has reported the request done.
TEST_F(DeviceServicesTest, AnHttpGetGoesThroughTheDeviceNamedAfterTheApplication) {
    auto request = sdk::HttpGet::start("http://probe.example:8080/ping?x=1", 1.0);
    ASSERT_TRUE(request.wait(5.0));
    EXPECT_EQ(request.result().status, 204);
    EXPECT_EQ(device->askedHost, "probe.example");
    EXPECT_EQ(device->askedPort, 8080);
    EXPECT_EQ(device->askedPath, "/ping?x=1");
    EXPECT_EQ(device->askedAgent, appIdentity().name);

    // An address that is not plain http:// never reaches the device.
    auto refused = sdk::HttpGet::start("https://probe.example/", 1.0);
    // A refused request still finishes, so wait succeeds; its status is 0, not the fake's 204.
    ASSERT_TRUE(refused.wait(5.0));
    EXPECT_EQ(refused.result().status, 0);
}

// The "../" would lead out of the folder that holds the application's data, so the name in force
// has to stay. The identity is shared by the whole process and is put back for later tests.
TEST(AppIdentity, ANameThatCannotNameAFolderIsRefused) {
    const AppIdentity before = appIdentity();
    setAppIdentity({"../elsewhere", "Elsewhere"});
    EXPECT_EQ(appIdentity().name, before.name);
    setAppIdentity(before);
}

}  // namespace
