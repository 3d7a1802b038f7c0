/*
 * Builds the hidden outfit shop as a tree of widgets with one Shop component at its root. A
 * three-row table describes the tabs, and buildTab turns each row into a group of tiles, locks,
 * arrows and a buy button. It hands back references that buildOutfitScreen then copies into the
 * Shop's fields, along with prices, stats and the stand's hero. After that, control runs the other
 * way: a press goes through a stored member pointer into the Shop, or into the rewarded video
 * object. The Shop has to exist before the tabs, because their buttons capture a reference to it.
 */
#include "content/frontend/MenuCatalogue.h"
#include "content/frontend/MenuIcons.h"
#include "content/frontend/MenuScreens.h"
#include "content/frontend/MenuUi.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Str.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/frontend/Korvath_GunSelection.h"
#include "game/frontend/Korvath_MainMenu.h"

namespace content::menu {

using namespace bm;

namespace {

using Shop = Korvath_GunSelection;

// What differs between the three tabs.
struct Tab {
    const char* name;  // object name stem: "Skin", "Mask", "Bracelet"
    Words title;
    const std::vector<catalogue::Item>* items;
    // Called with the item's position in the list, so the colours follow the list's order.
    Vec4 (*colour)(size_t);
    void (Shop::*select)(int);
    void (Shop::*left)();
    void (Shop::*right)();
    void (Shop::*buy)(int);
    // Points to the index field itself, not to its value, so a button can read the current index
    // when it is pressed.
    int Shop::*shown;
    const char* buyName;
};

// What the Shop needs back from a built tab. Entry n of locks and of hovers belongs to item n of
// the tab's list.
struct TabParts {
    Ref<GameObject> group, buy;
    Ref<Text> price;
    std::vector<Ref<GameObject>> locks, hovers;
};

// Builds one tab under the column and returns its parts. The tab is only read during the build:
// callbacks copy the member pointers they need, because the table is a local of the caller and is
// gone by the time anyone presses a button.
TabParts buildTab(GameObject& column, const Tab& tab, int tabIndex, Ref<Shop> shop) {
    TabParts out;
    GameObject& group = screen(column, str(tab.name, "Group"));
    out.group = &group;
    const int count = static_cast<int>(tab.items->size());
    const float tile = 84.f, gap = 10.f;
    // Centres the row on x = 0. Five items give 5 * 84 + 4 * 10 = 460, so the first tile is at
    // -230 + 42 = -188 and the last at +188. With no items the loop does not run and no tile is
    // made.
    const float rowWidth = count * tile + (count - 1) * gap;
    for (int n = 0; n < count; ++n) {
        const float x = -rowWidth * 0.5f + tile * 0.5f + n * (tile + gap);
        const Place at{{0.5f, 1.f}, {x, -160.f}, {tile, tile}};
        // The highlight frame sits behind the tile and shows around it.
        GameObject& hover = panel(group, str(tab.name, "Hover", n),
                                  {at.anchor, at.position, at.size + Vec2(10.f)}, ui::kAccent);
        // Frames start hidden; the Shop gets them through hovers.
        hover.setActive(false);
        out.hovers.emplace_back(&hover);
        button(
            group, str(tab.name, "Item", n), Words{}, at,
            [shop, sel = tab.select, n] {
                if (shop) (shop.get()->*sel)(n);
            },
            tab.colour(static_cast<size_t>(n)));
        // Takes the tile's exact place and size, and is part transparent so the tile's colour
        // still shows through. Unlike the frame, it is not switched off here.
        GameObject& lock = panel(group, str(tab.name, "Lock", n), at, Vec4(0.f, 0.f, 0.f, 0.55f));
        icon(lock, str(tab.name, "LockIcon", n), icons::lock(), {{0.5f, 0.5f}, {0.f, 0.f}, {40.f, 40.f}});
        out.locks.emplace_back(&lock);
    }
    // Wraps a Shop method without arguments as a button callback. The returned lambda holds its
    // own copies of the reference and the method pointer, so it outlives this function, and does
    // nothing once the Shop is gone.
    const auto call = [shop](void (Shop::*m)()) {
        return [shop, m] {
            if (shop) (shop.get()->*m)();
        };
    };
    button(group, str(tab.name, "left"), Words{}, {{0.5f, 1.f}, {-215.f, -265.f}, {70.f, 64.f}},
           call(tab.left), kQuiet, icons::arrowLeft());
    button(group, str(tab.name, "right"), Words{}, {{0.5f, 1.f}, {215.f, -265.f}, {70.f, 64.f}},
           call(tab.right), kQuiet, icons::arrowRight());
    // The price of a locked item on its buy button, between the arrows.
    const BuyButton buy = buyButton(group, tab.buyName, {{0.5f, 1.f}, {0.f, -265.f}, {260.f, 64.f}},
                                    [shop, b = tab.buy, shown = tab.shown] {
                                        if (shop) (shop.get()->*b)(shop.get()->*shown);  // the item now shown
                                    });
    out.price = buy.price;
    // The ad button below is made a child of this object, and that is what ties its visibility to
    // the buy button.
    out.buy = &buy.button->gameObject();
    // Beside the price, right of the panel: the item for a rewarded video instead of cash. It
    // shows and hides with the buy button, so only a locked item offers it.
    button(
        *out.buy, str(tab.name, "RewardAd"), {"FREE (AD)", "GRATIS (VÍDEO)"},
        {{0.5f, 0.5f}, {390.f, 0.f}, {190.f, 64.f}},
        [shop, shown = tab.shown, tabIndex] {
            // Looked up at the press rather than at build time, so the object may be created after
            // this screen. If it is absent, the press does nothing.
            RewardedVideoAdz* offers = RewardedVideoAdz::Ins;
            if (!offers || !shop) return;
            // Set before the call, so the tab is already known when loading starts: 0 for suits, 1
            // for masks, 2 for bracelets.
            offers->typeselected = tabIndex;
            offers->Reward_loading(shop.get()->*shown);
        },
        kGo, icons::play());
    return out;
}

}  // namespace

GameObject& buildOutfitScreen(GameObject& canvas, const MenuBackdrop& stage, Ref<Korvath_MainMenu> menu) {
    GameObject& root = screen(canvas, "Korvath_GunSelection");
    // Keeps the source silent when the screen is activated.
    root.addComponent<AudioSource>().playOnAwake = false;
    Shop& shop = root.addComponent<Shop>();
    Ref<Shop> ref = &shop;

    GameObject& column =
        panel(root, "OutfitColumn", {{0.f, 0.f}, {40.f, 30.f}, {580.f, 500.f}}, ui::kPanel, true);
    say(column, "OutfitTitle", {"OUTFITS", "TRAJES"}, 40, {{0.5f, 1.f}, {0.f, -15.f}, {540.f, 56.f}},
        TextAnchor::MiddleCenter, ui::kAccent);

    // The row order is a contract. The same index picks the tab's group, goes to change_Spce and
    // typeselected, and selects the entries of built that are copied into the Shop below.
    const Tab tabs[] = {
        {"Skin",
         {"SUITS", "TRAJES"},
         &catalogue::skins(),
         &suitColour,
         &Shop::gunselected,
         &Shop::left,
         &Shop::right,
         &Shop::buygun,
         &Shop::i,
         "buygun"},
        {"Mask",
         {"MASKS", "MÁSCARAS"},
         &catalogue::heads(),
         &maskColour,
         &Shop::headselected,
         &Shop::headleft,
         &Shop::headright,
         &Shop::buyHead,
         &Shop::j,
         "buyHead"},
        {"Bracelet",
         {"BRACELETS", "BRAZALETES"},
         &catalogue::bracelets(),
         &braceletColour,
         &Shop::bandselected,
         &Shop::bandleft,
         &Shop::bandright,
         &Shop::buyBand,
         &Shop::k,
         "buyBand"},
    };
    std::vector<TabParts> built;
    for (int t = 0; t < 3; ++t) built.push_back(buildTab(column, tabs[t], t, ref));
    // Collected only after all the tabs are built, since each tab button needs every group in
    // order to hide the other two.
    std::vector<Ref<GameObject>> groups;
    for (auto& b : built) groups.push_back(b.group);
    // The tab buttons: each shows its group and tells the screen.
    for (int t = 0; t < 3; ++t) {
        // Buttons are 180 apart and 170 wide: x is -180, 0 and 180, with gaps of 10.
        button(
            column, str("change_Spce", t), tabs[t].title,
            {{0.5f, 1.f}, {-180.f + 180.f * t, -80.f}, {170.f, 54.f}},
            [ref, groups, t] {
                for (size_t g = 0; g < groups.size(); ++g)
                    if (groups[g]) groups[g]->setActive(static_cast<int>(g) == t);
                // Runs after the groups have switched, so the Shop is told while the new tab is
                // already the active one.
                if (ref) ref->change_Spce(t);
            },
            kQuiet);
    }
    // The suits tab is the one left open at the start.
    built[1].group->setActive(false);
    built[2].group->setActive(false);

    // The suits' stats.
    GameObject& stats = screen(*built[0].group, "SkinStats");
    // Damage, range, stability, in that order. The bars hang under the suits group, so they
    // disappear with it on the other tabs.
    shop.specs = {
        &statsBar(stats, "DamageBar", {"DAMAGE", "DAÑO"}, {{0.5f, 1.f}, {0.f, -355.f}, {480.f, 32.f}}, kStop),
        &statsBar(stats, "RangeBar", {"RANGE", "ALCANCE"}, {{0.5f, 1.f}, {0.f, -395.f}, {480.f, 32.f}},
                  ui::kButton),
        &statsBar(stats, "StabilityBar", {"STABILITY", "ESTABILIDAD"},
                  {{0.5f, 1.f}, {0.f, -435.f}, {480.f, 32.f}}, kGo)};

    Ref<Korvath_MainMenu> m = menu;
    button(
        root, "Next", {"NEXT", "SIGUIENTE"}, {{1.f, 0.f}, {-170.f, 70.f}, {280.f, 84.f}},
        [m] {
            if (m) m->Next();
        },
        ui::kAccent, icons::arrowRight());

    Text* balance = nullptr;
    GameObject* noCashOverlay = &noCashPanel(root, &balance);
    // The balance text is filled in by noCashPanel through its pointer argument, so this must
    // follow that call.
    if (menu) menu->cashtext1 = balance;

    // The screen runs the stand's hero.
    shop.Guns = stage.standOutfit.textures;
    shop.hero = stage.standOutfit.body;
    shop.heromasks = stage.standOutfit.masks;
    shop.herobands = stage.standOutfit.bands;
    shop.player_hero = stage.stand;
    // Keeps the catalogue's order, so price n belongs to tile n, lock n and frame n.
    const auto prices = [](const std::vector<catalogue::Item>& items) {
        std::vector<int> p;
        for (auto& item : items) p.push_back(item.price);
        return p;
    };
    shop.cost = prices(catalogue::skins());
    shop.headcost = prices(catalogue::heads());
    shop.bandcost = prices(catalogue::bracelets());
    // Three parallel lists, one entry per suit. Masks and bracelets get none, as only the suits
    // tab has stat bars.
    for (auto& item : catalogue::skins()) {
        shop.Damage.push_back(item.damage);
        shop.Range.push_back(item.range);
        shop.Stability.push_back(item.stability);
    }
    // The Shop's body and gun fields take the suits tab, its head fields the masks tab and its
    // band fields the bracelets tab.
    shop.bodylock = built[0].locks;
    shop.bodyhover = built[0].hovers;
    shop.buybutton = built[0].buy;
    shop.guncost = built[0].price;
    shop.headlock = built[1].locks;
    shop.headhover = built[1].hovers;
    shop.buyheadbtn = built[1].buy;
    shop.headcostText = built[1].price;
    shop.bandlock = built[2].locks;
    shop.bandhover = built[2].hovers;
    shop.buybandbtn = built[2].buy;
    shop.bandcostText = built[2].price;
    shop.nocash = noCashOverlay;
    shop.buttonSound = {SoundSynth::click(), SoundSynth::uiBeep()};
    // Hidden only once everything is wired; showing it is left to the caller.
    root.setActive(false);
    return root;
}

}  // namespace content::menu
