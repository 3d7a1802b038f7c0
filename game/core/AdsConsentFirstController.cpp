/*
 * Walks the player through the consent step by switching three panels and saving the answer. The
 * tick and untick actions swap two panels, so the panel that is active is itself the pending
 * answer, and Okbutton() reads it back from there. Each answer passes through recordConsent(),
 * which writes the saved key and then informs the ad manager if there is one. Two timed sequences,
 * started by their own actions, delay the consent panel and the move to the next scene.
 */
#include "game/core/AdsConsentFirstController.h"

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "game/ads/Ads_Manager.h"
#include "game/core/GameLinks.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneNames.h"

using namespace bm;

namespace {

// Records the answer and tells the ad SDK, which started with the answer saved before.
void recordConsent(bool agreed) {
    SavedKeys::ConsentAd.set(agreed ? 1 : 0);
    if (Ads_Manager::instance) Ads_Manager::instance->SetConsent(agreed);
}

}  // namespace

// An empty reference is skipped, so a scene that leaves a panel unbound still runs the other
// steps.
void AdsConsentFirstController::setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void AdsConsentFirstController::start() {
    mediation = findObjectOfType<Ads_Manager>();
    SavedKeys::Flag.set(0);  // the main menu asks for the language again after every start-up
    setActive(consentad_untickpanel, false);
    setActive(UserSplash, true);
    // The waits run on scaled time, so a scale of 0 left by a paused game would hold them up.
    Time::setTimeScale(1.f);
}

void AdsConsentFirstController::Consent1Load() {
    setActive(UserSplash, false);
}

void AdsConsentFirstController::loadConsent1_Image() {
    startSequence(consentImageSequence());
}

Sequence AdsConsentFirstController::consentImageSequence() {
    co_await waitSeconds(0.1);
    // 0 stands for no answer yet and also for a refusal, so a player who declined sees the panel
    // again; a saved 1 skips it.
    if (SavedKeys::ConsentAd.get() == 0) setActive(consentad_untickpanel, true);
}

void AdsConsentFirstController::On_tickbutton() {
    setActive(consenttad_tickpanel, true);
    setActive(consentad_untickpanel, false);
}

void AdsConsentFirstController::On_Untickbutton() {
    setActive(consenttad_tickpanel, false);
    setActive(consentad_untickpanel, true);
}

void AdsConsentFirstController::Okbutton() {
    // Record what the player answered: the ticked panel is a yes, the unticked one a no.
    const bool ticked = consenttad_tickpanel && consenttad_tickpanel->activeSelf();
    // The panels change only after the tick has been read, because a hidden ticked panel would
    // read as a no.
    setActive(UserSplash, true);
    setActive(consentad_untickpanel, false);
    setActive(consenttad_tickpanel, false);
    recordConsent(ticked);
}

void AdsConsentFirstController::On_consentokMainbutton() {
    recordConsent(true);
}

void AdsConsentFirstController::On_withdraw() {
    recordConsent(false);
}

void AdsConsentFirstController::PrivacyOpen() {
    Application::openURL(PrivacyLink);
}

void AdsConsentFirstController::MoreApps() {
    if (Application::internetReachable()) Application::openURL(GameLinks::makerGames());
}

void AdsConsentFirstController::Rare_US() {
    if (Application::internetReachable()) Application::openURL(GameLinks::otherGame());
}

void AdsConsentFirstController::WaitForMainMenu() {
    startSequence(waitForMainMenuSequence());
}

Sequence AdsConsentFirstController::waitForMainMenuSequence() {
    co_await waitSeconds(1);
    if (mediation) mediation->HideRectBanner();
    SceneManager::load(SceneNames::AfterConsent);
}
