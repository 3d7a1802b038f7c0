/*
 * Builds the mission-select panel: one root with a screen each for the category, the patrol and
 * the mission list. The cards report a number to Korvath_MainMenu, while the endless chase opens
 * its loading screen directly. The list screen carries Korvath_LevelSelection, whose buttons and
 * fields are filled in here. Only the category screen is left switched on inside the hidden root,
 * so showing the root starts there.
 */
#include "content/frontend/MenuCatalogue.h"
#include "content/frontend/MenuIcons.h"
#include "content/frontend/MenuScreens.h"
#include "content/frontend/MenuUi.h"
#include "content/wiring/SceneEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Str.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/core/SceneNames.h"
#include "game/frontend/Korvath_LevelSelection.h"
#include "game/frontend/Korvath_MainMenu.h"
#include "kits/uiextras/ScalePulse.h"

namespace content::menu {

using namespace bm;

namespace {

// A large card: a title and a line under it.
void card(GameObject& parent, const std::string& name, const Words& title, const Words& line, float x,
          Vec4 colour, const Sprite& sprite, std::function<void()> onClick) {
    // Created without a caption or sprite so that the large icon, title and line can be placed
    // freely. At x = -230 and 230, cards 400 wide leave 60 units between them.
    Button& b =
        button(parent, name, Words{}, {{0.5f, 0.5f}, {x, -20.f}, {400.f, 300.f}}, std::move(onClick), colour);
    icon(b.gameObject(), name + "Icon", sprite, {{0.5f, 1.f}, {0.f, -80.f}, {90.f, 90.f}});
    say(b.gameObject(), name + "Title", title, 40, {{0.5f, 0.5f}, {0.f, -30.f}, {380.f, 56.f}});
    say(b.gameObject(), name + "Line", line, 20, {{0.5f, 0.f}, {0.f, 60.f}, {360.f, 60.f}},
        TextAnchor::MiddleCenter, Vec4(1.f, 1.f, 1.f, 0.85f));
}

// One mission button; the list finds its highlight as child 1 and its lock as child 3.
GameObject& missionButton(GameObject& grid, int index, const catalogue::Mission& mission,
                          Ref<Korvath_LevelSelection> list) {
    // Three to a row. Index 4 gives column 1, row 1 and the offset {0, -118}; steps of 300 and 118
    // leave gaps of 20 and 14 between buttons of 280 x 104.
    const int col = index % 3, row = index / 3;
    const Place at{{0.5f, 1.f}, {-300.f + 300.f * col, -118.f * row}, {280.f, 104.f}};
    // The empty caption and missing sprite matter: an icon or label made by button() would come
    // before the highlight and shift the child positions the list uses.
    Button& b = button(
        grid, str("selected_level", index), Words{}, at,
        [list, index] {
            if (list) list->selected_level(index);
        },
        kQuiet);
    GameObject& o = b.gameObject();
    // Child 0 is the button's edge; then the highlight, the number and title, the lock.
    GameObject& highlight =
        panel(o, str("MissionHighlight", index), {{0.5f, 0.f}, {0.f, 4.f}, {280.f, 8.f}}, ui::kAccent);
    highlight.setActive(false);
    // Number and title share one child, so the lock stays child 3. Anything added to the button
    // must go after the lock or inside the face.
    GameObject& face = ui::fill(o, str("MissionFace", index));
    ui::label(face, str("MissionNumber", index), std::to_string(index + 1), 44,
              {{0.f, 0.5f}, {8.f, 0.f}, {64.f, 90.f}}, TextAnchor::MiddleCenter, ui::kAccent);
    Text& title = say(face, str("MissionTitle", index), mission.title, 24,
                      {{0.f, 0.5f}, {80.f, 0.f}, {190.f, 90.f}}, TextAnchor::MiddleLeft);
    title.bestFit = true;
    title.maxSize = 24;
    // The lock starts visible over the whole button, so a mission looks shut until its lock is
    // hidden.
    GameObject& lock =
        panel(o, str("MissionLock", index), {{0.5f, 0.5f}, {0.f, 0.f}, at.size}, Vec4(0.f, 0.f, 0.f, 0.6f));
    icon(lock, str("MissionLockIcon", index), icons::lock(), {{0.5f, 0.5f}, {0.f, 0.f}, {46.f, 46.f}});
    b.interactable = false;  // opened by the list up to the highest unlocked mission
    // Added switched off, so the button stays still until the pulse is enabled.
    o.addComponent<uiextras::ScalePulse>().setEnabled(false);
    return o;
}

}  // namespace

MissionSelect buildMissionSelect(GameObject& canvas, Ref<Korvath_MainMenu> menu) {
    MissionSelect out;
    GameObject& root = screen(canvas, "Korvath_LevelSelection");
    // Blocking, so taps beside the cards do not reach what lies behind the panel. The 1280 x 720
    // place is only a starting size; stretch() then fits the shade to the root.
    panel(root, "MissionShade", {{0.5f, 0.5f}, {0.f, 0.f}, {1280.f, 720.f}}, Vec4(0.02f, 0.02f, 0.06f, 0.55f),
          true)
        .getComponent<RectTransform>()
        ->stretch();
    out.panel = &root;
    Ref<Korvath_MainMenu> m = menu;

    GameObject& category = screen(root, "category_select");
    say(category, "CategoryTitle", {"CHOOSE HOW TO PLAY", "ELIGE CÓMO JUGAR"}, 44,
        {{0.5f, 1.f}, {0.f, -110.f}, {900.f, 60.f}}, TextAnchor::MiddleCenter, ui::kAccent);
    card(category, "OpenWorld", {"OPEN WORLD", "MUNDO ABIERTO"},
         {"Roam the city freely", "Recorre la ciudad a tu aire"}, -230.f, ui::kButton, icons::globe(), [m] {
             if (m) m->Category_select(0);
         });
    card(category, "Missions", {"MISSIONS", "MISIONES"},
         {"Nine missions, one after another", "Nueve misiones, una tras otra"}, 230.f, kStop, icons::star(),
         [m] {
             if (m) m->Category_select(1);
         });
    // A third way to play, below the two modes: the endless car chase, through its own loading
    // screen.
    Ref<GameObject> chaseLoading =
        &buildLoadingScreen(canvas, "loading_chase", std::string(SceneNames::EndlessChase));
    // 860 wide is the span of the two cards above, from -430 to 430. The loading screen hangs
    // under the canvas and not under this panel, so it does not depend on the panel staying
    // active.
    button(
        category, "EndlessChase", {"ENDLESS CAR CHASE", "PERSECUCIÓN SIN FIN"},
        {{0.5f, 0.5f}, {0.f, -250.f}, {860.f, 76.f}},
        [chaseLoading] {
            if (chaseLoading) chaseLoading->setActive(true);
        },
        Vec4(0.55f, 0.12f, 0.14f, 1.f), icons::play());
    out.category = &category;

    GameObject& mode = screen(root, "modeselect");
    say(mode, "ModeTitle", {"CHOOSE A PATROL", "ELIGE UNA PATRULLA"}, 44,
        {{0.5f, 1.f}, {0.f, -110.f}, {900.f, 60.f}}, TextAnchor::MiddleCenter, ui::kAccent);
    card(mode, "Mode_select0", {"DAY PATROL", "PATRULLA DE DÍA"},
         {"The city in daylight", "La ciudad a plena luz"}, -230.f, ui::kButton, icons::star(), [m] {
             if (m) m->Mode_select(0);
         });
    card(mode, "Mode_select1", {"NIGHT PATROL", "PATRULLA NOCTURNA"},
         {"The city after dark", "La ciudad de noche"}, 230.f, Vec4(0.25f, 0.2f, 0.5f, 1.f), icons::shield(),
         [m] {
             if (m) m->Mode_select(1);
         });
    // The night patrol opens for a rewarded video; the offers show the cover while it is shut.
    GameObject& cover = panel(mode, "ModeUnlock", {{0.5f, 0.5f}, {230.f, -20.f}, {400.f, 300.f}},
                              Vec4(0.f, 0.f, 0.f, 0.7f), true);
    // The cover repeats the second card's place, offset {230, -20} and size 400 x 300, and blocks
    // taps, so the night patrol cannot be chosen through it. Moving or resizing the card means
    // changing the cover too.
    icon(cover, "ModeUnlockIcon", icons::lock(), {{0.5f, 0.5f}, {0.f, 50.f}, {70.f, 70.f}});
    button(
        cover, "UnlockMode", {"UNLOCK (AD)", "DESBLOQUEAR (VÍDEO)"},
        {{0.5f, 0.f}, {0.f, 60.f}, {300.f, 66.f}},
        [] {
            if (RewardedVideoAdz::Ins) RewardedVideoAdz::Ins->UnlockMode();
        },
        ui::kAccent, icons::play());
    cover.setActive(false);
    out.modeUnlock = &cover;
    mode.setActive(false);
    out.mode = &mode;

    GameObject& levels = screen(root, "levelselect");
    levels.addComponent<AudioSource>().playOnAwake = false;
    auto& list = levels.addComponent<Korvath_LevelSelection>();
    Ref<Korvath_LevelSelection> ref = &list;
    GameObject& frame = screen(levels, "daynightselection");
    say(frame, "MissionListTitle", {"SELECT A MISSION", "ELIGE UNA MISIÓN"}, 44,
        {{0.5f, 1.f}, {0.f, -100.f}, {900.f, 60.f}}, TextAnchor::MiddleCenter, ui::kAccent);
    Text& head = ui::label(frame, "missionhead", "", 24, {{0.5f, 1.f}, {0.f, -150.f}, {900.f, 36.f}});
    GameObject& grid = ui::node(frame, "lvlselection", {{0.5f, 1.f}, {0.f, -180.f}, {920.f, 380.f}});
    // levels and headstatements grow in step, so one index names a mission's button, its headline
    // and the number sent to selected_level. `ref` is taken before the loop because each button's
    // callback needs it.
    for (size_t i = 0; i < catalogue::missions().size(); ++i) {
        list.levels.emplace_back(&missionButton(grid, static_cast<int>(i), catalogue::missions()[i], ref));
        list.headstatements.push_back(catalogue::missions()[i].headline);
    }
    GameObject& strip = ui::node(frame, "seasonselection", {{0.5f, 0.f}, {0.f, 70.f}, {600.f, 90.f}});
    button(
        strip, "modeselected", {"CONTINUE", "CONTINUAR"}, {{0.5f, 0.5f}, {0.f, 0.f}, {360.f, 80.f}},
        [ref] {
            if (ref) ref->modeselected();
        },
        ui::kAccent, icons::play());
    // The frame brings the list and the quick start with it, and types the marked mission's
    // headline.
    Ref<GameObject> gridRef = &grid, stripRef = &strip;
    // The grid and the strip can be switched off on their own, so each enable of the frame
    // switches them on again. The headline sequence runs on the list's object, hence the test that
    // this object still exists and is active in the hierarchy.
    onSceneEvent(frame, SceneEvent::When::Enable, [gridRef, stripRef, ref] {
        if (gridRef) gridRef->setActive(true);
        if (stripRef) stripRef->setActive(true);
        if (ref && ref->gameObject().activeInHierarchy()) ref->startSequence(ref->missionheadread());
    });
    list.daynightselection = &frame;
    list.lvlselection = &grid;
    list.seasonselection = &strip;
    list.missionhead = &head;
    list.buttonSound = SoundSynth::click();
    list.typingsound = SoundSynth::click();
    // Also a child of the canvas, so hiding the mission panel does not hide the loading screen.
    list.loading_mission = &buildLoadingScreen(canvas, "loading_mission", std::string(SceneNames::Missions));
    levels.setActive(false);
    out.levels = &levels;

    root.setActive(false);
    return out;
}

}  // namespace content::menu
