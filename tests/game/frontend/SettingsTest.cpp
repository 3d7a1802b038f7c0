// The settings panel, the rating panel, sharing and the cross-promotion strip on the real menu.
#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/core/Trace.h"
#include "engine/render/QualitySettings.h"
#include "game/core/PlayerSettings.h"
#include "game/frontend/NativeShareScrript.h"
#include "game/frontend/crosspromoz.h"
#include "game/frontend/feedback.h"
#include "game/frontend/settingscript.h"
#include "kits/share/ShareSheet.h"
#include "kits/touch/ControlLayout.h"
#include "tests/game/frontend/MenuFixture.h"

namespace bm::test {
namespace {

// Adds a record of the trace to the menu fixture, so that tests can count effects that leave the
// game, such as opened links and shares.
struct MenuPanels : MenuFixture {
    settingscript& settings() { return *findObjectOfType<settingscript>(true); }
    std::vector<nlohmann::json> records;
    int traceListener = 0;
    void SetUp() override {
        MenuFixture::SetUp();
        // The callback holds this fixture's address, so TearDown must remove it before the fixture
        // goes away.
        traceListener = Trace::addListener([this](const nlohmann::json& r) { records.push_back(r); });
    }
    void TearDown() override {
        // The listener goes first, so nothing traced while the base class destroys the engine
        // lands in records. The share backend is put back here as well because a failed ASSERT
        // leaves a test before its own reset.
        Trace::removeListener(traceListener);
        share::useBackend(nullptr);
        MenuFixture::TearDown();
    }
    int recordsOf(const std::string& type) const {
        int n = 0;
        // A record without a "type" reads as an empty string and so is not counted under a named
        // type. The comparison adds 1 or 0.
        for (auto& r : records) n += r.value("type", "") == type;
        return n;
    }
};

TEST_F(MenuPanels, AFreshInstallPlaysAtFullVolumeAndTheFirstQualityLevel) {
    // Starting from level 4 makes the 0 below proof that opening the menu applied a level, rather
    // than finding one already there.
    QualitySettings::setLevel(4);
    open();
    EXPECT_EQ(QualitySettings::level(), 0);
    ASSERT_FALSE(settings().Music.empty());
    EXPECT_FLOAT_EQ(settings().Music[0]->volume, 1.f);
    EXPECT_FLOAT_EQ(settings().Sound->volume, 1.f);
    EXPECT_FLOAT_EQ(settings().Musicslider->value(), 1.f);
    EXPECT_FLOAT_EQ(AudioListener::channelVolume(AudioSource::Channel::Effects), 1.f);
    EXPECT_FALSE(Prefs::hasKey("quality"));  // showing the saved values writes nothing
}

TEST_F(MenuPanels, QualityIsAWholeLevelInsideTheEnginesLevels) {
    const struct {
        float slider;
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.6 simply rounds up
        // to 3. Values past either end stop at the last level or at 0.
        int level;
    } table[] = {{2.6f, 3}, {2.5f, 2}, {3.5f, 4}, {9.f, QualitySettings::levelCount() - 1}, {-1.f, 0}};
    for (const auto& c : table) EXPECT_EQ(settingscript::levelFor(c.slider), c.level) << c.slider;
    // NaN compares false with every bound, so an ordinary range check would let it through; it has
    // to come out as level 0.
    EXPECT_EQ(settingscript::levelFor(std::nanf("")), 0);

    // Saved before open() because the menu reads it while starting. The bad value must be clamped
    // to the last level and logged once.
    SavedKeys::quality.set(12.f);  // more than this build has
    open();
    EXPECT_EQ(QualitySettings::level(), QualitySettings::levelCount() - 1);
    EXPECT_EQ(count("saved quality"), 1);
    press("Settings");
    // With whole numbers off the slider hands over 2.6 as it is, so the 3 that is saved and
    // applied comes from the panel's own rounding.
    settings().QualitySlider->wholeNumbers = false;
    settings().QualitySlider->setValue(2.6f);
    EXPECT_FLOAT_EQ(SavedKeys::quality.get(), 3.f);
    EXPECT_EQ(QualitySettings::level(), 3);
}

TEST_F(MenuPanels, EveryControlOfThePanelWritesItsKeyAndPlayReadsIt) {
    open();
    press("Settings");
    settings().Soundslider->setValue(0.25f);
    EXPECT_FLOAT_EQ(SavedKeys::sound.get(), 0.25f);
    EXPECT_FLOAT_EQ(settings().Sound->volume, 0.25f);
    EXPECT_FLOAT_EQ(AudioListener::channelVolume(AudioSource::Channel::Effects), 0.25f);
    settings().Musicslider->setValue(0.5f);
    EXPECT_FLOAT_EQ(settings().Music[0]->volume, 0.5f);
    EXPECT_FLOAT_EQ(AudioListener::channelVolume(AudioSource::Channel::Music), 0.5f);

    // Inverted look turns the vertical look round; sensitivity scales both axes.
    EXPECT_FLOAT_EQ(PlayerSettings::lookY(0.5f), 0.5f);
    press("InvertToggle");
    // The toggle starts off in a fresh store, so one press turns inversion on. It stays on for the
    // sensitivity checks below.
    EXPECT_EQ(SavedKeys::invertLook.get(), 1);
    EXPECT_FLOAT_EQ(PlayerSettings::lookY(0.5f), -0.5f);
    settings().SensitivitySlider->setValue(2.f);
    EXPECT_FLOAT_EQ(PlayerSettings::lookX(0.5f), 1.f);
    // Both settings act together here: 0.5 times a sensitivity of 2, turned round by the
    // inversion, gives -1.
    EXPECT_FLOAT_EQ(PlayerSettings::lookY(0.5f), -1.f);

    // The field of view: play's own changes ride on the player's resting one.
    settings().FovSlider->setValue(60.f);
    // A camera of its own, outside the scene, lets the test set play's field of view by hand with
    // no game code changing it in between.
    Camera camera;
    PlayerSettings::applyToCamera(camera);
    camera.fieldOfView = PlayerSettings::kPlayRestFov + 10.f;  // play widens it by 10
    // The drawn view is the player's 60 plus the 10 that play adds to its resting view.
    EXPECT_FLOAT_EQ(camera.drawnFieldOfView(), 70.f);
    // A sprint's widening to 91 on top of the wider resting view is drawn no wider than 91.
    camera.fieldOfView = 91.f;
    EXPECT_FLOAT_EQ(camera.drawnFieldOfView(), PlayerSettings::kPlayWidestFov);
    // The camera still holds 91 from the sprint. The expected 81 is 91 less the 10 by which the
    // lowest setting lies under play's resting view, so the cap at the widest view does not come
    // in.
    settings().FovSlider->setValue(PlayerSettings::kMinFov);
    PlayerSettings::applyToCamera(camera);
    EXPECT_FLOAT_EQ(camera.drawnFieldOfView(), 81.f);  // a narrower view keeps the whole widening

    settings().ButtonSizeSlider->setValue(1.4f);
    settings().ButtonOpacitySlider->setValue(0.5f);
    EXPECT_FLOAT_EQ(touch::ControlLayout::buttonScale(), 1.4f);
    EXPECT_FLOAT_EQ(touch::ControlLayout::buttonOpacity(), 0.5f);
    press("VibrationToggle");
    EXPECT_EQ(SavedKeys::vibration.get(), 0);

    // A hand-edited save never reaches play out of range.
    SavedKeys::lookSensitivity.set(50.f);
    SavedKeys::fieldOfView.set(-3.f);
    EXPECT_FLOAT_EQ(PlayerSettings::lookSensitivity(), PlayerSettings::kMaxSensitivity);
    EXPECT_FLOAT_EQ(PlayerSettings::fieldOfView(), PlayerSettings::kMinFov);
    // Button scale and opacity are read through static calls and TearDown does not reset them.
    // Saving 1 for both and applying them keeps 1.4 and 0.5 from reaching later tests.
    SavedKeys::buttonSize.set(1.f);
    SavedKeys::buttonOpacity.set(1.f);
    PlayerSettings::applyToEngine();
}

TEST_F(MenuPanels, ThreeStarsAskWhyFourStarsThankAndClose) {
    open();
    press("Settings");
    press("RateTheGame");
    ASSERT_TRUE(shown("feedback"));
    feedback& rating = *findObjectOfType<feedback>(true);
    // The button stays hidden until a star is chosen, so its appearance after three stars is a
    // result of that tap.
    EXPECT_FALSE(shown("ok"));
    press("starfeedback3");
    int lit = 0;
    for (auto& star : rating.stars) lit += star->enabled();
    EXPECT_EQ(lit, 3);
    EXPECT_TRUE(shown("ok") && shown("feedback"));
    // The panel is still open after three stars, so the player can change the rating. Four stars
    // close it and open one link; the count of 1 below also shows that three stars opened none.
    press("starfeedback4");
    EXPECT_FALSE(shown("feedback"));
    EXPECT_EQ(count("Review Given!!!"), 1);
    EXPECT_EQ(recordsOf("openURL"), 1);
}

TEST_F(MenuPanels, AFailedShareLetsTheNextTapTryAgain) {
    // Stands in for the platform's share sheet: it counts the calls that reach it and fails each
    // one with a message the log can be searched for.
    struct Failing : share::ShareBackend {
        int calls = 0;
        share::ShareResult shareText(const std::string&) override {
            ++calls;
            return {false, "no share sheet today"};
        }
    };
    // The test keeps its own pointer so that it can read the call count after handing the backend
    // over.
    auto failing = std::make_shared<Failing>();
    share::useBackend(failing);
    open();
    NativeShareScrript& sharing = *findObjectOfType<NativeShareScrript>(true);
    // Both calls come before a frame runs, so the second meets a share still in progress. One call
    // to the backend and one logged failure are expected.
    sharing.shareImage();
    sharing.shareImage();  // under way: ignored
    frames(1);
    EXPECT_EQ(failing->calls, 1);
    // The flag must be cleared after a failure too, or the tap further down would be ignored like
    // the second call above.
    EXPECT_FALSE(sharing.isProcessing);
    EXPECT_EQ(count("no share sheet today"), 1);
    share::useBackend(nullptr);  // headless: the share is a trace record
    press("shareImage");
    frames(1);
    ASSERT_EQ(recordsOf("share"), 1);
    for (auto& r : records) {
        if (r.value("type", "") == "share") {
            EXPECT_EQ(r.value("text", ""), sharing.shareText + sharing.gameLink);
        }
    }
}

TEST_F(MenuPanels, TheStripMovesOnByOneGameEachTimeItShows) {
    open();
    crosspromoz& strip = *findObjectOfType<crosspromoz>(true);
    ASSERT_EQ(strip.icons.size(), 5u);
    // The pair steps by one and starts over once it has reached the last icon: after (3, 4) comes
    // (0, 1), with no pair (4, 0) across the end.
    const std::pair<int, int> pairs[] = {{1, 2}, {2, 3}, {3, 4}, {0, 1}, {1, 2}};  // (0, 1) showed at start
    for (const auto& [first, second] : pairs) {
        // Hiding and showing the title panel is what moves the strip on, so each pass of the loop
        // is one step.
        menu().MainMenu_panel->setActive(false);
        menu().MainMenu_panel->setActive(true);
        EXPECT_EQ(strip.first, first);
        EXPECT_EQ(strip.second, second);
        EXPECT_EQ(strip.placeholder[0]->sprite, strip.icons[first]);
        EXPECT_EQ(strip.placeholder[1]->sprite, strip.icons[second]);
    }
    press("iconpres2");
    EXPECT_EQ(recordsOf("openURL"), 1);
    Application::overrideInternetReachable(false);
    press("iconpres1");
    EXPECT_EQ(recordsOf("openURL"), 1);  // offline: nothing opens

    // One icon is no pair: said once, the one icon shown alone.
    strip.gameObject().setActive(false);
    // The list is cut while the strip is hidden, so the next showing is the first to meet a single
    // icon. It is then shown twice, and the message count of 1 proves that the second time stays
    // silent.
    strip.icons.resize(1);
    strip.gameObject().setActive(true);
    strip.gameObject().setActive(false);
    strip.gameObject().setActive(true);
    EXPECT_EQ(strip.placeholder[0]->sprite, strip.icons[0]);
    EXPECT_FALSE(strip.placeholder[1]->gameObject().activeSelf());
    EXPECT_EQ(count("no pair to cycle"), 1);
}

}  // namespace
}  // namespace bm::test
