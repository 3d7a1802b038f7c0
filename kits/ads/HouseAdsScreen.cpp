/*
 * Mirrors the ad state of the SDK into UI objects once a frame. beginFrame takes copies of the
 * visible views and the full-screen ad, builds the object tree when the first ad appears, then
 * lets place and show update it. Nothing is kept here about an ad's progress: countdowns, bar and
 * button are worked out afresh from each copy. Input goes the other way through the close button,
 * which calls the SDK, and the next frame shows the result.
 */
#include "kits/ads/HouseAdsScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"
#include "kits/ads/HouseAdCard.h"

namespace bm::ads {
namespace {

const Vec4 kWhite{1.f, 1.f, 1.f, 1.f};
const Vec4 kInk{0.08f, 0.08f, 0.1f, 1.f};
const Vec4 kAccent{1.f, 0.78f, 0.1f, 1.f};

Vec4 backdropColor(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
        case AdFormat::MRec:
            return {0.28f, 0.1f, 0.42f, 1.f};
        case AdFormat::AppOpen:
            return {0.05f, 0.33f, 0.36f, 1.f};
        default:
            return {0.07f, 0.16f, 0.4f, 1.f};
    }
}

// The RectTransform is added here because span and label dereference it without a check.
GameObject& child(GameObject& parent, const char* name) {
    GameObject& o = GameObject::create(name);
    o.transform().setParent(&parent.transform());
    o.addComponent<RectTransform>();
    return o;
}

// A rectangle between two anchor corners of its parent (fractions, y up).
RectTransform& span(GameObject& o, Vec2 from, Vec2 to) {
    auto& r = *o.getComponent<RectTransform>();
    r.stretch();
    r.anchorMin = from;
    r.anchorMax = to;
    return r;
}

Image& decoration(GameObject& parent, const char* name, Vec2 from, Vec2 to, Vec4 color) {
    GameObject& o = child(parent, name);
    span(o, from, to);
    Image& image = o.addComponent<Image>();
    image.color = color;
    // Painted parts and labels let the pointer through, so a press on the close button's text
    // still reaches the button.
    image.raycastTarget = false;
    return image;
}

// Each view shows a card of its own creative, so the banner and the rectangle differ.
GameObject& adView(GameObject& root, const char* name, int creative, CardShape shape) {
    GameObject& view = child(root, name);
    view.addComponent<Image>().color = kInk;
    GameObject& card = child(view, "Card");
    span(card, {0.f, 0.f}, {1.f, 1.f});
    buildHouseAdCard(card, creative, shape);
    // Views start hidden; place turns them on when the SDK reports them.
    view.setActive(false);
    return view;
}

Text& label(GameObject& parent, const char* name, int size, TextAnchor alignment) {
    GameObject& o = child(parent, name);
    o.getComponent<RectTransform>()->stretch();
    Text& text = o.addComponent<Text>();
    text.color = kWhite;
    text.fontSize = size;
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

void setActive(const Ref<GameObject>& o, bool active) {
    // Called every frame, so it touches the object only when the state really changes.
    if (o && o->activeSelf() != active) o->setActive(active);
}

}  // namespace

HouseAdsScreen::HouseAdsScreen(Engine& engine, std::shared_ptr<HouseAdsSdk> sdk)
    : engine_(engine), sdk_(std::move(sdk)) {}

float HouseAdsScreen::density(Vec2 screen) {
    // With no known size the fallback gives 720 / 360 = 2. beginFrame repeats the same fallback
    // for the canvas size, and the two must agree or views would be capped against the wrong size.
    if (screen.x <= 0 || screen.y <= 0) screen = {1280.f, 720.f};
    return std::max(1.f, std::min(screen.x, screen.y) / 360.f);
}

void HouseAdsScreen::build() {
    GameObject& root = GameObject::create("HouseAds");
    Canvas& canvas = root.addComponent<Canvas>();
    canvas.sortOrder = kSortOrder;
    // With this mode the size of everything follows scaleFactor, which beginFrame sets to the
    // density.
    canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    // A set root_ also tells beginFrame that the tree exists.
    root_ = &root;
    canvas_ = &canvas;
    banner_ = &adView(root, "HouseAdBanner", 0, CardShape::Row);
    mrec_ = &adView(root, "HouseAdMRec", 1, CardShape::Column);

    GameObject& full = child(root, "HouseAdFullscreen");
    full.getComponent<RectTransform>()->stretch();
    backdrop_ = &full.addComponent<Image>();  // catches the pointer: nothing below is pressed
    GameObject& card = child(full, "Card");
    // On a 640 x 360 canvas this is 256 wide and about 281 high, leaving room at the top for the
    // badge and the close button.
    span(card, {0.3f, 0.12f}, {0.7f, 0.9f});
    buildHouseAdCard(card, 2, CardShape::Column);
    GameObject& badge = child(full, "Badge");
    badge.getComponent<RectTransform>()->place({0.f, 1.f}, {16.f, -12.f}, {220.f, 40.f});
    badge_ = &label(badge, "Text", 22, TextAnchor::UpperLeft);

    GameObject& bar = child(full, "Progress");
    // Both anchors lie on the bottom edge: the width follows the parent, while the height is the
    // fixed 8 units of sizeDelta.
    span(bar, {0.f, 0.f}, {1.f, 0.f}).sizeDelta = {0.f, 8.f};
    bar.getComponent<RectTransform>()->pivot = {0.5f, 0.f};
    bar.addComponent<Image>().color = kInk;
    Image& fill = decoration(bar, "Fill", {0.f, 0.f}, {1.f, 1.f}, kAccent);
    fill.fillMethod = Image::FillMethod::Horizontal;
    progressBar_ = &bar;
    progress_ = &fill;

    GameObject& close = child(full, kCloseButtonName);
    close.getComponent<RectTransform>()->place({1.f, 1.f}, {-12.f, -12.f}, {40.f, 40.f});
    close.addComponent<Image>().color = kInk;
    Button& button = close.addComponent<Button>();
    // The listener holds its own shared pointer to the SDK, so it doesn't depend on this object's
    // lifetime. The SDK checks the close delay again itself.
    button.onClick.addListener([sdk = sdk_] { sdk->closeFullscreen(); });
    close_ = &button;
    closeLabel_ = &label(close, "Text", 24, TextAnchor::MiddleCenter);

    full.setActive(false);
    fullscreen_ = &full;
    dontDestroyOnLoad(root);
}

void HouseAdsScreen::beginFrame() {
    const auto views = sdk_->visibleViews();
    const auto ad = sdk_->fullscreen();
    // Once built, the frame continues even with no ads, because place and show must then hide what
    // was up before.
    if (!root_ && views.empty() && !ad) return;  // no ad yet: no objects
    if (!root_) build();

    const Vec2 screen = engine_.input().screenSize();
    const float d = density(screen);
    canvas_->scaleFactor = d;
    const Vec2 canvasSize = (screen.x > 0 && screen.y > 0 ? screen : Vec2(1280.f, 720.f)) / d;
    auto find = [&](AdFormat format) -> std::optional<HouseAdsSdk::ViewOnScreen> {
        // Only one view per format is drawn. The views come sorted by format and ad unit, so of
        // two visible banners the one whose ad unit sorts first wins.
        for (const auto& v : views)
            if (v.format == format) return v;
        return std::nullopt;
    };
    place(banner_, find(AdFormat::Banner), canvasSize);
    place(mrec_, find(AdFormat::MRec), canvasSize);
    show(ad);
}

void HouseAdsScreen::place(const Ref<GameObject>& view, const std::optional<HouseAdsSdk::ViewOnScreen>& shown,
                           Vec2 canvasSize) {
    setActive(view, shown.has_value());
    if (!shown || !view) return;
    // The position enum runs row by row from the top left: columns and rows at 0, 0.5 and 1.
    const int p = static_cast<int>(shown->position);
    // Anchors run upwards while the enum runs downwards, hence the 1 minus: position 7 gives
    // column 1, row 2 and the anchor (0.5, 0), the bottom centre.
    const Vec2 anchor{0.5f * static_cast<float>(p % 3), 1.f - 0.5f * static_cast<float>(p / 3)};
    view->getComponent<RectTransform>()->place(anchor, {0.f, 0.f}, glm::min(shown->size, canvasSize));
}

void HouseAdsScreen::show(const std::optional<HouseAdsSdk::FullscreenOnScreen>& ad) {
    setActive(fullscreen_, ad.has_value());
    if (!ad || !fullscreen_) return;
    backdrop_->color = backdropColor(ad->format);

    const bool rewarded = ad->format == AdFormat::Rewarded;
    setActive(progressBar_, rewarded);
    std::string badge = "Ad";
    if (rewarded) {
        // A zero length counts as a full bar, which avoids dividing by zero. Past the end the
        // clamp holds the bar at 1 until the ad is closed.
        progress_->setFillAmount(
            ad->length > 0 ? static_cast<float>(std::clamp(ad->elapsed / ad->length, 0.0, 1.0)) : 1.f);
        badge = ad->rewardEarned
                    ? "Reward earned"
                    : "Reward in " + std::to_string(static_cast<int>(std::ceil(ad->length - ad->elapsed)));
    }
    badge_->text = badge;

    // Until it may be closed, the button shows the seconds left instead of its cross.
    const double wait = ad->closableAfter - ad->elapsed;
    // Rounding up keeps the count at 1 or more while closing is barred: a delay of 5 s with 3.2 s
    // elapsed shows 2. The button opens on the same condition that closeFullscreen tests.
    closeLabel_->text = wait > 0 ? std::to_string(static_cast<int>(std::ceil(wait))) : "X";
    close_->interactable = wait <= 0;
}

}  // namespace bm::ads
