#include "content/world/OpenWorldUi.h"

#include "content/hero/RoundControl.h"
#include "content/ui/HudStatus.h"
#include "content/ui/RewardPanels.h"
#include "content/ui/UiKit.h"
#include "content/vehicles/DrivingIcons.h"
#include "content/world/HealthBar.h"
#include "content/world/HideWhenRead.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PauseHold.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/core/Ad_Loading.h"
#include "game/world/Korvath_MyGameManager.h"
#include "game/world/Objective_Games.h"
#include "game/world/TimeController.h"
#include "kits/touch/TouchJoystick.h"
#include "kits/touch/TouchLookArea.h"
#include "kits/vehicles/DrivingControls.h"

namespace content {

using namespace bm;
using ui::Place;
using GM = Korvath_MyGameManager;

namespace {

const Vec4 kDim{0.f, 0.f, 0.f, 0.55f};
const Vec4 kRed{0.85f, 0.15f, 0.12f, 1.f};

std::function<void()> call(Ref<GM> manager, void (GM::*action)()) {
    return [manager, action] {
        if (manager) (manager.get()->*action)();
    };
}

// A panel with a title and a row of buttons named after the manager's actions. Its box sits
// on the right half: the medium-rectangle ad that comes with the pause and failure panels
// takes the bottom left of the screen, and the buttons must stay where a finger reaches them.
GameObject& panel(GameObject& canvas, const std::string& name, const std::string& title, Ref<GM> manager,
                  std::initializer_list<std::pair<const char*, void (GM::*)()>> buttons) {
    GameObject& p = ui::fillImage(canvas, name, kDim).gameObject();
    const Vec2 right{1.f, 0.5f};
    const float centre = -330.f;  // the box's centre from the right edge
    // Everything is placed by its centre, so the title and the buttons sit in the middle of
    // the box.
    auto centred = [](GameObject& o) -> GameObject& {
        o.getComponent<RectTransform>()->pivot = Vec2(0.5f);
        return o;
    };
    centred(ui::image(p, "Frame", {right, {centre, 0.f}, {600.f, 380.f}}, ui::kPanel).gameObject());
    centred(ui::label(p, "Title", title, 54, {right, {centre, 110.f}, {560.f, 80.f}},
                      TextAnchor::MiddleCenter, ui::kAccent)
                .gameObject());
    const float width = 170.f, gap = 15.f;
    float x = centre - 0.5f * (static_cast<float>(buttons.size()) * (width + gap) - gap) + width * 0.5f;
    for (auto& [action, method] : buttons) {
        centred(ui::button(p, action, action, {right, {x, -90.f}, {width, 70.f}}, call(manager, method))
                    .gameObject());
        x += width + gap;
    }
    p.setActive(false);
    return p;
}

// A mission message that types itself out when shown.
GameObject& message(GameObject& canvas, const std::string& name, const std::string& text, Vec4 colour) {
    Text& t = ui::label(canvas, name, "", 44, {{0.5f, 0.72f}, {0.f, 0.f}, {900.f, 70.f}},
                        TextAnchor::MiddleCenter, colour);
    t.gameObject().addComponent<Objective_Games>().fullText = text;
    t.gameObject().setActive(false);
    return t.gameObject();
}

// `action`, then the typed message `message` closes itself.
std::function<void()> thenClose(std::function<void()> action, GameObject& message) {
    return
        [action = std::move(action), text = Ref<Objective_Games>(message.getComponent<Objective_Games>())] {
            action();
            if (text) text->wait();
        };
}

GameObject& hidden(GameObject& o) {
    o.setActive(false);
    return o;
}

void hudCanvas(Scene& scene, Ref<GM> manager, OpenWorldUi& out) {
    GameObject& canvas = ui::canvas(scene, "Main_Canvas", 0);
    out.hud = &canvas;
    // The countdown to the next rewarded-ad offer, beside the pause button: the banner ad
    // takes the top left.
    const Place countdownBox{{1.f, 1.f}, {-120.f, -10.f}, {170.f, 80.f}};
    GameObject& box = ui::image(canvas, "TimeBoxFrame", countdownBox, ui::kPanel).gameObject();
    box.getComponent<Image>()->raycastTarget = false;
    Image& clock = ui::image(box, "RewardClock", {{0.f, 0.5f}, {12.f, -6.f}, {34.f, 34.f}}, ui::kAccent);
    clock.sprite = hud::rewardClockIcon();
    clock.raycastTarget = false;
    ui::label(box, "TimeBoxCaption", "NEXT REWARD", 15, {{0.5f, 1.f}, {0.f, -5.f}, {170.f, 22.f}},
              TextAnchor::MiddleCenter, ui::kAccent);
    out.timebox = &ui::label(box, "timebox", "", 34, {{0.f, 0.f}, {52.f, 6.f}, {110.f, 48.f}});
    ui::button(canvas, "Paused", "II", {{1.f, 1.f}, {-20.f, -10.f}, {80.f, 80.f}},
               call(manager, &GM::Paused));
    // The hero's health: the slider shows the raw value, 100 when he is unhurt.
    out.health = &addHeroHealthSlider(canvas);
    hud::rowIcon(canvas, hud::Row::Police);
    ui::image(canvas, "PoliceFrame", hud::barPlace(hud::Row::Police), ui::kPanel);
    ui::Place policeFill = hud::barPlace(hud::Row::Police);
    policeFill.position += Vec2(3.f, -3.f);
    policeFill.size -= Vec2(6.f);
    Image& police = ui::image(canvas, "poilceBar", policeFill, {0.2f, 0.35f, 0.95f, 1.f});
    police.fillMethod = Image::FillMethod::Horizontal;
    police.setFillAmount(0.f);
    out.policeBar = &police;
    // The rewarded offers: each goes through the reward panel and a rewarded video.
    out.policeOff =
        &hidden(ui::button(canvas, "poilice_offbtn", "POLICE OFF (AD)",
                           hud::besideBar(hud::Row::Police, {170.f, 40.f}), rewardedOffer("Police_Off"), kRed)
                    .gameObject());
    // The leave-vehicle button drives the vehicle kit's "GetOut"; the kit shows it with the
    // other seated controls, a mission hides it while its car must not be left.
    GameObject& getOut =
        roundControl(canvas, "GetOutCarBtn", vehicles::controls::kGetOut, drivingIcon("GetOut"));
    out.getOutCar = &hidden(getOut);

    // The mission countdown; its ticking sound sits on `timer`.
    GameObject& bar =
        ui::image(canvas, "Timer_br", {{0.5f, 1.f}, {0.f, -150.f}, {240.f, 56.f}}, ui::kPanel).gameObject();
    auto& countdown = bar.addComponent<TimeController>();
    countdown.timeTM = &ui::label(bar, "timeTM", "", 34, {{0.5f, 0.5f}, {0.f, 0.f}, {240.f, 56.f}});
    GameObject& tick = ui::node(bar, "timer", {});
    auto& sound = tick.addComponent<AudioSource>();
    sound.loop = true;
    sound.setEnabled(false);
    countdown.timer = &tick;
    bar.setActive(false);
    out.timerBar = &bar;
    canvas.setActive(false);  // until play starts
}

void panels(Scene& scene, Ref<GM> manager, OpenWorldUi& out) {
    GameObject& canvas = ui::canvas(scene, "PanelsCanvas", 10);
    out.startMessage = &message(canvas, "Start_Mission_msg", "MISSION STARTED", ui::kWhite);
    out.startMessage->addComponent<HideWhenRead>();
    out.failedMessage = &message(canvas, "Failed_Mission_msg", "MISSION FAILED", kRed);
    out.completeMessage = &message(canvas, "Complete_Mission_msg", "MISSION COMPLETE", ui::kAccent);
    // A message's button closes the message as its panel opens: left up, it would lie over the
    // rest of play.
    ui::button(*out.failedMessage, "Timeup", "OK", {{0.5f, 0.f}, {0.f, -50.f}, {160.f, 56.f}},
               thenClose(call(manager, &GM::Timeup), *out.failedMessage));
    ui::button(*out.completeMessage, "Success", "CLAIM", {{0.5f, 0.f}, {0.f, -50.f}, {160.f, 56.f}},
               thenClose(call(manager, &GM::Success), *out.completeMessage));
    out.success = &panel(canvas, "successpanel", "WELL DONE", manager,
                         {{"Next", &GM::Next}, {"Next1", &GM::Next1}, {"Home", &GM::Home}});
    // A side mission's reward claimed, play goes on in the city: CONTINUE closes the panel.
    Ref<GameObject> success = out.success;
    ui::button(*out.success, "Mission", "CONTINUE", {{1.f, 0.5f}, {-330.f, 5.f}, {250.f, 64.f}},
               [success, manager] {
                   if (success) success->setActive(false);
                   if (manager) manager->Mission();
               });
    out.fail =
        &panel(canvas, "failpanel", "YOU DIED", manager, {{"Restart", &GM::Restart}, {"Home", &GM::Home}});
    out.paused = &panel(canvas, "pausedpanel", "PAUSED", manager,
                        {{"Resume", &GM::Resume}, {"Restart", &GM::Restart}, {"Home", &GM::Home}});
    out.mission =
        &panel(canvas, "missionpanel", "NEW MISSION", manager, {{"Startmission", &GM::Startmission}});
    out.timeUp =
        &panel(canvas, "timeuppanel", "TIME UP", manager, {{"Restart", &GM::Restart}, {"Home", &GM::Home}});
    out.bombOff = &panel(canvas, "bombOff_", "BOMB DEFUSED", manager, {{"bombpanoff", &GM::bombpanoff}});
    // A pickup leaves its reward type pending; the press takes it. Here, above the hero's
    // controls: on the HUD's canvas the look area, over the middle of the screen, took its taps.
    out.rewardGet =
        &hidden(ui::button(canvas, "RewardGet_btn", "GET IT (AD)", {{0.5f, 0.f}, {0.f, 200.f}, {260.f, 70.f}},
                           pendingRewardOffer(), ui::kAccent)
                    .gameObject());
    out.lockVehicleGet =
        &hidden(ui::button(canvas, "LockVehicleGet_btn", "UNLOCK (AD)",
                           {{0.5f, 0.f}, {0.f, 200.f}, {260.f, 70.f}}, pendingRewardOffer(), ui::kAccent)
                    .gameObject());
    // Behind these the game stands still until they close.
    for (const Ref<GameObject>& pausing : {out.success, out.fail, out.paused, out.timeUp})
        pausing->addComponent<PauseHold>();
    // Under the result message and its CLAIM, and narrow: a control it lay over could not be
    // pressed (the zip's button sits to its right).
    Text& warning =
        ui::label(canvas, "WarningMsg", "An ad follows", 34, {{0.5f, 0.57f}, {0.f, 0.f}, {420.f, 50.f}});
    warning.raycastTarget = false;
    out.warning = &hidden(warning.gameObject());
    // The rewarded-ad offer of every 90 s: 1000 cash for a video. It shows under the timers,
    // clear of the hero's buttons (a button it covered could not be pressed).
    GameObject& offer =
        ui::image(canvas, "loopReward", {{0.5f, 1.f}, {0.f, -230.f}, {340.f, 150.f}}, ui::kPanel)
            .gameObject();
    ui::label(offer, "Offer", "Watch an ad: +1000 cash", 26, {{0.5f, 0.5f}, {0.f, 45.f}, {320.f, 40.f}});
    out.adWarnTime = &ui::label(offer, "ad_warntime", "", 24, {{0.5f, 0.5f}, {0.f, 10.f}, {320.f, 30.f}});
    Ref<GameObject> offerRef = &offer;
    ui::button(
        offer, "loopRewardWatch", "WATCH", {{0.5f, 0.5f}, {-80.f, -40.f}, {140.f, 50.f}},
        [offerRef] {
            if (offerRef) offerRef->setActive(false);
            if (RewardedVideoAdz::Ins) RewardedVideoAdz::Ins->Reward_loading_simple();
        },
        ui::kAccent);
    ui::button(offer, "loopRewardClose", "NO THANKS", {{0.5f, 0.5f}, {80.f, -40.f}, {140.f, 50.f}},
               [offerRef] {
                   if (offerRef) offerRef->setActive(false);
               });
    offer.setActive(false);
    out.loopReward = &offer;

    GameObject& overlay = ui::canvas(scene, "AdLoadingCanvas", 20);
    GameObject& loading = ui::fillImage(overlay, "Ad_loading", {0.f, 0.f, 0.f, 0.8f}).gameObject();
    auto& ad = loading.addComponent<Ad_Loading>();
    ad.gamneplaypanel = true;
    // Over the middle of the panels' box (the medium rectangle ad takes the bottom left).
    ad.loadingSlider =
        &ui::image(loading, "loadingSlider", {{1.f, 0.5f}, {-80.f, -12.f}, {500.f, 24.f}}, ui::kAccent);
    ad.loadingSlider->fillMethod = Image::FillMethod::Horizontal;
    ad.loadingText =
        &ui::label(loading, "loadingText", "0%", 30, {{1.f, 0.5f}, {-180.f, 40.f}, {300.f, 50.f}});
    loading.setActive(false);
    out.adLoading = &loading;
}

}  // namespace

OpenWorldUi buildOpenWorldUi(Scene& scene, Ref<GM> manager) {
    OpenWorldUi out;
    hudCanvas(scene, manager, out);
    panels(scene, manager, out);
    return out;
}

}  // namespace content
