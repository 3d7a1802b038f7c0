/*
 * Builds the mission scene's two panels on one canvas and returns references to the parts that are
 * filled in later. Both panels start hidden, and the headline, briefing and cash labels start
 * empty. The buttons reach the manager through callbacks that hold a Ref to it.
 */
#include "content/missions/MissionSceneUi.h"

#include "content/ui/UiKit.h"
#include "engine/core/PauseHold.h"
#include "game/world/Korvath_MyGameManager_Mission.h"

namespace content {

using namespace bm;
using GM = Korvath_MyGameManager_Mission;

namespace {

// The Ref is tested at the time of the click, so a button pressed after the manager is gone does
// nothing.
std::function<void()> call(Ref<GM> manager, void (GM::*action)()) {
    return [manager, action] {
        if (manager) (manager.get()->*action)();
    };
}

// A dimmed screen with a framed box; the box sits right of centre, clear of the banner ads.
GameObject& box(GameObject& canvas, const std::string& name, Vec2 size) {
    GameObject& screen = ui::fillImage(canvas, name, {0.f, 0.f, 0.f, 0.55f}).gameObject();
    ui::image(screen, "Frame", {{0.5f, 0.5f}, {120.f, 0.f}, size}, ui::kPanel);
    // Hiding the dimmed screen hides the frame and whatever is later added to it.
    screen.setActive(false);
    return screen;
}

}  // namespace

MissionSceneUi buildMissionSceneUi(Scene& scene, Ref<GM> manager) {
    MissionSceneUi out;
    // Above the missions' own screens (their intros and banners), below the ad overlay.
    GameObject& canvas = ui::canvas(scene, "MissionCanvas", 16);

    GameObject& mission = box(canvas, "missionpanel", {760.f, 400.f});
    // The x of 120 matches the frame's offset in box(); move one and the other must follow.
    out.headline = &ui::label(mission, "missionhead", "", 44, {{0.5f, 0.5f}, {120.f, 130.f}, {720.f, 64.f}},
                              TextAnchor::MiddleCenter, ui::kAccent);
    out.briefing =
        &ui::label(mission, "missionbottom", "", 28, {{0.5f, 0.5f}, {120.f, 20.f}, {700.f, 140.f}});
    ui::button(mission, "Startmission", "START", {{0.5f, 0.5f}, {120.f, -130.f}, {240.f, 72.f}},
               call(manager, &GM::Startmission));
    out.missionPanel = &mission;

    GameObject& victory = box(canvas, "successpanel", {760.f, 400.f});
    ui::label(victory, "Title", "MISSION COMPLETE", 52, {{0.5f, 0.5f}, {120.f, 130.f}, {720.f, 70.f}},
              TextAnchor::MiddleCenter, ui::kAccent);
    ui::label(victory, "CashLabel", "CASH", 26, {{0.5f, 0.5f}, {120.f, 55.f}, {300.f, 40.f}});
    out.cash = &ui::label(victory, "victory_reward", "", 48, {{0.5f, 0.5f}, {120.f, 5.f}, {400.f, 60.f}});
    const float y = -120.f;
    // The row fits the frame, which spans -260 to 500: the buttons cover -210 to -10, 0 to 240 and
    // 250 to 450, with 10 between neighbours.
    ui::button(victory, "Home", "HOME", {{0.5f, 0.5f}, {-110.f, y}, {200.f, 70.f}}, call(manager, &GM::Home));
    ui::button(victory, "Doublee", "CASH x3 (AD)", {{0.5f, 0.5f}, {120.f, y}, {240.f, 70.f}},
               call(manager, &GM::offerDoubleReward), ui::kAccent);
    ui::button(victory, "Next", "NEXT", {{0.5f, 0.5f}, {350.f, y}, {200.f, 70.f}}, call(manager, &GM::Next));
    // Sits on the panel itself, so the hold goes with the panel being shown.
    victory.addComponent<PauseHold>();
    out.victoryPanel = &victory;
    return out;
}

}  // namespace content
