/*
 * Takes the chase's rewarded offer and then goes one of two ways, told apart by a flag that the
 * lambdas of both steps share. Either the video is left running until it has paid and is then
 * closed, or the no-reward panel is dismissed. In the second case the following step ends the
 * chase itself, so the leg waits for the same end state on both ways.
 */
#include "content/demo/DemoRewardLeg.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/vehicles/police_Activated.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"
#include "kits/ads/HouseAdsScreen.h"
#include "kits/ads/HouseAdsSdk.h"

namespace content {

using namespace bm;

namespace {

bool shown(const Ref<GameObject>& o) {
    return o && o->activeInHierarchy();
}

bool chaseOver() {
    // A missing manager counts as not over, so a step waiting on this cannot finish without one.
    // The cars in SpawnCar must be gone too, unless there is no police_Activated at all.
    const GameManager* gm = liveGameManager();
    const police_Activated* police = police_Activated::ins;
    return gm && !gm->chaseActive && (!police || police->SpawnCar.empty());
}

}  // namespace

bool rewardedVideoToWatch() {
    // Another kind of mediation fails the cast and gives false. So does an ad that has already
    // paid, which is what lets the step below close it.
    auto house = std::dynamic_pointer_cast<ads::HouseAdsSdk>(ads::AdMediation::current());
    if (!house) return false;
    const auto ad = house->fullscreen();
    return ad && ad->format == ads::AdFormat::Rewarded && !ad->rewardEarned;
}

std::vector<AttractDemo::Step> rewardLeg() {
    // Shared because the lambdas outlive this call and must all see the same flag.
    auto noVideo = std::make_shared<bool>(false);
    return {
        {"rewarded video", 30,
         [noVideo](RawInput& in) {
             *noVideo = false;
             in.namedAxis("Mouse X", 0.f);
             in.queueTap("poilice_offbtn");
         },
         [noVideo](RawInput& in, double) {
             RewardedVideoAdz* offers = RewardedVideoAdz::Ins;
             if (offers && shown(offers->noRewardPanel)) {
                 *noVideo = true;
                 in.queueTap("NoRewardPanelOk");
             } else if (GameObject::find("HouseAdFullscreen") && !rewardedVideoToWatch()) {
                 in.queueTap(ads::HouseAdsScreen::kCloseButtonName);  // watched: close it
             }
         },
         [noVideo] {
             // With the flag set the chase may still be on: the closed panel is enough here, and
             // the next step deals with the police.
             if (*noVideo)
                 return !shown(RewardedVideoAdz::Ins ? RewardedVideoAdz::Ins->noRewardPanel : nullptr);
             return chaseOver() && !GameObject::find("HouseAdFullscreen");
         },
         // The picture shows the reward panel filling (or, offline, what there is instead).
         [] {
             const RewardedVideoAdz* offers = RewardedVideoAdz::Ins;
             return offers && (shown(offers->LoadingPanel) || shown(offers->noRewardPanel));
         }},
        {"", 3,
         [noVideo](RawInput&) {
             if (!*noVideo || chaseOver()) return;
             Log::info("attract demo: no rewarded video to watch; the police are called off by hand");
             if (GameManager* gm = liveGameManager()) gm->Chase_Off();
         },
         nullptr, chaseOver},
    };
}

}  // namespace content
