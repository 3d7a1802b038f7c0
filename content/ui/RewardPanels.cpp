/*
 * Builds the panels around rewarded videos and makes the button callbacks that start them.
 * buildRewardPanels puts a RewardedVideoAdz on a canvas of its own and hands it the loading panel
 * and the notices, all built hidden. The callbacks hold no pointer to that component; they look up
 * its shared instance at each press, so a button can be built before the panels are. Without an
 * instance, a press only logs a warning.
 */
#include "content/ui/RewardPanels.h"

#include <vector>

#include "content/ui/UiKit.h"
#include "engine/core/Log.h"
#include "engine/core/PauseHold.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/core/Reward_Ad_Loading.h"
#include "game/frontend/MenuText.h"

namespace content {

using namespace bm;
using ui::Place;

namespace {

const Vec4 kShade{0.f, 0.f, 0.f, 0.8f};

// A label in the player's language (English, Spanish).
Text& say(GameObject& parent, const std::string& name, std::vector<std::string> words, int size,
          const Place& place, Vec4 colour = ui::kWhite) {
    // The first word is copied into the label before the list is moved into MenuText below; the
    // other way round, front() would read an emptied list.
    Text& t = ui::label(parent, name, words.front(), size, place, TextAnchor::MiddleCenter, colour);
    t.raycastTarget = false;
    t.gameObject().addComponent<MenuText>().texts = std::move(words);
    return t;
}

// A box over a shade that takes every tap, with a title, a line and an OK that closes it.
GameObject& notice(GameObject& canvas, const std::string& name, std::vector<std::string> title,
                   std::vector<std::string> line, Vec4 titleColour) {
    GameObject& shade = ui::fillImage(canvas, name, kShade).gameObject();
    ui::image(shade, name + "Box", {{0.5f, 0.5f}, {0.f, 0.f}, {640.f, 300.f}}, ui::kPanel);
    say(shade, name + "Title", std::move(title), 44, {{0.5f, 0.5f}, {0.f, 85.f}, {600.f, 60.f}}, titleColour);
    say(shade, name + "Text", std::move(line), 26, {{0.5f, 0.5f}, {0.f, 15.f}, {600.f, 70.f}});
    // The button keeps a Ref and tests it when pressed, rather than relying on a plain reference
    // to the panel.
    Ref<GameObject> self = &shade;
    ui::button(
        shade, name + "Ok", "OK", {{0.5f, 0.5f}, {0.f, -85.f}, {200.f, 66.f}},
        [self] {
            if (self) self->setActive(false);
        },
        ui::kAccent);
    shade.setActive(false);
    return shade;
}

// The bar is two images on the same rectangle: a faint track, then a coloured fill that starts at
// zero. Reward_Ad_Loading gets the fill and the percentage label, and the panel stays hidden until
// it is activated.
GameObject& loadingPanel(GameObject& canvas, const std::string& name) {
    GameObject& shade = ui::fillImage(canvas, name, kShade).gameObject();
    say(shade, "RewardLoadingTitle", {"LOADING YOUR REWARD", "CARGANDO TU PREMIO"}, 40,
        {{0.5f, 0.5f}, {0.f, 110.f}, {900.f, 60.f}}, ui::kAccent);
    say(shade, "RewardLoadingHint",
        {"Watch the video to the end to get it.", "Mira el vídeo hasta el final."}, 24,
        {{0.5f, 0.5f}, {0.f, 60.f}, {900.f, 40.f}});
    ui::image(shade, "RewardLoadingTrack", {{0.5f, 0.5f}, {0.f, 0.f}, {600.f, 24.f}},
              Vec4(1.f, 1.f, 1.f, 0.15f))
        .raycastTarget = false;
    auto& loading = shade.addComponent<Reward_Ad_Loading>();
    Image& bar = ui::image(shade, "loadingSlider", {{0.5f, 0.5f}, {0.f, 0.f}, {600.f, 24.f}}, ui::kAccent);
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.setFillAmount(0.f);
    bar.raycastTarget = false;
    loading.loadingSlider = &bar;
    loading.loadingText =
        &ui::label(shade, "loadingText", "0%", 30, {{0.5f, 0.5f}, {0.f, -45.f}, {300.f, 50.f}});
    shade.setActive(false);
    return shade;
}

// Returns null after the warning when the scene has no offers, so callers must test the result.
RewardedVideoAdz* offersHere(const std::string& type) {
    if (!RewardedVideoAdz::Ins) Log::warning("No rewarded offers in this scene: \"" + type + "\" is skipped");
    return RewardedVideoAdz::Ins;
}

}  // namespace

std::function<void()> rewardedOffer(std::string type) {
    return [type = std::move(type)] {
        if (RewardedVideoAdz* offers = offersHere(type)) offers->Buttons_Economy(type);
    };
}

// Reads rewardType at the press, not when the callback is made, so it asks for whichever reward is
// set by then. The text passed to offersHere is only for the warning.
std::function<void()> pendingRewardOffer() {
    return [] {
        if (RewardedVideoAdz* offers = offersHere("the pending reward"))
            offers->Buttons_Economy(offers->rewardType);
    };
}

RewardedVideoAdz& buildRewardPanels(Scene& scene, const RewardPanelsDef& def) {
    GameObject& canvas = ui::canvas(scene, "RewardCanvas", def.sortOrder);
    auto& flows = canvas.addComponent<RewardedVideoAdz>();
    flows.LoadingPanel = &loadingPanel(canvas, "Reward_Ad_Loading");
    // One loading panel serves all three fields, so a change made through one shows in the others.
    flows.carlaodreward = flows.LoadingPanel;
    flows.Rewardcount = flows.LoadingPanel;
    if (def.daily) {
        flows.loading_Daily = &loadingPanel(canvas, "loading_Daily");
        // The flag is what sets this panel apart from the ordinary one; both come from the same
        // builder.
        flows.loading_Daily->getComponent<Reward_Ad_Loading>()->daily = true;
    }
    flows.noRewardPanel = &notice(canvas, "NoRewardPanel", {"NO REWARD", "SIN PREMIO"},
                                  {"No video could be played. Try again in a moment.",
                                   "No se pudo ver ningún vídeo. Inténtalo de nuevo en un momento."},
                                  Vec4(0.95f, 0.35f, 0.25f, 1.f));
    flows.congrats_panel =
        &notice(canvas, "congrats_panel", {"CONGRATULATIONS!", "¡ENHORABUENA!"},
                {"+1000 cash for watching the video.", "+1000 de dinero por ver el vídeo."}, ui::kAccent);
    // Only gameplay scenes get the pause holders. videoPause is an empty object with nothing to
    // draw, there just to carry one.
    if (def.gameplay) {
        GameObject& videoPause = ui::node(canvas, "RewardVideoPause", {});
        videoPause.setActive(false);
        flows.videoPause = &videoPause;
        // The shared loading panel is listed once; adding carlaodreward or Rewardcount would put a
        // second PauseHold on the same object. All four objects are already inactive when they
        // receive theirs.
        for (const Ref<GameObject>& panel :
             {flows.LoadingPanel, flows.noRewardPanel, flows.congrats_panel, flows.videoPause})
            panel->addComponent<PauseHold>();
    }
    return flows;
}

}  // namespace content
