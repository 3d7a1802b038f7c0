// The in-game phone: a handset at the right of the screen with its three screens (categories,
// the items of one, the chosen item with its call button), and the vehicles it can call.
#include "content/ui/UiKit.h"
#include "content/vehicles/VehicleModels.h"
#include "content/world/GameHud.h"
#include "engine/ui/Canvas.h"
#include "game/world/GameUI.h"
#include "kits/touch/ButtonShortcut.h"

namespace content {

using namespace bm;
using ui::Place;

namespace {

// One line of a vehicle list. The caption is shown on the button and, except for the tank and the
// helicopter, also names the template object.
struct PhoneItem {
    const char* caption;
    VehicleModel model;
};

// The phone's lists, in the order of the categories (GameUI::Category).
const char* const kCategories[] = {"CARS", "BIKES", "TANKS", "HELICOPTERS", "WEAPONS"};
// An item's place in its list is the number handed to GameUI and the index of its template, so
// reordering a list changes both together.
const PhoneItem kCars[] = {{"HATCHBACK", VehicleModel::Hatchback},
                           {"SALOON", VehicleModel::Sedan},
                           {"TAXI", VehicleModel::Taxi},
                           {"SPORTS GT", VehicleModel::SportsCar}};
const PhoneItem kBikes[] = {{"STREET BIKE", VehicleModel::Motorbike}};
const PhoneItem kTanks[] = {{"BATTLE TANK", VehicleModel::Tank}};
const PhoneItem kHelicopters[] = {{"HELICOPTER", VehicleModel::Helicopter}};
const char* const kWeapons[] = {"GUN", "ROCKET"};
// The length of the longest list, the cars. It sets how many dots the detail screen gets, so a
// longer list needs it raised.
constexpr int kMostItems = 4;

const Vec4 kHandset{0.08f, 0.09f, 0.11f, 0.97f};
const Vec4 kScreen{0.12f, 0.2f, 0.32f, 1.f};
const Vec4 kDot{1.f, 1.f, 1.f, 0.25f};

constexpr float kRowWidth = 240.f, kRowHeight = 54.f, kRowGap = 10.f;

// Rows hang from the top of the panel in steps of 54 + 10 = 64: row 0 is at -60, row 1 at -124 and
// row 5, used by the BACK buttons, at -380, within the screen's height of 440.
Place row(int index) {
    return {{0.5f, 1.f},
            {0.f, -60.f - static_cast<float>(index) * (kRowHeight + kRowGap)},
            {kRowWidth, kRowHeight}};
}

// A template of the vehicle the phone brings; the names the vehicle kit knows the tank and
// the helicopter by (their copies are "TankMobile(Clone)" and "Helicopter(Clone)").
Ref<GameObject> vehicleTemplate(Scene& scene, VehicleModel model, const char* name) {
    VehiclePlacement placement;
    placement.asTemplate = true;
    placement.paint = Vec4(0.1f, 0.35f, 0.85f, 1.f);
    return &buildVehicle(scene, model, name, placement);
}

// Makes the press handler of an item button: it tells GameUI the item's number, then writes the
// item's name on the detail screen. The member pointer lets one function serve all five lists.
// Everything is captured by value because the handler outlives the call that made it, and each Ref
// is checked at the press.
std::function<void()> chooser(Ref<GameUI> hud, void (GameUI::*pick)(int), int item, Ref<Text> caption,
                              std::string name) {
    return [hud, pick, item, caption, name] {
        if (GameUI* h = hud.get()) (h->*pick)(item);
        if (Text* t = caption.get()) t->text = name;
    };
}

}  // namespace

void buildPhone(Scene& scene, GameUI& hud, GameObject& hudCanvas) {
    const Ref<GameUI> ref = &hud;
    // The phone's button under the mini-map, hidden with it behind the big map.
    GameObject& under = hud.panels.miniMap ? *hud.panels.miniMap : hudCanvas;
    // The mini-map must already be in hud.panels for the button to become its child; otherwise it
    // goes straight on the HUD canvas.
    Button& open =
        ui::button(under, "OpenMobileScreen", "PHONE", {{0.f, 0.f}, {0.f, -54.f}, {90.f, 44.f}}, [ref] {
            if (GameUI* h = ref.get()) h->OpenMobileScreen();
        });
    open.gameObject().addComponent<touch::ButtonShortcut>().control = "Phone";

    // Over the hero's controls (their canvas sorts above the HUD's) and under the panels.
    GameObject& canvas = ui::canvas(scene, "MobileCanvas", 5);
    GameObject& phone =
        ui::image(canvas, "MobilePhone", {{1.f, 0.5f}, {-170.f, -10.f}, {300.f, 520.f}}, kHandset)
            .gameObject();
    hud.MobilePhone = &phone;
    GameObject& screen =
        ui::image(phone, "MobileScreen", {{0.5f, 0.5f}, {0.f, 0.f}, {270.f, 440.f}}, kScreen).gameObject();
    hud.MobileScreen = &screen;
    GameObject& inner = ui::fill(screen, "MobileInerpanel");
    hud.MobileInerpanel = &inner;
    Button& off = ui::button(phone, "Mobile_Off", "X", {{1.f, 1.f}, {-6.f, -6.f}, {44.f, 30.f}}, [ref] {
        if (GameUI* h = ref.get()) h->Mobile_Off();
    });
    off.gameObject().addComponent<touch::ButtonShortcut>().control = "Phone";
    ui::label(phone, "PhoneTitle", "CALL A RIDE", 18, {{0.5f, 1.f}, {0.f, -10.f}, {200.f, 26.f}})
        .raycastTarget = false;

    // Screen 0: the categories.
    GameObject& categories = ui::fill(inner, "Screen0");
    // The count must match kCategories, and c goes to Selectitem as the category number.
    for (int c = 0; c < 5; ++c)
        ui::button(categories, "Selectitem" + std::to_string(c), kCategories[c], row(c), [ref, c] {
            if (GameUI* h = ref.get()) h->Selectitem(c);
        });

    // Screen 2: the chosen item, its number's dot and the call.
    GameObject& chosen = ui::fill(inner, "Screen2");
    // Starts empty and is filled by the item buttons' handlers. They need a Ref to it, which is
    // why screen 2 is built before screen 1.
    Text& caption = ui::label(chosen, "ChosenItem", "", 30, {{0.5f, 1.f}, {0.f, -70.f}, {250.f, 50.f}},
                              TextAnchor::MiddleCenter, ui::kAccent);
    // A row of dots, the chosen item's lit: its number's detail view.
    for (int n = 0; n < kMostItems; ++n) {
        // Four dots at -45, -15, 15 and 45 are centred on the screen; another count would need
        // another start.
        const Place place{{0.5f, 1.f}, {-45.f + 30.f * static_cast<float>(n), -130.f}, {16.f, 16.f}};
        ui::image(chosen, "itemslot", place, kDot).raycastTarget = false;
        // Made after the faint slot in the same place, so the lit dot covers it. Its position in
        // itemcode is the item number.
        Image& dot = ui::image(chosen, "itemcode" + std::to_string(n), place, ui::kWhite);
        dot.raycastTarget = false;
        hud.itemcode.emplace_back(&dot.gameObject());
    }
    ui::label(chosen, "CallHint", "Watch a video and it comes to you", 16,
              {{0.5f, 1.f}, {0.f, -170.f}, {250.f, 40.f}})
        .raycastTarget = false;
    ui::button(
        chosen, "CallNow", "CALL", row(4),
        [ref] {
            if (GameUI* h = ref.get()) h->CallNow();
        },
        ui::kAccent);
    ui::button(chosen, "ThirdScreenback", "BACK", row(5), [ref] {
        if (GameUI* h = ref.get()) h->ThirdScreenback();
    });

    // Screen 1: one list per category.
    GameObject& items = ui::fill(inner, "Screen1");
    const Ref<Text> chosenCaption = &caption;
    // Each call appends to allitems, so the calls must follow the order of kCategories: cars 0,
    // bikes 1, tanks 2, helicopters 3, weapons 4.
    auto list = [&](const char* name) -> GameObject& {
        GameObject& l = ui::fill(items, name);
        hud.allitems.emplace_back(&l);
        return l;
    };
    // What differs between the vehicle lists: the items, the GameUI vector that receives their
    // templates, and the method and button name used for a choice.
    struct VehicleList {
        const char* name;
        const PhoneItem* begin;
        const PhoneItem* end;
        std::vector<Ref<GameObject>>* templates;
        void (GameUI::*pick)(int);
        const char* action;
    };
    const VehicleList vehicles[] = {
        {"CarsList", std::begin(kCars), std::end(kCars), &hud.Cars, &GameUI::Car_itemtype, "Car_itemtype"},
        {"BikesList", std::begin(kBikes), std::end(kBikes), &hud.Bikes, &GameUI::Bike_itemtype,
         "Bike_itemtype"},
        {"TanksList", std::begin(kTanks), std::end(kTanks), &hud.tanks, &GameUI::Tank_itemtype,
         "Tank_itemtype"},
        {"HeliList", std::begin(kHelicopters), std::end(kHelicopters), &hud.Heli, &GameUI::Heli_itemtype,
         "Heli_itemtype"},
    };
    for (const VehicleList& v : vehicles) {
        GameObject& l = list(v.name);
        int n = 0;
        for (const PhoneItem* item = v.begin; item != v.end; ++item, ++n) {
            const char* root = item->model == VehicleModel::Tank         ? "TankMobile"
                               : item->model == VehicleModel::Helicopter ? "Helicopter"
                                                                         : item->caption;
            // Template and button are added in the same pass, so button n matches templates[n]
            // provided the vector was empty beforehand. A second call on the same GameUI would
            // append and break the match.
            v.templates->push_back(vehicleTemplate(scene, item->model, root));
            ui::button(l, v.action + std::to_string(n), item->caption, row(n),
                       chooser(ref, v.pick, n, chosenCaption, item->caption));
        }
    }
    // Weapons have captions but no vehicle templates, so they stay out of the table above; coming
    // last gives them index 4.
    GameObject& weaponsList = list("WeaponsList");
    for (int n = 0; n < 2; ++n)
        ui::button(weaponsList, "Weapon_itemtype" + std::to_string(n), kWeapons[n], row(n),
                   chooser(ref, &GameUI::Weapon_itemtype, n, chosenCaption, kWeapons[n]));
    ui::button(items, "SecondScreenback", "BACK", row(5), [ref] {
        if (GameUI* h = ref.get()) h->SecondScreenback();
    });

    // Listed by screen number, not in the order they were built.
    hud.Screens = {&categories, &items, &chosen};
    // The phone starts hidden, with the categories as the one screen left active inside it.
    items.setActive(false);
    chosen.setActive(false);
    phone.setActive(false);
}

}  // namespace content
