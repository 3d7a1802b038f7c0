/*
 * Forwards a control's request for an interstitial to Ads_Manager.
 */
#include "game/ads/Inter.h"

#include "game/ads/Ads_Manager.h"

void Inter::awake() {
    md = bm::findObjectOfType<Ads_Manager>();
}

void Inter::Show() {
    if (md) md->showInterstitial();
}
