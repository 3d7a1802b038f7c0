#include "content/scenes/ConsentScene.h"

#include "content/wiring/SceneEvent.h"
#include "engine/core/Settings.h"
#include "game/core/AdsConsentFirstController.h"
#include "game/core/GameId.h"
#include "game/core/GameLinks.h"
#include "game/core/Loadin_Splash.h"

namespace content {

using namespace bm;

void buildConsentScene(Scene& scene) {
    auto& boot = scene.createGameObject("GameId");
    boot.addComponent<GameId>().gameid = Settings::getString("game.id", "bruskman");

    auto& gate = scene.createGameObject("AdsConsentFirstController");
    auto& controller = gate.addComponent<AdsConsentFirstController>();
    controller.PrivacyLink = GameLinks::privacyPolicy();

    auto& splash = scene.createGameObject("UserSplash");
    splash.addComponent<Loadin_Splash>();
    auto& untick = scene.createGameObject("consentad_untickpanel");
    untick.setActive(false);
    auto& tick = scene.createGameObject("consenttad_tickpanel");
    tick.setActive(false);
    controller.UserSplash = &splash;
    controller.consentad_untickpanel = &untick;
    controller.consenttad_tickpanel = &tick;

    // How this scene drives the gate: the consent picture "loads" as the scene starts; a
    // consent panel appearing hides the splash (stopping its wait) until OK shows it again.
    Ref<AdsConsentFirstController> c = &controller;
    onSceneEvent(gate, SceneEvent::When::Start, [c] {
        if (c) c->loadConsent1_Image();
    });
    for (GameObject* panel : {&untick, &tick})
        onSceneEvent(*panel, SceneEvent::When::Enable, [c] {
            if (c) c->Consent1Load();
        });
}

}  // namespace content
