/*
 * Builds the menu's gun shop: a column with the gun's name, arrows, a buy button and three stats
 * bars, plus a button that leads on. The Korvath_GunSelection1 component on the root runs the
 * shop; this code creates the widgets, hands them to it and copies the gun catalogue into its
 * lists. The gun models come from the backdrop, which must be built first. The screen is returned
 * hidden.
 */
#include "content/frontend/ItemNameText.h"
#include "content/frontend/MenuCatalogue.h"
#include "content/frontend/MenuIcons.h"
#include "content/frontend/MenuScreens.h"
#include "content/frontend/MenuUi.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "game/frontend/Korvath_GunSelection1.h"
#include "game/frontend/Korvath_MainMenu.h"

namespace content::menu {

using namespace bm;

GameObject& buildGunScreen(GameObject& canvas, const MenuBackdrop& stage, Ref<Korvath_MainMenu> menu) {
    GameObject& root = screen(canvas, "Korvath_GunSelection1");
    root.addComponent<AudioSource>().playOnAwake = false;
    auto& shop = root.addComponent<Korvath_GunSelection1>();
    // The callbacks below outlive this function, so they hold this Ref and test it before use.
    Ref<Korvath_GunSelection1> ref = &shop;

    GameObject& column =
        panel(root, "GunColumn", {{0.f, 0.f}, {40.f, 110.f}, {580.f, 420.f}}, ui::kPanel, true);
    say(column, "GunTitle", {"GUNS", "ARMAS"}, 40, {{0.5f, 1.f}, {0.f, -15.f}, {540.f, 56.f}},
        TextAnchor::MiddleCenter, ui::kAccent);
    Text& name = ui::label(column, "guntext", "", 36, {{0.5f, 1.f}, {0.f, -90.f}, {380.f, 60.f}});
    name.gameObject().addComponent<ItemNameText>().currentName = [ref]() -> const catalogue::Words* {
        // An index outside the catalogue gives null, and the text then keeps what it shows.
        const catalogue::Item* gun = ref ? entryAt(catalogue::guns(), ref->i) : nullptr;
        return gun ? &gun->name : nullptr;
    };
    // Wraps a method of the shop as a button callback that does nothing once the shop is gone.
    const auto call = [ref](void (Korvath_GunSelection1::*m)()) {
        return [ref, m] {
            if (ref) (ref.get()->*m)();
        };
    };
    button(column, "left", Words{}, {{0.5f, 1.f}, {-230.f, -88.f}, {70.f, 64.f}},
           call(&Korvath_GunSelection1::left), kQuiet, icons::arrowLeft());
    button(column, "right", Words{}, {{0.5f, 1.f}, {230.f, -88.f}, {70.f, 64.f}},
           call(&Korvath_GunSelection1::right), kQuiet, icons::arrowRight());
    const BuyButton buy = buyButton(column, "buygun", {{0.5f, 1.f}, {0.f, -180.f}, {260.f, 64.f}},
                                    call(&Korvath_GunSelection1::buygun));
    // The order is damage, range, stability.
    shop.specs = {&statsBar(column, "GunDamageBar", {"DAMAGE", "DAÑO"},
                            {{0.5f, 1.f}, {0.f, -290.f}, {480.f, 32.f}}, kStop),
                  &statsBar(column, "GunRangeBar", {"RANGE", "ALCANCE"},
                            {{0.5f, 1.f}, {0.f, -330.f}, {480.f, 32.f}}, ui::kButton),
                  &statsBar(column, "GunStabilityBar", {"STABILITY", "ESTABILIDAD"},
                            {{0.5f, 1.f}, {0.f, -370.f}, {480.f, 32.f}}, kGo)};

    Ref<Korvath_MainMenu> m = menu;
    button(
        root, "Next1", {"NEXT", "SIGUIENTE"}, {{1.f, 0.f}, {-170.f, 70.f}, {280.f, 84.f}},
        [m] {
            if (m) m->Next1();
        },
        ui::kAccent, icons::arrowRight());

    GameObject* noCashOverlay = &noCashPanel(root);

    shop.Guns = stage.guns;
    // One entry per gun goes into each list, so an index means the same gun in all of them: index
    // 1 is the Compact SMG at 800, with 45, 45 and 60.
    for (auto& item : catalogue::guns()) {
        shop.gunnames.push_back(item.name[0]);
        shop.cost.push_back(item.price);
        shop.Damage.push_back(item.damage);
        shop.Range.push_back(item.range);
        shop.Stability.push_back(item.stability);
    }
    shop.buybutton = &buy.button->gameObject();
    shop.guncost = buy.price;
    shop.guntext = &name;
    shop.nocash = noCashOverlay;
    shop.buttonSound = SoundSynth::click();
    root.setActive(false);
    return root;
}

}  // namespace content::menu
