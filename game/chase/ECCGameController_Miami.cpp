/*
 * Runs the endless chase from start to banked score. start() resets the canvases and calls
 * StartGame(), after which update() waits out the start delay, reads the steering, turns the
 * player's car and checks for a catch. A catch goes through GameOver() into a sequence that waits,
 * pays out the score, fills the end screen and switches the chase cars off. The flags isGameOver
 * and banked_ split the end in two: the first stops play, the second lets the player leave.
 */
#include "game/chase/ECCGameController_Miami.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/chase/ECCCar_Miami.h"
#include "game/core/Brusk_Loading.h"
#include "kits/touch/Input.h"

using namespace bm;
using bm::touch::Input;

namespace {
constexpr float kDirectionalReach = 5.f;  // m: how far from the car the stick's point lies
constexpr float kWheelTurn = -100.f;      // degrees of the wheel image at full steering
}  // namespace

// Time may have been stopped by a pause, and a run needs it moving: startDelay counts down by
// deltaTime.
void ECCGameController_Miami::awake() {
    Time::setTimeScale(1.f);
}

void ECCGameController_Miami::setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

void ECCGameController_Miami::start() {
    // Adding 0 leaves the score alone but writes it to the text, so the display is right before
    // the first tick.
    ChangeScore(0);
    setActive(gameOverCanvas, false);
    setActive(pauseCanvas, false);
    setActive(gameCanvas, false);
    highScore = SavedKeys::EndlessCarChaseHighScore.get();
    if (steeringWheel) steeringWheel->gameObject().setActive(false);
    StartGame();
}

void ECCGameController_Miami::StartGame() {
    if (playerObject && playerObject->trail) playerObject->trail->setActive(true);
    setActive(gameCanvas, true);
    if (readyGoEffect) instantiate(*readyGoEffect);
    gameStarted = true;
    // startDelay is read here at its full value; update() counts the same field down afterwards.
    if (scorePerSecond > 0) invokeRepeating(&ECCGameController_Miami::ScorePerSecond, startDelay, 1.f);
}

void ECCGameController_Miami::ChangeScore(int changeValue) {
    // A very long run stops at the top of the int range rather than wrapping negative.
    const long long next = static_cast<long long>(score) + changeValue;
    // The sum is made in 64 bits, because an int sum could overflow before the clamp saw it.
    score = static_cast<int>(std::clamp<long long>(next, INT32_MIN, INT32_MAX));
    if (scoreText) scoreText->text = "$" + std::to_string(score);
}

// Rounding up the excess finds how many whole areas to remove: 26 in size 10 is 21 past the edge,
// so 3 areas go and -4 is left. A value exactly on an edge stays there, and a size of 0 or less
// turns wrapping off, which also avoids the division by zero.
float ECCGameController_Miami::wrap(float value, float size) {
    if (size <= 0.f) return value;
    if (value > size * 0.5f) return value - size * std::ceil((value - size * 0.5f) / size);
    if (value < -size * 0.5f) return value + size * std::ceil((-size * 0.5f - value) / size);
    return value;
}

void ECCGameController_Miami::update() {
    if (!gameStarted) return;
    if (startDelay > 0.f) {
        startDelay -= Time::deltaTime();
        return;
    }
    if (isGameOver) {
        // Only the screen that shows the banked score takes these.
        if (!banked_) return;
        if (Input::getButtonDown(confirmButton))
            Restart();
        else if (Input::getButtonDown(pauseButton))
            MainMenu();
        return;
    }
    if (playerObject && !isPaused) {
        steer();
        playerObject->Rotate(playerDirection);
        if (wrapAroundGameArea) {
            Transform& car = playerObject->transform();
            Vec3 p = car.position();
            p.x = wrap(p.x, gameArea.x);
            p.z = wrap(p.z, gameArea.y);
            // Written only when wrapping moved the car, so an ordinary frame leaves the transform
            // untouched.
            if (p != car.position()) car.setPosition(p);
        }
        if (caught()) GameOver(gameOverDelay);
    }
    // Stands outside the block that needs an unpaused game, since the same button must also end
    // the pause.
    if (!isGameOver && Input::getButtonDown(pauseButton)) {
        if (isPaused)
            Unpause();
        else
            Pause(true);
    }
}

// Uses the first source that applies: a visible wheel, then directional mode, then the axis, then
// the pointer. Directional mode sets only the car's target point and leaves playerDirection as it
// was. The caller must have checked playerObject.
void ECCGameController_Miami::steer() {
    const RawInput& raw = Engine::current().input();
    const Touch* pointer = raw.touches().empty() ? nullptr : &raw.touches().front();
    if (steeringWheel && steeringWheel->gameObject().activeInHierarchy()) {
        if (pointer) {
            playerDirection = steeringWheel->value();
        } else {
            playerDirection = 0.f;
            // Letting go centres the wheel, so the next touch does not start from the old turn.
            steeringWheel->setValue(0.f);
        }
        if (Transform* wheel = steeringWheel->transform().find("Wheel"))
            wheel->setLocalEulerAngles({0.f, 0.f, kWheelTurn * playerDirection});
        return;
    }
    // Keys and pads first; a finger (or the mouse) held on either half of the screen steers
    // that way when they are idle.
    const float axis = Input::getAxis("Horizontal");
    if (directionalControls) {
        const Vec3 p = playerObject->transform().position();
        playerObject->targetPosition = Vec3(p.x + axis * kDirectionalReach, 2.f * p.y,
                                            p.z + Input::getAxis("Vertical") * kDirectionalReach);
        return;
    }
    // With no pointer an axis of 0 is taken too, which is what straightens the car when nothing is
    // pressed.
    if (axis != 0.f || !pointer) {
        playerDirection = axis;
        return;
    }
    // Only the half counts, not the distance from the middle: on a screen 1920 wide, x 961 is full
    // right and x 960 full left.
    playerDirection = pointer->position.x > Application::screenWidth() * 0.5f ? 1.f : -1.f;
}

// Measures between the objects' positions in three dimensions, height included, and skips the
// player's own car, whose distance of 0 would end the run at once.
bool ECCGameController_Miami::caught() const {
    const Vec3 p = playerObject->transform().position();
    for (ECCCar_Miami* car : findObjectsOfType<ECCCar_Miami>())
        if (car != playerObject.get() && Vector3::distance(car->transform().position(), p) < caughtDistance)
            return true;
    return false;
}

void ECCGameController_Miami::lateUpdate() {
    if (!playerObject) return;
    const Transform& car = playerObject->transform();
    if (cameraHolder) {
        cameraHolder->setPosition(car.position());
        if (cameraRotate > 0.f) {
            Vec3 e = cameraHolder->eulerAngles();
            e.y = Mathf::lerpAngle(e.y, car.eulerAngles().y, Time::deltaTime() * cameraRotate);
            cameraHolder->setEulerAngles(e);
        }
    }
    if (miniMap) miniMap->setPosition(car.position());
    if (groundObject) {
        groundObject->setPosition(car.position());
        // The ground travels with the car, so its texture has to shift for the car to seem to move
        // over it: at x 10 and speed -0.4 the offset is -4.
        if (auto* r = groundObject->gameObject().getComponent<MeshRenderer>(); r && r->material())
            r->material()->setTextureOffset("_MainTex", Vec2(car.position().x * groundTextureSpeed,
                                                             car.position().z * groundTextureSpeed));
    }
}

// With showMenu false the time stops but the canvases stay as they are.
void ECCGameController_Miami::Pause(bool showMenu) {
    isPaused = true;
    Time::setTimeScale(0.f);
    if (!showMenu) return;
    setActive(pauseCanvas, true);
    setActive(gameCanvas, false);
}

void ECCGameController_Miami::Unpause() {
    isPaused = false;
    setActive(pauseCanvas, false);
    Time::setTimeScale(1.f);
    setActive(gameCanvas, true);
}

void ECCGameController_Miami::Restart() {
    Time::setTimeScale(1.f);
    Brusk_Loading::open(loadingScreen.get(), SceneManager::active().name());
}

void ECCGameController_Miami::MainMenu() {
    Time::setTimeScale(1.f);
    Brusk_Loading::open(loadingScreen.get(), mainMenuLevelName);
}

void ECCGameController_Miami::GameOver(float delay) {
    // Guards the whole sequence, including its delay: a second call in that time would otherwise
    // add the score to the money twice.
    if (gameOverStarted_) return;
    gameOverStarted_ = true;
    startSequence(gameOver(delay));
}

Sequence ECCGameController_Miami::gameOver(float delay) {
    isGameOver = true;
    // Stopped before the wait, so the second or so until the end screen earns nothing more.
    cancelInvoke(&ECCGameController_Miami::ScorePerSecond);
    co_await waitSeconds(delay);
    setActive(pauseCanvas, false);
    setActive(gameCanvas, false);
    // Done outside the canvas test, so the money is paid even in a scene with no game-over screen.
    IntKey{moneyPlayerPrefs}.add(score);
    if (gameOverCanvas) {
        gameOverCanvas->setActive(true);
        if (Transform* t = gameOverCanvas->transform().find("Base/TextScore"))
            if (auto* text = t->gameObject().getComponent<Text>())
                text->text = "SCORE " + std::to_string(score);
        // Comes before the high score text is filled, so a new record shows at once; an equal
        // score writes nothing.
        if (score > highScore) {
            highScore = score;
            SavedKeys::EndlessCarChaseHighScore.set(highScore);
        }
        if (Transform* t = gameOverCanvas->transform().find("Base/TextHighScore"))
            if (auto* text = t->gameObject().getComponent<Text>())
                text->text = "HIGH SCORE " + std::to_string(highScore);
        if (soundSource && soundGameOver)
            if (auto* source = soundSource->getComponent<AudioSource>()) {
                source->pitch = 1.f;
                source->playOneShot(soundGameOver);
            }
    }
    cops.clear();
    // The player's car is an ECCCar_Miami too, so it is gathered and switched off with the rest.
    for (ECCCar_Miami* car : findObjectsOfType<ECCCar_Miami>()) cops.emplace_back(car);
    for (auto& car : cops)
        if (car) car->gameObject().setActive(false);
    // Set last, so confirm and pause cannot leave the scene before the score is saved and the
    // screen is filled.
    banked_ = true;
}
