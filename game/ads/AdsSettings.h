#pragma once
// The ad units, SDK key, test devices and internet-probe address the game ships with, so that
// none of them is a literal in the ad code. A file "ads.json" in the user data folder (keys
// named like the fields) overrides any of them; a bad file or field is reported once and the
// shipped values are used.
#include <string>
#include <vector>

struct AdsSettings {
    static constexpr const char* kFileName = "ads.json";

    std::string SdkKey;
    std::string InterID;
    std::string RewardedID;
    std::string BannerID;
    std::string RectBannerID;
    std::string AppOpenID;
    std::vector<std::string> TestDevices;
    std::string probeAddress;    // http:// address the analytics component's internet probe asks
    double probeTimeout = 5.0;   // seconds

    static AdsSettings shipped();
    // The shipped values with the file's fields on top; a missing file gives shipped().
    static AdsSettings load(const std::string& path);
    static AdsSettings fromUserDataFolder();
};
