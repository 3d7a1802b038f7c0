/*
 * Builds the daily reward's ladder and one popup per step, and hands DailyReward the objects it
 * works with. A ladder button calls GetReward; the popup's buttons both call Panel_False, and the
 * doubling one then asks for a rewarded video. The panel and popups start inactive and the ladder
 * buttons can't be pressed; nothing here switches them on. Buttons and popups are appended in day
 * order, so a list index equals the day as long as the lists start empty.
 */
#include "content/frontend/MenuIcons.h"
#include "content/frontend/MenuScreens.h"
#include "content/frontend/MenuUi.h"
#include "engine/core/Str.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/frontend/DailyReward.h"
#include "kits/uiextras/ScalePulse.h"

namespace content::menu {

using namespace bm;

namespace {

// A step of the ladder. Its children in the order the daily reward reads them: 0 the reached
// mark, 1 the step's name, 2 the amount, 3 the coin, 4 the claim highlight.
Button& step(GameObject& parent, int day, Ref<DailyReward> reward) {
    const std::string name = str("rewardButton", day);
    // Steps stand 150 apart from x -450: day 0 is at -450, day 3 at 0.
    Button& b = button(
        parent, name, Words{}, {{0.5f, 0.5f}, {-450.f + 150.f * day, 10.f}, {136.f, 170.f}},
        [reward] {
            if (reward) reward->GetReward();
        },
        kQuiet);
    GameObject& o = b.gameObject();
    GameObject& reached = panel(o, name + "Reached", {{1.f, 1.f}, {6.f, 6.f}, {30.f, 30.f}}, kGo);
    icon(reached, name + "Check", icons::check(), {{0.5f, 0.5f}, {0.f, 0.f}, {22.f, 22.f}});
    reached.setActive(false);
    // `day` counts from 0 but the player's days from 1, so step 0 reads DAY 1.
    Text& title = say(o, str("Day", day + 1), {str("DAY ", day + 1), str("DÍA ", day + 1)}, 24,
                      {{0.5f, 1.f}, {0.f, -26.f}, {120.f, 34.f}});
    Text& amount = ui::label(o, name + "Amount", std::to_string(DailyReward::cashFor(day)), 28,
                             {{0.5f, 0.5f}, {0.f, -28.f}, {120.f, 40.f}}, TextAnchor::MiddleCenter, kGold);
    Image& coin = icon(o, name + "Coin", icons::coin(), {{0.5f, 0.5f}, {0.f, 22.f}, {54.f, 54.f}});
    GameObject& claim = panel(o, name + "Claim", {{0.5f, 0.f}, {0.f, 20.f}, {120.f, 30.f}}, ui::kAccent);
    say(claim, name + "ClaimText", {"CLAIM", "RECOGER"}, 20, {{0.5f, 0.5f}, {0.f, 0.f}, {116.f, 28.f}});
    claim.setActive(false);
    // The reader goes by child index, so the order is set outright instead of relying on the order
    // of creation. Going upwards matters: each child is placed behind those already set, and
    // anything else under the button ends up after index 4.
    reached.transform().setSiblingIndex(0);
    title.transform().setSiblingIndex(1);
    amount.transform().setSiblingIndex(2);
    coin.transform().setSiblingIndex(3);
    claim.transform().setSiblingIndex(4);
    auto& pulse = o.addComponent<uiextras::ScalePulse>();
    // The pulse is attached but off, and the step can't be pressed, until the step's state is
    // known.
    pulse.setEnabled(false);
    b.interactable = false;
    return b;
}

}  // namespace

DailyRewardPanel buildDailyRewardPanel(GameObject& canvas, DailyReward& reward) {
    DailyRewardPanel out;
    // The click handlers capture this Ref rather than the parameter, so each click can test
    // whether the reward is still there.
    Ref<DailyReward> ref = &reward;
    GameObject* overlay = nullptr;
    GameObject& box = modal(canvas, "DailyRewardPanel", {1120.f, 460.f}, &overlay);
    say(box, "DailyRewardTitle", {"DAILY REWARD", "RECOMPENSA DIARIA"}, 44,
        {{0.5f, 1.f}, {0.f, -50.f}, {900.f, 60.f}}, TextAnchor::MiddleCenter, ui::kAccent);
    for (int day = 0; day < DailyReward::kSteps; ++day)
        reward.rewardButton.emplace_back(&step(box, day, ref));
    // Left empty here; DailyReward gets the pointer and so the text line to fill.
    reward.displayText = &ui::label(box, "displayText", "", 28, {{0.5f, 0.f}, {0.f, 60.f}, {800.f, 44.f}});
    button(
        box, "Panel_False", Words{}, {{1.f, 1.f}, {-40.f, -40.f}, {56.f, 56.f}},
        [ref] {
            if (ref) ref->Panel_False();
        },
        kStop, icons::power());
    // The overlay is hidden and handed over, not the box: the contents are built in the box, while
    // the overlay is what opens and closes the whole modal.
    overlay->setActive(false);
    reward.DailyRewardPanel = overlay;
    out.panel = overlay;

    // The popup of each step, over the panel.
    for (int day = 0; day < DailyReward::kSteps; ++day) {
        GameObject* popup = nullptr;
        GameObject& popupBox = modal(canvas, str("RewardPrefabs", day), {560.f, 320.f}, &popup);
        say(popupBox, str("RewardPopupTitle", day),
            {str("DAY ", day + 1, " REWARD"), str("RECOMPENSA DEL DÍA ", day + 1)}, 34,
            {{0.5f, 1.f}, {0.f, -60.f}, {520.f, 50.f}}, TextAnchor::MiddleCenter, kGold);
        icon(popupBox, str("RewardPopupCoin", day), icons::coin(),
             {{0.5f, 0.5f}, {-90.f, 10.f}, {80.f, 80.f}});
        // The amount comes from cashFor, as on the ladder, so the two can't disagree.
        ui::label(popupBox, str("RewardPopupAmount", day), "+" + std::to_string(DailyReward::cashFor(day)),
                  52, {{0.5f, 0.5f}, {50.f, 10.f}, {240.f, 80.f}}, TextAnchor::MiddleLeft, kGold);
        button(
            popupBox, str("RewardCollect", day), {"COLLECT", "RECOGER"},
            {{0.5f, 0.f}, {-130.f, 55.f}, {240.f, 66.f}},
            [ref] {
                if (ref) ref->Panel_False();
            },
            kGo);
        // Or twice as much again for a rewarded video.
        button(
            popupBox, str("DailyDouble", day), {"DOUBLE (AD)", "DOBLE (VÍDEO)"},
            {{0.5f, 0.f}, {130.f, 55.f}, {240.f, 66.f}},
            [ref] {
                // Panel_False runs first and does not depend on the ads: without a
                // RewardedVideoAdz the click still does what COLLECT does.
                if (ref) ref->Panel_False();
                if (RewardedVideoAdz::Ins) RewardedVideoAdz::Ins->Buttons_EconomyDaily("DailyDouble");
            },
            ui::kAccent, icons::play());
        popup->setActive(false);
        reward.RewardPrefabs.emplace_back(popup);
    }
    return out;
}

}  // namespace content::menu
