#pragma once
// The first scene's consent step: shows the splash, asks once for consent to personalised
// advertising, records the answer, offers the privacy and store links, and leads on to the
// scene at build position 1. The scene binds its buttons and events to these actions.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Ads_Manager;

class AdsConsentFirstController : public bm::Behaviour {
public:
    bm::Ref<bm::GameObject> consentad_untickpanel;  // the consent panel, box not ticked
    bm::Ref<bm::GameObject> consenttad_tickpanel;   // the consent panel, box ticked
    bm::Ref<bm::GameObject> UserSplash;             // the splash panel (carries Loadin_Splash)
    std::string PrivacyLink;
    bm::Ref<Ads_Manager> mediation;  // found when starting; may be absent

    void start() override;

    void Consent1Load();
    void loadConsent1_Image();  // starts its timed sequence
    void On_tickbutton();
    void On_Untickbutton();
    void Okbutton();
    void On_consentokMainbutton();
    void On_withdraw();
    void PrivacyOpen();
    void MoreApps();
    void Rare_US();
    void WaitForMainMenu();  // starts its timed sequence

private:
    bm::Sequence consentImageSequence();
    bm::Sequence waitForMainMenuSequence();
    static void setActive(const bm::Ref<bm::GameObject>& object, bool active);
};
