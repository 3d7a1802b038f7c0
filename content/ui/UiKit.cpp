/*
 * Assembles screen UI from small layers. A canvas is the root; below it, node() creates the object
 * and its RectTransform, and the other builders add an image, text, button or slider on top of
 * that. They return a reference to the component or object just made, so a caller can go on
 * adjusting it.
 */
#include "content/ui/UiKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

using namespace bm;

GameObject& canvas(Scene& scene, std::string name, int sortOrder) {
    GameObject& o = scene.createGameObject(std::move(name));
    o.addComponent<Canvas>().sortOrder = sortOrder;
    o.addComponent<RectTransform>().stretch();
    return o;
}

// The new object joins the parent's own scene, so `parent` must already belong to one.
GameObject& node(GameObject& parent, std::string name, const Place& place) {
    GameObject& o = parent.scene()->createGameObject(std::move(name));
    o.transform().setParent(&parent.transform(), false);
    o.addComponent<RectTransform>().place(place.anchor, place.position, place.size);
    return o;
}

// The default place is only a starting value; stretch() then fits the rect to the parent.
GameObject& fill(GameObject& parent, std::string name) {
    GameObject& o = node(parent, std::move(name), {});
    o.getComponent<RectTransform>()->stretch();
    return o;
}

Image& image(GameObject& parent, std::string name, const Place& place, Vec4 colour) {
    Image& i = node(parent, std::move(name), place).addComponent<Image>();
    i.color = colour;
    return i;
}

Image& fillImage(GameObject& parent, std::string name, Vec4 colour) {
    Image& i = fill(parent, std::move(name)).addComponent<Image>();
    i.color = colour;
    return i;
}

Text& label(GameObject& parent, std::string name, std::string text, int fontSize, const Place& place,
            TextAnchor align, Vec4 colour) {
    Text& t = node(parent, std::move(name), place).addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.alignment = align;
    t.color = colour;
    // Lets a press go through the text to whatever lies below it, such as the button it captions.
    t.raycastTarget = false;
    return t;
}

Button& button(GameObject& parent, std::string name, std::string caption, const Place& place,
               std::function<void()> onClick, Vec4 colour) {
    // `name` is copied here, not moved, because the caption's object below still needs it.
    GameObject& o = node(parent, name, place);
    o.addComponent<Image>().color = colour;
    Button& b = o.addComponent<Button>();
    if (onClick) b.onClick.addListener(std::move(onClick));  // none: another component binds it
    // Caption height follows the button's: 50 units give 22, while 20 would give about 9 and is
    // raised to 12.
    const int size = static_cast<int>(place.size.y * 0.45f);
    label(o, name + "Label", std::move(caption), size < 12 ? 12 : size,
          {{0.5f, 0.5f}, {0.f, 0.f}, place.size});
    return b;
}

Slider& meter(GameObject& parent, std::string name, const Place& place, float maxValue, Vec4 colour) {
    GameObject& o = node(parent, std::move(name), place);
    Image& track = fillImage(o, "Track", kPanel);
    track.raycastTarget = false;
    GameObject& area = fill(o, "FillArea");
    Image& bar = fillImage(area, "Fill", colour);
    bar.raycastTarget = false;
    Slider& slider = o.addComponent<Slider>();
    slider.interactable = false;
    slider.maxValue = maxValue;
    slider.fillRect = bar.gameObject().getComponent<RectTransform>();
    // The meter starts full, at the maximum set just above.
    slider.setValueWithoutNotify(maxValue);
    return slider;
}

}  // namespace content::ui
