/*
 * Turns the ad enums into fixed strings and sorts formats into fullscreen and in-page ones, with
 * no state of its own.
 */
#include "kits/ads/AdMediation.h"

namespace bm::ads {

const char* positionName(AdViewPosition position) {
    switch (position) {
        case AdViewPosition::TopLeft:
            return "TopLeft";
        case AdViewPosition::TopCenter:
            return "TopCenter";
        case AdViewPosition::TopRight:
            return "TopRight";
        case AdViewPosition::CenterLeft:
            return "CenterLeft";
        case AdViewPosition::Centered:
            return "Centered";
        case AdViewPosition::CenterRight:
            return "CenterRight";
        case AdViewPosition::BottomLeft:
            return "BottomLeft";
        case AdViewPosition::BottomCenter:
            return "BottomCenter";
        case AdViewPosition::BottomRight:
            return "BottomRight";
    }
    // Reached only by a value outside the enum, such as a bad cast. The switch has no default, so
    // a compiler can warn when a new position lacks a case.
    return "TopLeft";
}

const char* formatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APP_OPEN";
    }
    // Same fallback as in positionName: an unlisted value reads as a banner.
    return "BANNER";
}

// A new format counts as not fullscreen until it is added here.
bool isFullscreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

}  // namespace bm::ads
