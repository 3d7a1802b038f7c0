/*
 * Runs the mission briefing in a small scene and checks how its text is typed out over time. The
 * saved mission index picks both the statement and the voice clip, so it has to be stored before
 * the scene loads. Engine time is then stepped in hundredths of a second, and the text on screen
 * is compared with what should have been typed by that moment. Skipping and an index out of range
 * are covered as well.
 */
#include <gtest/gtest.h>

#include "engine/app/EngineSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/Korvath_Missions.h"

using namespace bm;

namespace {

struct Briefing : testing::Test {
    Engine engine;
    Korvath_Missions* briefing = nullptr;
    Text* line = nullptr;
    void SetUp() override { Prefs::use(std::make_shared<MemoryPrefStore>()); }
    void TearDown() override { Prefs::use(nullptr); }
    void start(int selected) {
        SavedKeys::selectedlevel.set(selected);
        installEngineSystems(engine);
        engine.scenes().addToBuild("Mission", [this](Scene& s) {
            line = &s.createGameObject("missionbottom").addComponent<Text>();
            GameObject& o = s.createGameObject("Korvath_MyGameManager_Mission");
            o.addComponent<AudioSource>().playOnAwake = false;
            briefing = &o.addComponent<Korvath_Missions>();
            briefing->missionbottom = line;
            // Each statement serves one test: a short one for skipping, sixty equal characters for
            // timing, and one with accented letters for character boundaries.
            briefing->bottomstatements = {"Reach the square.", std::string(60, 'x'), "¡Cuidado, héroe!"};
            briefing->bottomstatementsaudio = {SoundSynth::click(), SoundSynth::click(), SoundSynth::click()};
        });
        engine.scenes().loadScene(0);
    }
    // Adding 0.5 before the cast rounds to the nearest step, so a product just under a whole
    // number does not lose one.
    void seconds(double s) { engine.run(static_cast<int>(s * 100.0 + 0.5), 0.01); }
};

}  // namespace

TEST_F(Briefing, SixtyCharactersTakeAboutOnePointNineSeconds) {
    start(1);
    // A 0.1 s lead-in plus 60 characters at 0.03 s each makes 1.9 s. At 1.8 s about 56 are typed,
    // and at 1.95 s all of them.
    seconds(1.8);
    EXPECT_LT(line->text.size(), 60u);
    EXPECT_GT(line->text.size(), 50u);
    seconds(0.15);
    EXPECT_EQ(line->text, std::string(60, 'x'));
    EXPECT_EQ(briefing->getComponent<AudioSource>()->clip,
              briefing->bottomstatementsaudio[1]);  // the voice of mission 1
}

TEST_F(Briefing, SkippingRestartsTheBriefingWithoutMixingTwoTypewriters) {
    start(0);
    seconds(0.3);
    briefing->skipstartstatement();
    // Seventeen characters need about 0.61 s, so one second covers the restarted line. A first
    // typewriter still running would mix its own letters into it.
    seconds(1.0);
    EXPECT_EQ(line->text, "Reach the square.");
}

TEST_F(Briefing, WholeCharactersAreTypedAndABadIndexBriefsMissionZero) {
    start(2);
    // The lead-in, two characters and a 0.005 s margin. The opening mark takes two bytes in UTF-8,
    // so typing byte by byte would show a broken character.
    seconds(0.1 + 0.03 * 2 + 0.005);
    EXPECT_EQ(line->text, "¡C");  // never half a character
    seconds(1.0);
    EXPECT_EQ(line->text, "¡Cuidado, héroe!");

    Engine other;
    // Only one statement exists here, so index 7 has to fall back to 0. No voice clips are set
    // either, so the text must type without them.
    SavedKeys::selectedlevel.set(7);
    installEngineSystems(other);
    Text* text = nullptr;
    other.scenes().addToBuild("Mission", [&](Scene& s) {
        text = &s.createGameObject("missionbottom").addComponent<Text>();
        auto& b = s.createGameObject("Briefing").addComponent<Korvath_Missions>();
        b.missionbottom = text;
        b.bottomstatements = {"Only one."};
    });
    other.scenes().loadScene(0);
    other.run(100, 0.01);
    EXPECT_EQ(text->text, "Only one.");
}
