/*
 * Builds mission play on the open world's shared builder, then puts the mission scene's own panels
 * in place of the ones that builder wired. The manager is made first because buildGameplay and
 * buildMissionSceneUi both take it. The city layout that comes back supplies the start markers,
 * and the mission catalogue fills the briefing and the headline at the end.
 */
#include "content/scenes/MissionScene.h"

#include "content/frontend/MenuCatalogue.h"
#include "content/missions/MissionSceneUi.h"
#include "content/missions/SelectedMissionHeadline.h"
#include "content/scenes/OpenWorldScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Str.h"
#include "game/frontend/Korvath_Missions.h"
#include "game/world/Korvath_MyGameManager_Mission.h"

namespace content {

using namespace bm;

void buildMissionScene(Scene& scene) {
    GameObject& managerObject = scene.createGameObject("Korvath_MyGameManager_Mission");
    managerObject.addComponent<AudioSource>().playOnAwake = false;
    auto& gm = managerObject.addComponent<Korvath_MyGameManager_Mission>();
    // The briefing starts when the manager enables it (after the intro flight, when there is one).
    auto& briefing = managerObject.addComponent<Korvath_Missions>();
    briefing.setEnabled(false);
    const GameplayParts parts = buildGameplay(scene, gm);

    // Markers are pushed in the order of the city's mission starts, so the number in a marker's
    // name is also its index in gm.playerpos.
    for (size_t m = 0; m < parts.city.missionStarts.size(); ++m) {
        GameObject& marker = scene.createGameObject(str("playerpos", m));
        marker.transform().setPosition(parts.city.missionStarts[m]);
        gm.playerpos.emplace_back(&marker);
    }

    const MissionSceneUi ui = buildMissionSceneUi(scene, &gm);
    // The open world's own mission and result panels give way to the mission scene's.
    if (gm.missionpanel) gm.missionpanel->setActive(false);
    // These must come after buildGameplay, which sets missionpanel and successpanel to the open
    // world's own.
    gm.missionpanel = ui.missionPanel;
    gm.successpanel = ui.victoryPanel;
    gm.victory_reward = ui.cash;
    briefing.missionbottom = ui.briefing;
    auto& headline = ui.headline->gameObject().addComponent<SelectedMissionHeadline>();
    // The three lists grow together, so one index finds the text, audio entry and headline of the
    // same mission; the default audio entry keeps the lengths equal.
    for (const catalogue::Mission& mission : catalogue::missions()) {
        briefing.bottomstatements.push_back(mission.briefing);
        briefing.bottomstatementsaudio.emplace_back();
        headline.headlines.push_back(mission.headline);
    }
}

}  // namespace content
