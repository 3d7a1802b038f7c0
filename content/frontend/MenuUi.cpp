/*
 * Puts the menu's widgets together from the UI kit's nodes, labels and images. say(), button(),
 * icon() and panel() are the base, and the modal box, stats bar, cash line and shop pieces combine
 * them. Child objects get names derived from the name passed in, and a function returns the part
 * its caller goes on to fill, wire or switch. No state is kept between calls.
 */
#include "content/frontend/MenuUi.h"

#include <algorithm>

#include "content/frontend/MenuIcons.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/MenuText.h"

namespace content::menu {

using namespace bm;

// Shows words[0] at first. Two or more entries add a MenuText that holds the whole list; one entry
// gives a fixed text, and an empty list an empty label.
Text& say(GameObject& parent, std::string name, const Words& words, int size, const Place& place,
          TextAnchor align, Vec4 colour) {
    Text& t = ui::label(parent, std::move(name), words.empty() ? "" : words[0], size, place, align, colour);
    if (words.size() > 1) t.gameObject().addComponent<MenuText>().texts = words;
    return t;
}

// The children are made in the order edge, icon, label. missionButton() relies on the edge being
// child 0 and on nothing else being made when sprite and caption are left out.
Button& button(GameObject& parent, std::string name, const Words& caption, const Place& place,
               std::function<void()> onClick, Vec4 colour, const Sprite& sprite) {
    GameObject& o = ui::node(parent, name, place);
    o.addComponent<Image>().color = colour;
    // A darker lower edge gives the flat button some depth.
    ui::image(o, name + "Edge", {{0.5f, 0.f}, {0.f, 3.f}, {place.size.x, 6.f}},
              colour * Vec4(0.6f, 0.6f, 0.6f, 1.f))
        .raycastTarget = false;
    Button& b = o.addComponent<Button>();
    if (onClick) b.onClick.addListener(std::move(onClick));
    const float h = place.size.y;
    const float iconSize = h * 0.56f;
    const bool hasText = !caption.empty() && !caption[0].empty();
    if (sprite) {
        // Half a height in from the left edge, or centred when there is no caption. A 400 x 100
        // button puts its 56 unit icon at x = -200 + 50 = -150.
        const float x = hasText ? -place.size.x * 0.5f + h * 0.5f : 0.f;
        icon(o, name + "Icon", sprite, {{0.5f, 0.5f}, {x, 0.f}, {iconSize, iconSize}});
    }
    if (hasText) {
        // The label gives up 0.8 of the height to the icon and moves right by half of that. For
        // 400 x 100, left is 80, the width 400 - 80 - 12 = 308, the offset 40 and the text size
        // min(42, 40) = 40.
        const float left = sprite ? h * 0.8f : 0.f;
        const int size = static_cast<int>(std::min(h * 0.42f, 40.f));
        Text& t = say(o, name + "Label", caption, size,
                      {{0.5f, 0.5f}, {left * 0.5f, 0.f}, {place.size.x - left - 12.f, h}});
        t.bestFit = true;
        t.wrap = false;  // a caption shrinks to one line instead of breaking
        t.maxSize = size;
        t.minSize = 12;
    }
    return b;
}

Image& icon(GameObject& parent, std::string name, const Sprite& sprite, const Place& place, Vec4 tint) {
    Image& i = ui::image(parent, std::move(name), place, tint);
    i.sprite = sprite;
    i.preserveAspect = true;
    i.raycastTarget = false;
    return i;
}

GameObject& panel(GameObject& parent, std::string name, const Place& place, Vec4 colour, bool blocking) {
    Image& i = ui::image(parent, std::move(name), place, colour);
    i.raycastTarget = blocking;
    return i.gameObject();
}

GameObject& screen(GameObject& parent, std::string name) {
    return ui::fill(parent, std::move(name));
}

GameObject& modal(GameObject& parent, std::string name, Vec2 size, GameObject** overlay) {
    Image& dim = ui::fillImage(parent, std::move(name), kDim);  // blocks what lies below
    if (overlay) *overlay = &dim.gameObject();
    GameObject& box = panel(dim.gameObject(), dim.gameObject().name() + "Box",
                            {{0.5f, 0.5f}, {0.f, 0.f}, size}, ui::kPanel, true);
    panel(box, box.name() + "Stripe", {{0.5f, 1.f}, {0.f, -3.f}, {size.x, 6.f}}, ui::kAccent);
    return box;
}

Slider& statsBar(GameObject& parent, std::string name, const Words& caption, const Place& place,
                 Vec4 colour) {
    GameObject& row = ui::node(parent, name + "Row", place);
    say(row, name + "Caption", caption, 20, {{0.f, 0.5f}, {0.f, 0.f}, {140.f, place.size.y}},
        TextAnchor::MiddleLeft);
    // The caption takes 140 units and 10 more are kept free, so the place has to be wider than
    // 150; a width of 400 gives a track of 250.
    const float width = place.size.x - 150.f;
    GameObject& track =
        panel(row, name, {{1.f, 0.5f}, {0.f, 0.f}, {width, 14.f}}, Vec4(1.f, 1.f, 1.f, 0.15f));
    GameObject& fill = ui::fill(track, name + "Fill");
    fill.addComponent<Image>().color = colour;
    fill.getComponent<Image>()->raycastTarget = false;
    Slider& s = track.addComponent<Slider>();
    s.minValue = 0.f;
    s.maxValue = 100.f;
    s.wholeNumbers = true;
    s.interactable = false;
    s.navigable = false;
    s.fillRect = fill.getComponent<RectTransform>();
    s.setValueWithoutNotify(0.f);
    return s;
}

Text& cashLine(GameObject& parent, std::string name, const Place& place, int size) {
    GameObject& row = panel(parent, name + "Box", place, Vec4(0.f, 0.f, 0.f, 0.45f));
    const float h = place.size.y;
    icon(row, name + "Coin", icons::coin(), {{0.f, 0.5f}, {h * 0.6f, 0.f}, {h * 0.75f, h * 0.75f}});
    // The coin's side takes 1.2 heights and the text gets the rest: a 230 x 60 line leaves 230 -
    // 72 = 158.
    const float width = place.size.x - h * 1.2f;
    return ui::label(row, std::move(name), "0", size,
                     {{0.f, 0.5f}, {h * 1.1f + width * 0.5f, 0.f}, {width, h}}, TextAnchor::MiddleLeft,
                     kGold);
}

GameObject& noCashPanel(GameObject& parent, Text** cash) {
    GameObject* overlay = nullptr;
    GameObject& box = modal(parent, "nocash", {520.f, 260.f}, &overlay);
    say(box, "NoCashTitle", {"NOT ENOUGH CASH", "NO TIENES DINERO SUFICIENTE"}, 32,
        {{0.5f, 1.f}, {0.f, -60.f}, {480.f, 50.f}}, TextAnchor::MiddleCenter, kGold);
    say(box, "NoCashText",
        {"Play the city and missions to earn more.", "Juega en la ciudad y en las misiones para ganar más."},
        20, {{0.5f, 0.5f}, {0.f, 10.f}, {460.f, 50.f}});
    if (cash) *cash = &cashLine(box, "cashtext1", {{0.5f, 0.5f}, {0.f, -40.f}, {200.f, 44.f}}, 26);
    // The callback outlives this function, so it holds a reference it can test; the local pointer
    // could not tell whether the overlay still exists.
    Ref<GameObject> ref = overlay;
    button(
        box, "nocashOk", {"OK", "VALE"}, {{0.5f, 0.f}, {0.f, 55.f}, {200.f, 60.f}},
        [ref] {
            if (ref) ref->setActive(false);
        },
        ui::kButton);
    overlay->setActive(false);
    return *overlay;
}

BuyButton buyButton(GameObject& parent, std::string name, const Place& place, std::function<void()> onClick) {
    // No caption or sprite goes in, so button() makes only the box and its edge, and the coin,
    // price and label are placed by hand.
    Button& b = button(parent, name, Words{}, place, std::move(onClick), kGo);
    GameObject& o = b.gameObject();
    const float h = place.size.y;
    icon(o, name + "Coin", icons::coin(), {{0.f, 0.5f}, {10.f, 0.f}, {h * 0.55f, h * 0.55f}});
    Text& price = ui::label(o, name + "Price", "", static_cast<int>(h * 0.42f),
                            {{0.f, 0.5f}, {h * 0.7f, 0.f}, {100.f, h}}, TextAnchor::MiddleLeft, kGold);
    // The label gets what the coin and the 100 unit price leave: a 300 x 60 button gives 300 - 42
    // - 100 = 158. The width must exceed 0.7 of the height plus 100.
    Text& label =
        say(o, name + "Label", {"BUY", "COMPRAR"}, static_cast<int>(h * 0.36f),
            {{1.f, 0.5f}, {-10.f, 0.f}, {place.size.x - h * 0.7f - 100.f, h}}, TextAnchor::MiddleRight);
    label.wrap = false;
    label.bestFit = true;
    label.maxSize = static_cast<int>(h * 0.36f);
    o.setActive(false);
    return {&b, &price};
}

}  // namespace content::menu
