#pragma once
// The ad units, SDK key, test devices and internet-probe address of the ads and analytics
// components, so that none of them is a literal in their code. They are settings with the
// shipped values below: "ads.SdkKey", "ads.InterID", "ads.RewardedID", "ads.BannerID",
// "ads.RectBannerID", "ads.AppOpenID", "ads.TestDevices" (a list), "analytics.probeAddress"
// (an http:// address) and "analytics.probeTimeout" (seconds) in settings.json override them.
#include <string>
#include <vector>

struct AdsSettings {
    std::string SdkKey;
    std::string InterID;
    std::string RewardedID;
    std::string BannerID;
    std::string RectBannerID;
    std::string AppOpenID;
    std::vector<std::string> TestDevices;
    std::string probeAddress;
    double probeTimeout = 5.0;

    static AdsSettings shipped();
    // shipped() with the settings' values on top.
    static AdsSettings fromSettings();
};
