#pragma once
// The endless car chase: the player steers one chase car that always drives forward while the
// police chase cars hunt it; the score grows every second; the camera holder, the minimap marker
// and the scrolling ground follow the car. A game over banks the score into the money key and
// keeps the high score; then confirm plays again and the pause button goes home, both through
// the scene's loading screen.
//
// What ends a run is this scene's rule: a chase car that comes within `caughtDistance` of the
// player's car catches it. The score stops counting at game over; confirm and the pause button
// are taken only once the score is banked, and a second game over banks nothing.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"

namespace bm {
class Slider;
class Text;
}  // namespace bm
class ECCCar_Miami;

class ECCGameController_Miami : public bm::Behaviour {
public:
    bm::Ref<ECCCar_Miami> playerObject;
    bm::Ref<bm::Transform> cameraHolder;  // optional, follows the car
    float cameraRotate = 0.f;             // > 0: the holder turns after the car at this rate
    bm::Ref<bm::Transform> miniMap;       // optional
    bm::Ref<bm::Transform> groundObject;  // optional, follows the car; its texture scrolls
    float groundTextureSpeed = -0.4f;     // texture offset per metre of the car's position
    float playerDirection = 0.f;          // steering this frame, -1 .. 1
    bool directionalControls = false;     // desktop: steer toward where the stick points
    bm::Ref<bm::Slider> steeringWheel;    // optional on-screen wheel; its child "Wheel" turns
    float startDelay = 1.f;               // s before input counts and the score first ticks
    bool gameStarted = false, isGameOver = false, isPaused = false;
    bm::Ref<bm::GameObject> readyGoEffect;  // optional template, shown at the start
    int score = 0;
    int scorePerSecond = 1;
    bm::Ref<bm::Text> scoreText;  // optional, reads "$" and the score
    std::string moneyPlayerPrefs{SavedKeys::MoneyDefaultKey};
    int highScore = 0;
    int scoreMultiplier = 1;  // kept for callers; the score does not use it
    bm::Ref<bm::GameObject> gameCanvas, pauseCanvas, gameOverCanvas;
    std::string mainMenuLevelName{SceneNames::MainMenu};
    bm::Ref<bm::GameObject> loadingScreen;  // the Brusk_Loading panel a run leaves through (none: at once)
    bm::ClipRef soundGameOver;
    bm::Ref<bm::GameObject> soundSource;
    std::string soundSourceTag = "Sound";
    std::string confirmButton = "Submit", pauseButton = "Cancel";
    bm::Vec2 gameArea{10.f, 10.f};
    bool wrapAroundGameArea = false;
    std::vector<bm::Ref<ECCCar_Miami>> cops;  // every chase car, gathered at game over
    float caughtDistance = 3.5f;              // m between the player's car and a chase car
    float gameOverDelay = 1.5f;               // s from the catch to the game-over screen

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    void ChangeScore(int changeValue);
    void SetScoreMultiplier(int setValue) { scoreMultiplier = setValue; }
    void ScorePerSecond() { ChangeScore(scorePerSecond); }
    void StartGame();
    void Pause(bool showMenu);
    void Unpause();
    void Restart();
    void MainMenu();
    // The game-over sequence; runs once, whoever starts it again.
    void GameOver(float delay);
    // The score has been banked and the game-over screen is up.
    bool banked() const { return banked_; }
    // Wraps a coordinate into [-size/2, size/2] by whole area sizes (5.5 in 10 -> -4.5).
    static float wrap(float value, float size);

private:
    bm::Sequence gameOver(float delay);
    void steer();
    bool caught() const;
    void setActive(const bm::Ref<bm::GameObject>& o, bool on);

    bool banked_ = false;
    bool gameOverStarted_ = false;
};
