/*
 * Assembles the start-up scene: background services, a splash screen and two consent panels, all
 * steered by one AdsConsentFirstController. The interface holds no state of its own. Button clicks
 * and scene events go through a shared Ref to the controller, which in turn is given the splash
 * and both panels. So the controller must exist before any button is built, and its panel fields
 * must be filled before the scene's Start event reaches it.
 */
#include "content/scenes/ConsentScene.h"

#include "content/scenes/OpenWorldScene.h"
#include "content/ui/UiKit.h"
#include "content/wiring/SceneEvent.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "game/ads/Ads_Manager.h"
#include "game/core/AdsConsentFirstController.h"
#include "game/core/GameId.h"
#include "game/core/GameLinks.h"
#include "game/core/Loadin_Splash.h"

namespace content {

using namespace bm;
using ui::Place;

namespace {

const Vec4 kSplashBackground{0.05f, 0.05f, 0.09f, 1.f};

// One variant of the consent panel; `ticked` decides the box and the button that flips it.
GameObject& consentPanel(GameObject& canvas, const char* name, bool ticked,
                         Ref<AdsConsentFirstController> c) {
    // The returned object is the full-screen dimmer, the parent of the box and everything in it,
    // so switching it off hides the whole variant.
    GameObject& panel = ui::fillImage(canvas, name, Vec4(0.f, 0.f, 0.f, 0.75f)).gameObject();
    GameObject& box =
        ui::image(panel, "ConsentBox", {{0.5f, 0.5f}, {0.f, 0.f}, {760.f, 420.f}}, ui::kPanel).gameObject();
    ui::label(box, "ConsentTitle", "Your privacy", 34, {{0.5f, 1.f}, {0.f, -50.f}, {700.f, 50.f}});
    ui::label(box, "ConsentText",
              "Brusk Man is free because it shows ads. With your permission the ads can be chosen "
              "to suit you. You can change your mind at any time from the start screen.",
              20, {{0.5f, 0.5f}, {0.f, 40.f}, {680.f, 130.f}});
    // Turns a controller method into a click handler. The Ref is tested on every click, so a click
    // does nothing once the controller is gone.
    auto act = [c](void (AdsConsentFirstController::*m)()) {
        return [c, m] {
            if (c) (c.get()->*m)();
        };
    };
    // The button is named after what it does, not what it shows: the variant with "[x]" calls
    // On_Untickbutton, the one with "[ ]" calls On_tickbutton.
    ui::button(
        box, ticked ? "On_Untickbutton" : "On_tickbutton", ticked ? "[x]" : "[ ]",
        {{0.5f, 0.5f}, {-300.f, -50.f}, {56.f, 56.f}},
        act(ticked ? &AdsConsentFirstController::On_Untickbutton : &AdsConsentFirstController::On_tickbutton),
        ticked ? ui::kAccent : Vec4(0.3f, 0.3f, 0.35f, 1.f));
    ui::label(box, "TickText", "Show me ads that suit me", 22, {{0.5f, 0.5f}, {20.f, -50.f}, {520.f, 40.f}},
              TextAnchor::MiddleLeft);
    ui::button(box, "PrivacyOpen", "Privacy policy", {{0.5f, 0.f}, {-170.f, 60.f}, {260.f, 56.f}},
               act(&AdsConsentFirstController::PrivacyOpen), Vec4(0.25f, 0.25f, 0.3f, 1.f));
    ui::button(box, "Okbutton", "OK", {{0.5f, 0.f}, {170.f, 60.f}, {260.f, 56.f}},
               act(&AdsConsentFirstController::Okbutton));
    return panel;
}

}  // namespace

void buildConsentScene(Scene& scene) {
    // The open world's navigation mesh is built while the consent question and splash show.
    prebuildOpenWorldNavigation();
    // The one ad manager of the process starts here and is kept across every later load.
    scene.createGameObject("Ads_Manager").addComponent<Ads_Manager>();

    // The id comes from the "game.id" setting, with "bruskman" as the fallback.
    auto& boot = scene.createGameObject("GameId");
    boot.addComponent<GameId>().gameid = Settings::getString("game.id", "bruskman");

    auto& camera = scene.createGameObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>();

    auto& gate = scene.createGameObject("AdsConsentFirstController");
    auto& controller = gate.addComponent<AdsConsentFirstController>();
    controller.PrivacyLink = GameLinks::privacyPolicy();
    // Taken before any interface is built, because every handler below captures a copy of it.
    Ref<AdsConsentFirstController> c = &controller;

    GameObject& canvas = ui::canvas(scene, "ConsentCanvas");
    GameObject& splash = ui::fillImage(canvas, "UserSplash", kSplashBackground).gameObject();
    splash.addComponent<Loadin_Splash>();
    ui::label(splash, "Title", "BRUSK MAN", 96, {{0.5f, 0.5f}, {0.f, 60.f}, {1000.f, 120.f}},
              TextAnchor::MiddleCenter, ui::kAccent);
    ui::label(splash, "Loading", "Loading...", 28, {{0.5f, 0.f}, {0.f, 80.f}, {600.f, 40.f}});
    // This button and the withdraw button are children of the splash, so they can be used only
    // while the splash is showing.
    ui::button(
        splash, "MoreApps", "More games", {{1.f, 0.f}, {-140.f, 40.f}, {220.f, 48.f}},
        [c] {
            if (c) c->MoreApps();
        },
        Vec4(0.25f, 0.25f, 0.3f, 1.f));
    ui::button(
        splash, "On_withdraw", "Withdraw ad consent", {{0.f, 0.f}, {170.f, 40.f}, {280.f, 48.f}},
        [c] {
            if (c) c->On_withdraw();
        },
        Vec4(0.25f, 0.25f, 0.3f, 1.f));

    // Mind the pairing: the untick panel is the variant with the empty box (ticked is false), the
    // tick panel the one with "[x]".
    GameObject& untick = consentPanel(canvas, "consentad_untickpanel", false, c);
    GameObject& tick = consentPanel(canvas, "consenttad_tickpanel", true, c);
    // Both variants start hidden, and are switched off before the Enable hooks below are attached,
    // so building them does not count as a panel appearing.
    untick.setActive(false);
    tick.setActive(false);
    controller.UserSplash = &splash;
    controller.consentad_untickpanel = &untick;
    controller.consenttad_tickpanel = &tick;

    // How this scene drives the gate: the consent picture "loads" as the scene starts; a
    // consent panel appearing hides the splash (stopping its wait) until OK shows it again.
    onSceneEvent(gate, SceneEvent::When::Start, [c] {
        if (c) c->loadConsent1_Image();
    });
    // Each variant gets its own hook, so showing the other one after a flip calls Consent1Load
    // again; that method has to stand repeated calls.
    for (GameObject* panel : {&untick, &tick})
        onSceneEvent(*panel, SceneEvent::When::Enable, [c] {
            if (c) c->Consent1Load();
        });
}

}  // namespace content
