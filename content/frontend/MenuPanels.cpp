/*
 * Builds the main menu's title screen, its top bar and its overlays. Each builder makes its
 * objects under the given canvas, wires the buttons and returns references to the parts that are
 * switched or written to later. Plain menu actions go through call(), which turns a menu method
 * into a button callback; the daily reward, sharing and the languages have callbacks of their own.
 * The popups made here are filled first and then switched off.
 */
#include "content/frontend/MenuCatalogue.h"
#include "content/frontend/MenuIcons.h"
#include "content/frontend/MenuScreens.h"
#include "content/frontend/MenuUi.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Ad_Loading.h"
#include "game/core/Brusk_Loading.h"
#include "game/core/GameLinks.h"
#include "game/core/SceneNames.h"
#include "game/frontend/DailyReward.h"
#include "game/frontend/Korvath_MainMenu.h"
#include "game/frontend/NativeShareScrript.h"

namespace content::menu {

using namespace bm;

namespace {

// Calls an operation of the menu while it lives.
std::function<void()> call(Ref<Korvath_MainMenu> menu, void (Korvath_MainMenu::*op)()) {
    // The reference is captured by value and tested at each click, not when the button is built,
    // so a click after the menu is gone does nothing.
    return [menu, op] {
        if (menu) (menu.get()->*op)();
    };
}

}  // namespace

GameObject& buildTitleScreen(GameObject& canvas, Ref<Korvath_MainMenu> menu) {
    GameObject& root = screen(canvas, "MainMenu_panel");
    // A soft shade at the top and bottom keeps the texts readable over the city.
    panel(root, "TitleShade", {{0.5f, 1.f}, {0.f, -130.f}, {1280.f, 260.f}}, Vec4(0.f, 0.f, 0.f, 0.35f));
    panel(root, "ButtonShade", {{0.5f, 0.f}, {0.f, 110.f}, {1280.f, 220.f}}, Vec4(0.f, 0.f, 0.f, 0.35f));
    // The shadow is the title's own text and size, 5 units right and 5 down ({5, -115} against {0,
    // -110}), so a change to either belongs in both labels.
    ui::label(root, "TitleShadow", "BRUSK MAN", 120, {{0.5f, 1.f}, {5.f, -115.f}, {1100.f, 150.f}},
              TextAnchor::MiddleCenter, Vec4(0.f, 0.f, 0.f, 0.6f));
    ui::label(root, "Title", "BRUSK MAN", 120, {{0.5f, 1.f}, {0.f, -110.f}, {1100.f, 150.f}},
              TextAnchor::MiddleCenter, ui::kAccent);
    say(root, "Tagline", {"THE CITY NEEDS A HERO", "LA CIUDAD NECESITA UN HÉROE"}, 28,
        {{0.5f, 1.f}, {0.f, -215.f}, {900.f, 40.f}});
    button(root, "Play", {"PLAY", "JUGAR"}, {{0.5f, 0.f}, {0.f, 160.f}, {400.f, 100.f}},
           call(menu, &Korvath_MainMenu::Play), ui::kAccent, icons::play());
    struct Small {
        const char* name;
        Words caption;
        Sprite sprite;
        void (Korvath_MainMenu::*op)();
    };
    const Small row[] = {
        {"Settings", {"SETTINGS", "AJUSTES"}, icons::gear(), &Korvath_MainMenu::Settings},
        {"Rateus", {"RATE US", "VALÓRANOS"}, icons::star(), &Korvath_MainMenu::Rateus},
        {"MoreApps", {"MORE GAMES", "MÁS JUEGOS"}, icons::grid(), &Korvath_MainMenu::MoreApps},
        {"Privacy", {"PRIVACY", "PRIVACIDAD"}, icons::shield(), &Korvath_MainMenu::Privacy},
    };
    // The bound 4 is the number of entries in `row` and has to change with it. The offsets run
    // -375, -125, 125, 375, which leaves 20 units between buttons 230 wide.
    for (int n = 0; n < 4; ++n)
        button(root, row[n].name, row[n].caption, {{0.5f, 0.f}, {-375.f + 250.f * n, 55.f}, {230.f, 64.f}},
               call(menu, row[n].op), kQuiet, row[n].sprite);

    // Left: the daily reward (its countdown, or today's claim) and sharing the game.
    button(
        root, "DailyReward", {"DAILY REWARD", "PREMIO DIARIO"}, {{0.f, 0.5f}, {140.f, 40.f}, {240.f, 80.f}},
        [] {
            // The reward is looked up through its static instance at the click, so this screen may
            // be built before it exists. Without the reward or its panel the click does nothing.
            if (DailyReward::instance && DailyReward::instance->DailyRewardPanel)
                DailyReward::instance->DailyRewardPanel->setActive(true);
        },
        ui::kAccent, icons::gift());
    // Built without a callback because the share component goes on the button's own object, which
    // exists only once button() returns. button() adds no listener for a null function; the real
    // one follows below.
    Button& share = button(root, "shareImage", {"SHARE", "COMPARTIR"},
                           {{0.f, 0.5f}, {140.f, -55.f}, {240.f, 70.f}}, nullptr, kQuiet, icons::share());
    auto& sharing = share.gameObject().addComponent<NativeShareScrript>();
    sharing.shareText = GameLinks::shareText();
    sharing.gameLink = GameLinks::shareLink();
    Ref<NativeShareScrript> shareRef = &sharing;
    share.onClick.addListener([shareRef] {
        if (shareRef) shareRef->shareImage();
    });
    buildCrossPromotion(root);
    return root;
}

// Back and Quit have the same place, so showing both would stack them. Back therefore starts
// hidden, and a change of screen has to swap the two through out.back and out.exit. The cash text
// reads "0" until a balance is written to it.
TopBar buildTopBar(GameObject& canvas, Ref<Korvath_MainMenu> menu) {
    TopBar out;
    out.cash = &cashLine(canvas, "cashtext", {{1.f, 1.f}, {-130.f, -44.f}, {230.f, 60.f}}, 34);
    // Below the banner strip, which takes the top-left corner.
    Button& back = button(canvas, "Back", {"BACK", "ATRÁS"}, {{0.f, 1.f}, {110.f, -110.f}, {190.f, 64.f}},
                          call(menu, &Korvath_MainMenu::Back), kQuiet, icons::arrowLeft());
    back.gameObject().setActive(false);
    out.back = &back.gameObject();
    Button& exit = button(canvas, "Quit", {"EXIT", "SALIR"}, {{0.f, 1.f}, {110.f, -110.f}, {190.f, 64.f}},
                          call(menu, &Korvath_MainMenu::Quit), kQuiet, icons::power());
    out.exit = &exit.gameObject();
    return out;
}

Overlays buildOverlays(GameObject& canvas, Ref<Korvath_MainMenu> menu) {
    Overlays out;

    // The language choice.
    GameObject* flags = nullptr;
    // modal() returns the inner box to fill and gives the full-screen layer through `flags`. The
    // layer is what gets switched: hiding only the box would leave the dimmed image in place,
    // still taking taps.
    GameObject& flagBox = modal(canvas, "FlagPanel", {700.f, 380.f}, &flags);
    say(flagBox, "FlagTitle", {"CHOOSE YOUR LANGUAGE", "ELIGE TU IDIOMA"}, 36,
        {{0.5f, 1.f}, {0.f, -55.f}, {660.f, 56.f}}, TextAnchor::MiddleCenter, ui::kAccent);
    const std::pair<const char*, Sprite> languages[] = {{"English", icons::flagEnglish()},
                                                        {"Español", icons::flagSpanish()}};
    // n is at once the entry in `languages`, the argument of flagSelectbtn and the position in
    // out.flagMarkers, so kLanguages must not exceed the two entries above. Each caption is a
    // single word, so say() adds no MenuText and the name stays fixed.
    for (int n = 0; n < catalogue::kLanguages; ++n) {
        Button& b = button(
            flagBox, "flagSelectbtn" + std::to_string(n), {languages[n].first},
            {{0.5f, 0.5f}, {-160.f + 320.f * n, -10.f}, {280.f, 120.f}},
            [menu, n] {
                if (menu) menu->flagSelectbtn(n);
            },
            kQuiet, languages[n].second);
        GameObject& marker = panel(b.gameObject(), "flagselect" + std::to_string(n),
                                   {{1.f, 1.f}, {-18.f, -18.f}, {44.f, 44.f}}, kGo);
        icon(marker, "flagcheck" + std::to_string(n), icons::check(),
             {{0.5f, 0.5f}, {0.f, 0.f}, {30.f, 30.f}});
        marker.setActive(false);
        out.flagMarkers.emplace_back(&marker);
    }
    GameObject& already = panel(flagBox, "alreadyselect", {{0.5f, 0.f}, {0.f, 50.f}, {400.f, 56.f}}, kGo);
    say(already, "AlreadyText", {"LANGUAGE SET", "IDIOMA ELEGIDO"}, 26,
        {{0.5f, 0.5f}, {0.f, 0.f}, {380.f, 50.f}});
    // Switched off separately from the panel around it, so opening the panel does not bring up
    // this message as well.
    already.setActive(false);
    out.alreadySelect = &already;
    flags->setActive(false);
    out.flagPanel = flags;

    // Quitting.
    GameObject* quit = nullptr;
    GameObject& quitBox = modal(canvas, "quitp", {560.f, 280.f}, &quit);
    say(quitBox, "QuitTitle", {"LEAVE THE CITY?", "¿SALIR DE LA CIUDAD?"}, 36,
        {{0.5f, 1.f}, {0.f, -70.f}, {520.f, 56.f}}, TextAnchor::MiddleCenter, ui::kAccent);
    button(quitBox, "Yes", {"YES", "SÍ"}, {{0.5f, 0.f}, {-120.f, 65.f}, {200.f, 70.f}},
           call(menu, &Korvath_MainMenu::Yes), kStop);
    button(quitBox, "No", {"NO", "NO"}, {{0.5f, 0.f}, {120.f, 65.f}, {200.f, 70.f}},
           call(menu, &Korvath_MainMenu::No), kGo);
    quit->setActive(false);
    out.quit = quit;

    out.loadingOpenWorld = &buildLoadingScreen(canvas, "loadingpanel", std::string(SceneNames::OpenWorld));

    // The short overlay before an interstitial.
    Image& adShade = ui::fillImage(canvas, "ad_loading", Vec4(0.f, 0.f, 0.f, 0.7f));
    GameObject& ad = adShade.gameObject();
    say(ad, "AdLoadingText", {"LOADING...", "CARGANDO..."}, 36, {{0.5f, 0.5f}, {0.f, 60.f}, {600.f, 50.f}});
    Image& adBar = ui::image(ad, "AdLoadingBar", {{0.5f, 0.5f}, {0.f, 0.f}, {600.f, 18.f}}, ui::kAccent);
    // Horizontal fill lets part of the bar be drawn while its rectangle keeps its size. The
    // component's loadingSlider receives this image, not a Slider.
    adBar.fillMethod = Image::FillMethod::Horizontal;
    Text& adPercent =
        ui::label(ad, "AdLoadingPercent", "0%", 26, {{0.5f, 0.5f}, {0.f, -45.f}, {300.f, 40.f}});
    auto& adLoading = ad.addComponent<Ad_Loading>();
    adLoading.loadingSlider = &adBar;
    adLoading.loadingText = &adPercent;
    ad.setActive(false);
    out.adLoading = &ad;
    return out;
}

}  // namespace content::menu
