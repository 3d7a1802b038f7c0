/*
 * Builds the garage screen around the carselection component that comes with the studio. The
 * widgets are created first, their clicks are bound to carselection's methods, and pointers to the
 * parts it must show, hide or fill are stored in its fields at the end. The studio's objects live
 * outside the canvas tree, so scene events on the screen's root switch them on and off with it.
 * The countdown, the free-look layer and the unlock offer are built inactive, as is the screen
 * itself.
 */
#include "content/frontend/GarageCatalogue.h"
#include "content/frontend/GarageStudio.h"
#include "content/frontend/ItemNameText.h"
#include "content/frontend/MenuIcons.h"
#include "content/frontend/MenuScreens.h"
#include "content/frontend/MenuUi.h"
#include "content/wiring/SceneEvent.h"
#include "engine/core/Str.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/Korvath_MainMenu.h"
#include "game/frontend/RewardelayTime.h"
#include "game/frontend/carselection.h"
#include "kits/touch/TouchLookArea.h"

namespace content::menu {

using namespace bm;

GameObject& buildGarageScreen(GameObject& canvas, Ref<Korvath_MainMenu> menu, Ref<carselection>* component) {
    Scene& scene = *canvas.scene();
    const GarageStudio studio = buildGarageStudio(scene);
    carselection& shop = *studio.screen;
    Ref<carselection> ref = studio.screen;
    // Optional out parameter: a caller that needs the component passes a Ref to fill, others pass
    // null.
    if (component) *component = ref;
    // Makes a click handler out of a carselection method that takes no arguments. The handler
    // holds a Ref and tests it on each click, so a click after the component has gone does
    // nothing.
    const auto call = [ref](void (carselection::*m)()) {
        return [ref, m] {
            if (ref) (ref.get()->*m)();
        };
    };

    GameObject& root = screen(canvas, "carselection");
    // The studio shows with the screen and hides with it.
    Ref<GameObject> studioRoot = studio.root;
    // The handler keeps its own Ref to the studio's root, because the local `studio` is gone by
    // the time the event comes.
    onSceneEvent(root, SceneEvent::When::Enable, [studioRoot] {
        if (studioRoot) studioRoot->setActive(true);
    });
    onSceneEvent(root, SceneEvent::When::Disable, [studioRoot] {
        if (studioRoot) studioRoot->setActive(false);
    });

    // Left: the vehicle, its price and stats.
    GameObject& column =
        panel(root, "GarageColumn", {{0.f, 0.f}, {24.f, 130.f}, {420.f, 390.f}}, ui::kPanel, true);
    say(column, "GarageTitle", {"GARAGE", "GARAJE"}, 36, {{0.5f, 1.f}, {0.f, -10.f}, {400.f, 50.f}},
        TextAnchor::MiddleCenter, ui::kAccent);
    Text& name = ui::label(column, "guntext", "", 30, {{0.5f, 1.f}, {0.f, -66.f}, {250.f, 56.f}});
    // The label asks for the name through this callback instead of being given a text, so it can
    // follow both the chosen index and the menu language. The pointer returned stays valid because
    // garage() is a static list; null means there is no vehicle to name.
    name.gameObject().addComponent<ItemNameText>().currentName = [ref]() -> const catalogue::Words* {
        const auto* vehicle = ref ? entryAt(catalogue::garage(), ref->i) : nullptr;
        return vehicle ? &vehicle->item.name : nullptr;
    };
    button(column, "PreviousVehicle", Words{}, {{0.5f, 1.f}, {-165.f, -62.f}, {64.f, 60.f}},
           call(&carselection::PreviousVehicle), kQuiet, icons::arrowLeft());
    button(column, "NextVehicle", Words{}, {{0.5f, 1.f}, {165.f, -62.f}, {64.f, 60.f}},
           call(&carselection::NextVehicle), kQuiet, icons::arrowRight());
    Image& lock =
        icon(column, "VehicleLock", icons::lock(), {{0.5f, 1.f}, {-150.f, -140.f}, {40.f, 40.f}}, kGold);
    // Off until carselection, which gets it as lockMarker below, finds the vehicle locked.
    lock.gameObject().setActive(false);
    const BuyButton buy = buyButton(column, "buygun", {{0.5f, 1.f}, {20.f, -130.f}, {240.f, 60.f}},
                                    call(&carselection::buygun));
    // The order must match the bars of a catalogue item: speed, handling, toughness. The
    // hatchback's 45, 80, 40 would otherwise show under the wrong captions.
    shop.specs = {&statsBar(column, "VehicleSpeedBar", {"SPEED", "VELOCIDAD"},
                            {{0.5f, 1.f}, {0.f, -205.f}, {380.f, 32.f}}, kStop),
                  &statsBar(column, "VehicleHandlingBar", {"HANDLING", "MANEJO"},
                            {{0.5f, 1.f}, {0.f, -242.f}, {380.f, 32.f}}, ui::kButton),
                  &statsBar(column, "VehicleToughnessBar", {"TOUGHNESS", "RESISTENCIA"},
                            {{0.5f, 1.f}, {0.f, -279.f}, {380.f, 32.f}}, kGo)};

    // The countdown to the free unlock, under the stats of a locked vehicle.
    GameObject& countdown = panel(column, "delayReward_panel", {{0.5f, 0.f}, {0.f, 14.f}, {390.f, 56.f}},
                                  Vec4(0.f, 0.f, 0.f, 0.5f));
    say(countdown, "DelayRewardText", {"FREE UNLOCK OFFER IN", "DESBLOQUEO GRATIS EN"}, 22,
        {{0.f, 0.5f}, {150.f, 0.f}, {290.f, 50.f}}, TextAnchor::MiddleLeft);
    Text& seconds = ui::label(countdown, "timeTM", "4", 36, {{1.f, 0.5f}, {-50.f, 0.f}, {80.f, 56.f}},
                              TextAnchor::MiddleCenter, kGold);
    // The component sits on the panel that is switched off just below, so its countdown belongs to
    // the time the panel is shown. The carselect flag marks this one as the garage's.
    auto& delay = countdown.addComponent<RewardelayTime>();
    delay.carselect = true;
    delay.timeTM = &seconds;
    countdown.setActive(false);

    // Right: what to change on it, and the colour field.
    GameObject& options =
        panel(root, "GarageOptions", {{1.f, 0.f}, {-24.f, 130.f}, {400.f, 330.f}}, ui::kPanel, true);
    say(options, "OptionsTitle", {"CUSTOMISE", "PERSONALIZAR"}, 30, {{0.5f, 1.f}, {0.f, -8.f}, {380.f, 44.f}},
        TextAnchor::MiddleCenter, ui::kAccent);
    struct Option {
        const char* name;
        Words caption;
    };
    // The order is relied on further down, where buttons are picked by number: 0 rims, 1 lights, 2
    // body, 3 doors. Moving a row means changing those indices too.
    const Option row[] = {{"ActiveWheelColor", {"RIMS", "LLANTAS"}},
                          {"CarLights", {"LIGHTS", "LUCES"}},
                          {"ActiveBodyColor", {"BODY", "CARROCERÍA"}},
                          {"CarDoors", {"DOORS", "PUERTAS"}}};
    std::vector<Button*> optionButtons;
    for (int n = 0; n < 4; ++n) {
        // The centres fall at -141, -47, 47 and 141, even about the middle; at 88 wide the buttons
        // leave gaps of 6. No click handler is given yet, because those for rims and body need
        // markers that are themselves children of these buttons.
        Button& b = button(options, row[n].name, row[n].caption,
                           {{0.5f, 1.f}, {-141.f + 94.f * n, -58.f}, {88.f, 52.f}}, nullptr, kQuiet);
        GameObject& highlight =
            panel(b.gameObject(), str("SpecsBtns", n), {{0.5f, 0.f}, {0.f, 3.f}, {88.f, 6.f}}, ui::kAccent);
        highlight.setActive(false);
        // Appended in row order, so SpecsBtns[n] is the highlight of button n.
        shop.SpecsBtns.emplace_back(&highlight);
        optionButtons.push_back(&b);
    }
    // The markers of which part the colour field paints.
    Image& wheelMark = icon(optionButtons[0]->gameObject(), "wheelActiveUI", icons::check(),
                            {{1.f, 1.f}, {-10.f, -10.f}, {22.f, 22.f}}, kGo);
    Image& bodyMark = icon(optionButtons[2]->gameObject(), "bodyActiveUI", icons::check(),
                           {{1.f, 1.f}, {-10.f, -10.f}, {22.f, 22.f}}, kGo);
    wheelMark.gameObject().setActive(false);
    bodyMark.gameObject().setActive(false);
    shop.wheelActiveUI = &wheelMark;
    shop.bodyActiveUI = &bodyMark;
    // Captured as Refs, since the local references end with this function while the handlers live
    // on.
    Ref<Image> wheelRef = &wheelMark, bodyRef = &bodyMark;
    // ActiveWheelColor and ActiveBodyColor take their marker as an argument, so `call`, which fits
    // only methods without arguments, can't bind them.
    optionButtons[0]->onClick.addListener([ref, wheelRef] {
        if (ref && wheelRef) ref->ActiveWheelColor(*wheelRef);
    });
    optionButtons[1]->onClick.addListener(call(&carselection::CarLights));
    optionButtons[2]->onClick.addListener([ref, bodyRef] {
        if (ref && bodyRef) ref->ActiveBodyColor(*bodyRef);
    });
    optionButtons[3]->onClick.addListener(call(&carselection::CarDoors));

    Image& field = ui::image(options, "colorPicker", {{0.5f, 0.f}, {0.f, 44.f}, {360.f, 160.f}}, ui::kWhite);
    // The picture comes from ColorPicker itself, so the colours the player sees are the field the
    // picker works with.
    field.sprite = uiextras::ColorPicker::fieldSprite();
    auto& picker = field.gameObject().addComponent<uiextras::ColorPicker>();
    Image& marker = ui::image(field.gameObject(), "ColorPickerMarker", {{0.f, 1.f}, {0.f, 0.f}, {18.f, 18.f}},
                              ui::kWhite);
    // The marker lies on top of the field; if it took touches, it would catch those meant for the
    // picker beneath it. The same goes for its dot.
    marker.raycastTarget = false;
    ui::image(marker.gameObject(), "ColorPickerMarkerDot", {{0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f}},
              Vec4(0.f, 0.f, 0.f, 1.f))
        .raycastTarget = false;
    // The picker gets the marker's RectTransform, the part that can be moved about the field. The
    // marker is a child of the field, anchored at its top left corner, so its position is relative
    // to that corner.
    picker.marker = marker.gameObject().getComponent<RectTransform>();
    shop.colorPicker = &picker;
    say(options, "ColorHint", {"Pick RIMS or BODY, then paint", "Elige LLANTAS o CARROCERÍA y pinta"}, 18,
        {{0.5f, 0.f}, {0.f, 10.f}, {380.f, 28.f}});

    // Bottom: free look and on to the missions.
    Button& lookOn =
        button(root, "Cam_On", {"FREE LOOK", "VISTA LIBRE"}, {{0.5f, 0.f}, {0.f, 40.f}, {250.f, 66.f}},
               call(&carselection::Cam_On), kQuiet, icons::eye());
    Ref<Korvath_MainMenu> m = menu;
    Button& next = button(
        root, "Next2", {"NEXT", "SIGUIENTE"}, {{1.f, 0.f}, {-24.f, 30.f}, {250.f, 80.f}},
        [m] {
            if (m) m->Next2();
        },
        ui::kAccent, icons::arrowRight());

    // Free look: the whole screen turns the view; one button ends it.
    GameObject& lookMode = ui::fill(root, "back_touch");
    // Fully transparent: the image is there to give the look area its 1280 by 720 surface, not to
    // be seen.
    ui::image(lookMode, "FreeLookArea", {{0.5f, 0.5f}, {0.f, 0.f}, {1280.f, 720.f}}, Vec4(0.f))
        .gameObject()
        .addComponent<touch::TouchLookArea>();
    // Created after the look area so that it comes later among the siblings and lies over it;
    // beneath the area, its touches would go to the view.
    button(lookMode, "Cam_Off", {"CLOSE VIEW", "CERRAR VISTA"}, {{0.5f, 0.f}, {0.f, 40.f}, {250.f, 66.f}},
           call(&carselection::Cam_Off), kQuiet, icons::eye());
    say(lookMode, "FreeLookHint", {"Drag to look around", "Arrastra para mirar"}, 22,
        {{0.5f, 1.f}, {0.f, -120.f}, {600.f, 36.f}});
    lookMode.setActive(false);

    // The offer the countdown opens.
    GameObject* offer = nullptr;
    // As with other modals, the contents go into the returned box, while `offer` receives the
    // overlay that is switched on and off.
    GameObject& offerBox = modal(root, "unlockOffer", {620.f, 300.f}, &offer);
    say(offerBox, "UnlockTitle", {"UNLOCK FOR FREE?", "¿DESBLOQUEAR GRATIS?"}, 34,
        {{0.5f, 1.f}, {0.f, -60.f}, {580.f, 50.f}}, TextAnchor::MiddleCenter, kGold);
    say(offerBox, "UnlockText",
        {"Watch a short video and this vehicle is yours.", "Mira un vídeo corto y este vehículo es tuyo."},
        22, {{0.5f, 0.5f}, {0.f, 10.f}, {560.f, 60.f}});
    button(offerBox, "WatchUnlockVideo", {"WATCH", "VER"}, {{0.5f, 0.f}, {-130.f, 60.f}, {220.f, 66.f}},
           call(&carselection::WatchUnlockVideo), kGo, icons::play());
    button(offerBox, "CloseUnlockOffer", {"NO THANKS", "NO, GRACIAS"},
           {{0.5f, 0.f}, {130.f, 60.f}, {220.f, 66.f}}, call(&carselection::CloseUnlockOffer), kQuiet);
    offer->setActive(false);

    // From here on carselection is given its parts. The fields hold pointers to objects under the
    // root, so a widget that is removed or rebuilt must have its field here set again.
    shop.buybutton = &buy.button->gameObject();
    shop.guncost = buy.price;
    shop.guntext = &name;
    shop.lockMarker = &lock.gameObject();
    shop.delayReward_panel = &countdown;
    shop.unlockOffer = offer;
    shop.nocash = &noCashPanel(root);
    // These three go as one group; the free-look button and the look layer are passed separately
    // in the next two fields.
    shop.Off_btns = {&column, &options, &next.gameObject()};
    shop.tuochbtn = &lookOn.gameObject();
    shop.back_touch = &lookMode;
    // Hidden last, once the handlers and fields are all in place, so whoever activates the
    // returned root gets a complete screen.
    root.setActive(false);
    return root;
}

}  // namespace content::menu
