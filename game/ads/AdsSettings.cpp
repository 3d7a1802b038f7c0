/*
 * Supplies the ad and probe settings: shipped() gives the built-in values and fromSettings() lays
 * the configured ones over them.
 */
#include "game/ads/AdsSettings.h"

#include "engine/core/Settings.h"

AdsSettings AdsSettings::shipped() {
    AdsSettings s;
    s.SdkKey = "bm-house-sdk-key";
    s.InterID = "bm-interstitial";
    s.RewardedID = "bm-rewarded";
    s.BannerID = "bm-banner";
    s.RectBannerID = "bm-mrec";
    s.AppOpenID = "bm-app-open";
    s.probeAddress = "http://example.com/";
    return s;
}

AdsSettings AdsSettings::fromSettings() {
    using bm::Settings;
    // Starting from the shipped values lets each read below pass the field's present value as its
    // own fallback.
    AdsSettings s = shipped();
    s.SdkKey = Settings::getString("ads.SdkKey", s.SdkKey);
    s.InterID = Settings::getString("ads.InterID", s.InterID);
    s.RewardedID = Settings::getString("ads.RewardedID", s.RewardedID);
    s.BannerID = Settings::getString("ads.BannerID", s.BannerID);
    s.RectBannerID = Settings::getString("ads.RectBannerID", s.RectBannerID);
    s.AppOpenID = Settings::getString("ads.AppOpenID", s.AppOpenID);
    s.TestDevices = Settings::getStringList("ads.TestDevices", s.TestDevices);
    s.probeAddress = Settings::getString("analytics.probeAddress", s.probeAddress);
    // shipped() leaves this field alone, so the fallback here is the 5.0 from the struct.
    s.probeTimeout = Settings::getNumber("analytics.probeTimeout", s.probeTimeout, 0.1, 60);
    return s;
}
