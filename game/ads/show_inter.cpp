/*
 * Turns each enabling of the component into one interstitial request.
 */
#include "game/ads/show_inter.h"

#include "game/ads/Ads_Manager.h"

void show_inter::onEnable() {
    if (Ads_Manager::instance) Ads_Manager::instance->showInterstitial();
}
