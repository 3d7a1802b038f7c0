/*
 * Builds two separate pieces of menu: a hidden rating dialog with five stars, and a strip with two
 * slots that promote other games. In the strip, crosspromoz gets icons and addresses in matching
 * order, and its slot images show the icons. The caption over a slot is tied to its icon only by
 * the sprite's name, which gameIcon writes and IconCaption reads back every frame.
 */
#include "content/frontend/MenuIcons.h"
#include "content/frontend/MenuScreens.h"
#include "content/frontend/MenuUi.h"
#include "engine/core/Str.h"
#include "game/core/GameLinks.h"
#include "game/frontend/crosspromoz.h"
#include "game/frontend/feedback.h"
#include "kits/uiextras/ScalePulse.h"

namespace content::menu {

using namespace bm;

namespace {

// An icon for another game: a tile of its own colour with its initial letters.
Sprite gameIcon(int n) {
    static const Vec4 colours[] = {{0.85f, 0.2f, 0.2f, 1.f},
                                   {0.2f, 0.55f, 0.9f, 1.f},
                                   {0.2f, 0.7f, 0.35f, 1.f},
                                   {0.9f, 0.6f, 0.1f, 1.f},
                                   {0.55f, 0.3f, 0.8f, 1.f}};
    Sprite s;
    // Colours repeat after five: icon 5 gets the first colour again.
    s.texture = Texture::solid(colours[n % 5]);
    // IconCaption takes the number back out of this name, so the two must change together.
    s.name = str("OtherGame", n);
    return s;
}

// Indexed by the number in the icon's name, in the same order as the colours above. IconCaption's
// limit of 5 must match the number of entries.
const char* const kOtherGames[] = {"STREET\nRACER", "SKY\nCOURIER", "HARBOUR\nHEIST", "TOWER\nRUSH",
                                   "NIGHT\nPATROL"};

// The other game's name over its tile, following the icon the strip put in the slot.
class IconCaption : public Behaviour {
public:
    Ref<Image> image;
    void update() override {
        auto* text = getComponent<Text>();
        if (!image || !text) return;
        const std::string& name = image->sprite.name;  // "OtherGameN"
        // "OtherGame" is nine characters, so one digit makes ten: "OtherGame3" gives 3. A name of
        // another length, such as an empty one or "OtherGame12", gives -1 and a blank caption.
        const int n = name.size() == 10 ? name.back() - '0' : -1;
        const std::string shown = n >= 0 && n < 5 ? kOtherGames[n] : "";
        // Written only on a change, since this runs every frame.
        if (text->text != shown) text->text = shown;
    }
};

}  // namespace

// Returns the overlay, which also carries the feedback component. Star presses and the closing
// button both act through references that are checked first.
GameObject& buildRatingPanel(GameObject& canvas) {
    GameObject* overlay = nullptr;
    GameObject& box = modal(canvas, "feedback", {640.f, 340.f}, &overlay);
    say(box, "FeedbackTitle", {"ENJOYING BRUSK MAN?", "¿TE GUSTA BRUSK MAN?"}, 34,
        {{0.5f, 1.f}, {0.f, -55.f}, {600.f, 50.f}}, TextAnchor::MiddleCenter, ui::kAccent);
    auto& rating = overlay->addComponent<feedback>();
    Ref<feedback> ref = &rating;
    // Stars count from 1, which is the number starfeedback receives. They stand 110 apart, from x
    // = -220 to 220.
    for (int n = 1; n <= 5; ++n) {
        Button& b = button(
            box, str("starfeedback", n), Words{},
            {{0.5f, 0.5f}, {-220.f + 110.f * (n - 1), 10.f}, {96.f, 96.f}},
            [ref, n] {
                if (ref) ref->starfeedback(n);
            },
            kQuiet);
        // A faint star that stays in place. The gold one, of the same size, goes on top, and only
        // that one is handed to the component: stars[0] is star 1.
        icon(b.gameObject(), str("StarShade", n), icons::star(), {{0.5f, 0.5f}, {0.f, 0.f}, {70.f, 70.f}},
             Vec4(1.f, 1.f, 1.f, 0.25f));
        rating.stars.emplace_back(&icon(b.gameObject(), str("Star", n), icons::star(),
                                        {{0.5f, 0.5f}, {0.f, 0.f}, {70.f, 70.f}}, kGold));
    }
    Ref<GameObject> overlayRef = overlay;
    Button& ok = button(
        box, "ok", {"THANKS FOR TELLING US", "GRACIAS POR DECÍRNOSLO"},
        {{0.5f, 0.f}, {0.f, 50.f}, {380.f, 60.f}},
        [overlayRef] {
            if (overlayRef) overlayRef->setActive(false);
        },
        kGo);
    rating.ok = &ok.gameObject();
    // Starts hidden; the component holds the object, so it can bring the button up later.
    ok.gameObject().setActive(false);
    overlay->setActive(false);
    return *overlay;
}

// Unlike the rating dialog, the strip is not switched off before it is returned.
GameObject& buildCrossPromotion(GameObject& parent) {
    GameObject& strip = panel(parent, "crosspromoz", {{1.f, 0.5f}, {-90.f, 20.f}, {150.f, 300.f}},
                              Vec4(0.f, 0.f, 0.f, 0.35f));
    say(strip, "CrossPromoTitle", {"MORE GAMES", "MÁS JUEGOS"}, 18,
        {{0.5f, 1.f}, {0.f, -18.f}, {150.f, 28.f}});
    auto& promo = strip.addComponent<crosspromoz>();
    Ref<crosspromoz> ref = &promo;
    const std::vector<std::string> urls = GameLinks::crossPromoGames();
    // One icon per address, so icons[n] and gameurls[n] describe the same game.
    for (size_t n = 0; n < urls.size(); ++n) promo.icons.push_back(gameIcon(static_cast<int>(n)));
    promo.gameurls = urls;
    for (int slot = 0; slot < 2; ++slot) {
        Button& b = button(
            strip, slot == 0 ? "iconpres1" : "iconpres2", Words{},
            {{0.5f, 1.f}, {0.f, -100.f - 130.f * slot}, {116.f, 116.f}},
            [ref, slot] {
                if (!ref) return;
                slot == 0 ? ref->iconpres1() : ref->iconpres2();
            },
            ui::kWhite);
        // Entry 0 is the upper slot and entry 1 the lower one, matching iconpres1 and iconpres2.
        promo.placeholder.emplace_back(b.gameObject().getComponent<Image>());
        // The game's name over its tile follows the icon shown.
        Text& label = ui::label(b.gameObject(), b.gameObject().name() + "Name", "", 18,
                                {{0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f}});
        // Must sit on the label's own object, because it looks for its Text there; the image it
        // watches belongs to the button.
        label.gameObject().addComponent<IconCaption>().image = b.gameObject().getComponent<Image>();
    }
    strip.addComponent<uiextras::ScalePulse>().scale = 1.04f;
    return strip;
}

}  // namespace content::menu
