/*
 * Plays the endless chase with only its controller, score text and game-over screen, and follows a
 * round from the first score tick to the restart or the main menu. Time moves only through
 * seconds(), in fixed steps, so every expected score follows from the time run so far. GameOver
 * takes a wait, after which the score is banked; confirm and cancel act on the game-over screen
 * only from then on. Saved values live in a memory store that each test gets anew.
 */
#include <gtest/gtest.h>

#include "engine/app/EngineSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/chase/ECCCar_Miami.h"
#include "game/chase/ECCGameController_Miami.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"

using namespace bm;

namespace {

// A chase scene of the controller alone, with its score text and its game-over screen, and a
// stand-in main menu; frames of 0.02 s.
struct ChaseGame : testing::Test {
    std::unique_ptr<Engine> engine;
    // Counts runs of the scene's builder. A restart loads a scene of the same name, so the name
    // alone would not reveal it.
    int chaseLoads = 0;

    ChaseGame() {
        // The memory store goes in before the engine exists, so whatever the engine's systems and
        // the scene read or save goes there.
        Prefs::use(std::make_shared<MemoryPrefStore>());
        Log::setEcho(false);
        engine = std::make_unique<Engine>();
        installEngineSystems(*engine);
        engine->scenes().addToBuild("ChaseGame", [this](Scene& s) {
            ++chaseLoads;
            auto& game =
                s.createGameObject("ECCGameController_Miami").addComponent<ECCGameController_Miami>();
            GameObject& text = s.createGameObject("scoreText");
            game.scoreText = &text.addComponent<Text>();
            GameObject& over = s.createGameObject("gameOverCanvas");
            GameObject& base = s.createGameObject("Base");
            base.transform().setParent(&over.transform(), false);
            for (const char* name : {"TextScore", "TextHighScore"}) {
                GameObject& t = s.createGameObject(name);
                t.transform().setParent(&base.transform(), false);
                t.addComponent<Text>();
            }
            game.gameOverCanvas = &over;
        });
        engine->scenes().addToBuild(std::string(SceneNames::MainMenu),
                                    [](Scene& s) { s.createGameObject("Menu"); });
    }
    ~ChaseGame() override {
        // The engine goes first, while the memory store is still in place for anything it writes
        // on the way out.
        engine.reset();
        Log::setEcho(true);
        Prefs::use(nullptr);
    }
    void load() { engine->scenes().loadScene("ChaseGame"); }
    // Rounds to whole frames: 1.1 s makes 55. Without the + 0.5, a quotient of 54.999 would be cut
    // to 54.
    void seconds(double s) { engine->run(static_cast<int>(s / 0.02 + 0.5), 0.02); }
    ECCGameController_Miami& game() { return *findObjectOfType<ECCGameController_Miami>(); }
    // A missing object gives an empty string, but one that is found must carry a Text.
    std::string shown(const char* name) {
        GameObject* o = GameObject::find(name);
        return o ? o->getComponent<Text>()->text : "";
    }
    // Holds the button for one frame and releases it for another, so a press takes 0.04 s of game
    // time.
    void press(const char* button) {
        engine->input().namedButtonEvent(button, true);
        seconds(0.02);
        engine->input().namedButtonEvent(button, false);
        seconds(0.02);
    }
};

}  // namespace

// An area 10 wide reaches from -5 to 5, and the edge itself still counts as inside. Values further
// out move by as many widths as needed: 25.5 - 30 is -4.5, and -17 + 20 is 3.
TEST(ChaseWrap, ACarLeavingTheAreaComesBackInOnTheOtherSide) {
    const struct {
        float value, expected;
    } cases[] = {{5.5f, -4.5f}, {-5.5f, 4.5f}, {4.9f, 4.9f}, {5.f, 5.f}, {25.5f, -4.5f}, {-17.f, 3.f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ECCGameController_Miami::wrap(c.value, 10.f), c.expected) << c.value;
}

TEST_F(ChaseGame, TheScoreTicksEverySecondFromTheEndOfTheStartDelay) {
    load();
    seconds(0.04);
    EXPECT_EQ(game().scoreText->text, "$0");
    const struct {
        double at;
        const char* text;
    } ticks[] = {{0.9, "$0"}, {1.1, "$1"}, {1.9, "$1"}, {2.1, "$2"}, {5.1, "$5"}};
    // The table holds times since loading, so each step runs only the difference: from 0.04 to 0.9
    // is 0.86 s, or 43 frames.
    double now = 0.04;
    for (const auto& t : ticks) {
        seconds(t.at - now);
        now = t.at;
        EXPECT_EQ(game().scoreText->text, t.text) << t.at << " s";
    }
}

TEST_F(ChaseGame, AWrappedAreaBringsThePlayersCarBackInside) {
    load();
    GameObject& car = GameObject::create("PlayerCar");
    car.setActive(false);
    car.transform().setPosition({5.5f, 0.f, 0.f});
    auto& chase = car.addComponent<ECCCar_Miami>();
    // With no speed and no variation the car cannot drive, so only the wrapping can move it from
    // 5.5 to -4.5.
    chase.speed = 0.f;
    chase.speedVariation = 0.f;
    car.setActive(true);
    game().playerObject = &chase;
    game().wrapAroundGameArea = true;
    // Runs past the first score tick at about 1 s, so the start delay is over.
    seconds(1.2);
    EXPECT_NEAR(car.transform().position().x, -4.5f, 1e-4f);
}

TEST_F(ChaseGame, GameOverBanksTheScoreOnceAndStopsTheClock) {
    Prefs::setInt("Money", 100);
    load();
    seconds(3.1);
    ASSERT_EQ(game().score, 3);
    // The 3 points must reach the 100 saved coins only after this one-second wait, giving 103.
    game().GameOver(1.f);
    seconds(0.5);
    EXPECT_EQ(Prefs::getInt("Money", 0), 100) << "not before the wait";
    // Comes while the first wait is still running, so two game overs are under way that could each
    // bank the score.
    game().GameOver(0.f);  // a second game over
    seconds(3.0);
    // 6.6 s have been run by now; a score still ticking would have reached 6.
    EXPECT_EQ(game().score, 3) << "the score stops at game over";
    EXPECT_EQ(Prefs::getInt("Money", 0), 103);
    EXPECT_EQ(shown("TextScore"), "SCORE 3");
    EXPECT_EQ(shown("TextHighScore"), "HIGH SCORE 3");
    // A third call, after the banking, must not add the score again either.
    game().GameOver(0.f);
    seconds(0.5);
    EXPECT_EQ(Prefs::getInt("Money", 0), 103);
}

TEST_F(ChaseGame, OnlyABetterScoreRewritesTheHighScore) {
    // Against a score of 3, an old best of 3 is only equalled and must not be written again, while
    // a best of 2 is beaten.
    for (const int best : {3, 2}) {
        SavedKeys::EndlessCarChaseHighScore.set(best);
        load();
        seconds(3.1);
        ASSERT_EQ(game().score, 3);
        // Changed behind the controller's back: only a write shows.
        SavedKeys::EndlessCarChaseHighScore.set(-1);
        game().GameOver(0.f);
        seconds(0.1);
        EXPECT_EQ(SavedKeys::EndlessCarChaseHighScore.get(), best == 3 ? -1 : 3) << "best " << best;
        // Reads 3 in both rounds although the store was changed to -1, so the controller must show
        // the best it already held and not read the store again here.
        EXPECT_EQ(shown("TextHighScore"), "HIGH SCORE 3");
    }
}

TEST_F(ChaseGame, ConfirmAndPauseWaitForTheBankedScoreThenRestartOrGoHome) {
    load();
    seconds(1.5);
    game().GameOver(2.f);
    seconds(0.5);
    // Both presses fall about half a second into the two-second wait, so neither may reload or
    // leave the scene.
    press("Submit");
    press("Cancel");
    EXPECT_EQ(chaseLoads, 1) << "ignored during the wait";
    EXPECT_EQ(SceneManager::active().name(), "ChaseGame");
    seconds(2.0);
    ASSERT_TRUE(game().banked());
    press("Submit");
    EXPECT_EQ(chaseLoads, 2) << "confirm plays again";
    // The restart made a new controller, and game() looks it up on each call, so the lines below
    // speak to the new one.
    seconds(1.5);
    game().GameOver(0.f);
    seconds(0.1);
    EXPECT_EQ(game().mainMenuLevelName, SceneNames::MainMenu);
    press("Cancel");
    EXPECT_EQ(SceneManager::active().name(), SceneNames::MainMenu);
}

TEST_F(ChaseGame, ThePauseButtonStopsTheGameAndThePauseScreenResumesIt) {
    load();
    GameObject& pause = GameObject::create("pauseCanvas");
    pause.setActive(false);
    game().pauseCanvas = &pause;
    seconds(1.5);
    // During play the same button pauses; it leads to the main menu only once a game over has been
    // banked.
    press("Cancel");
    EXPECT_TRUE(game().isPaused);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(pause.activeSelf());
    const int score = game().score;
    // These frames still run, but with timeScale at 0 no game time passes and no point is added.
    seconds(2.0);
    EXPECT_EQ(game().score, score);
    game().Unpause();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(pause.activeSelf());
}
