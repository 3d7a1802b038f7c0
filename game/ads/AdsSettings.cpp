#include "game/ads/AdsSettings.h"

#include "engine/prefs/PrefsPath.h"
#include "kits/sdk/SettingsFile.h"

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

AdsSettings AdsSettings::load(const std::string& path) {
    AdsSettings s = shipped();
    bm::sdk::SettingsReader r(bm::sdk::readSettingsFile(path), path);
    r.read("SdkKey", s.SdkKey);
    r.read("InterID", s.InterID);
    r.read("RewardedID", s.RewardedID);
    r.read("BannerID", s.BannerID);
    r.read("RectBannerID", s.RectBannerID);
    r.read("AppOpenID", s.AppOpenID);
    r.read("TestDevices", s.TestDevices);
    r.read("probeAddress", s.probeAddress);
    r.read("probeTimeout", s.probeTimeout, 0.1, 60);
    return s;
}

AdsSettings AdsSettings::fromUserDataFolder() { return load(bm::userDataFolder() + "/" + kFileName); }
