/*
 * Builds house ad cards out of UI objects, with artwork painted in code instead of loaded from
 * files. A creative's index selects its texts and colours from one table, and the same index
 * selects the scene painted for it. buildHouseAdCard lays these out as a wide row or a taller
 * card, using small helpers that place each part by fractions of its parent. Pictures are cached,
 * so cards showing the same creative share one.
 */
#include "kits/ads/HouseAdCard.h"

#include <iterator>
#include <map>

#include "engine/ui/IconPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bm::ads {
namespace {

const HouseAdCreative kCreatives[] = {
    {"Sky Rally",
     "Race the clouds",
     "PLAY FREE",
     {0.36f, 0.66f, 0.95f, 1.f},
     {0.2f, 0.55f, 0.3f, 1.f},
     {1.f, 0.78f, 0.1f, 1.f}},
    {"Tower Dash",
     "How high can you go?",
     "INSTALL",
     {0.96f, 0.55f, 0.35f, 1.f},
     {0.25f, 0.2f, 0.35f, 1.f},
     {0.3f, 0.9f, 0.8f, 1.f}},
    {"Harbour Tycoon",
     "Build your port",
     "GET IT",
     {0.2f, 0.3f, 0.55f, 1.f},
     {0.1f, 0.4f, 0.6f, 1.f},
     {1.f, 0.45f, 0.4f, 1.f}},
};
// Taken from the table, so index wrapping follows when a creative is added; the picture switch in
// houseAdPicture needs its own case.
constexpr int kCreativeCount = static_cast<int>(std::size(kCreatives));

const Vec4 kCard{0.97f, 0.97f, 0.98f, 1.f};
const Vec4 kInk{0.1f, 0.1f, 0.14f, 1.f};
const Vec4 kMuted{0.35f, 0.36f, 0.42f, 1.f};
const Vec4 kBadge{0.98f, 0.76f, 0.1f, 1.f};

// `from` and `to` are opposite corners as fractions of the parent, so the layout scales with the
// card. They are set after stretch(), so they are the anchors that remain.
GameObject& part(GameObject& parent, const char* name, Vec2 from, Vec2 to) {
    GameObject& o = GameObject::create(name);
    o.transform().setParent(&parent.transform());
    auto& r = o.addComponent<RectTransform>();
    r.stretch();
    r.anchorMin = from;
    r.anchorMax = to;
    return o;
}

Image& box(GameObject& parent, const char* name, Vec2 from, Vec2 to, Vec4 colour) {
    Image& i = part(parent, name, from, to).addComponent<Image>();
    i.color = colour;
    // The parts take no pointer hits, so they do not catch a tap meant for an object behind them.
    i.raycastTarget = false;
    return i;
}

Text& words(GameObject& parent, const char* name, Vec2 from, Vec2 to, const std::string& text, int size,
            Vec4 colour, TextAnchor anchor) {
    Text& t = part(parent, name, from, to).addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = colour;
    t.alignment = anchor;
    t.raycastTarget = false;
    return t;
}

}  // namespace

const HouseAdCreative& houseAdCreative(int index) {
    // In C++ the remainder keeps the sign of the dividend, so it is shifted and reduced again:
    // with three creatives, -1 gives -1, then 2, and 4 gives 1. Any index is therefore valid.
    return kCreatives[((index % kCreativeCount) + kCreativeCount) % kCreativeCount];
}

Sprite houseAdPicture(int index) {
    static std::map<int, Sprite> made;
    // The cache is keyed by the wrapped index, so 0 and 3 find the same picture and it is painted
    // once.
    const int key = ((index % kCreativeCount) + kCreativeCount) % kCreativeCount;
    if (auto found = made.find(key); found != made.end()) return found->second;
    const HouseAdCreative& c = kCreatives[key];
    IconPainter p(96);
    // Sky in bands lightening to the horizon, a sun, hills, and a silhouette in the accent.
    for (int band = 0; band < 6; ++band) {
        // Bands start 0.7/6, about 0.117, apart but are 0.14 high, so they overlap and leave no
        // gaps. The last ends at about 0.723, just past the hills' left edge at 0.72.
        const float t = static_cast<float>(band) / 6.f;
        // Brightening by 1.25 can exceed 1, hence the clamp. The scaling also changes alpha (0.8
        // in the first band), so the polygon below puts it back to 1.
        const Vec4 colour = glm::mix(c.sky * 0.8f, glm::min(c.sky * 1.25f, Vec4(1.f)), t);
        p.polygon({{0.f, t * 0.7f}, {1.f, t * 0.7f}, {1.f, (t + 0.2f) * 0.7f}, {0.f, (t + 0.2f) * 0.7f}},
                  Vec4(Vec3(colour), 1.f));
    }
    p.disc({0.72f, 0.3f}, 0.12f, {1.f, 0.95f, 0.75f, 1.f});
    p.polygon(
        {{0.f, 0.72f}, {0.3f, 0.52f}, {0.55f, 0.66f}, {0.8f, 0.5f}, {1.f, 0.6f}, {1.f, 1.f}, {0.f, 1.f}},
        c.ground);
    // Here y grows downwards, with the sky at 0 and the ground at 1, unlike the card's anchors.
    // Every key without a case gets the ship.
    switch (key) {
        case 0:  // a racing car
            p.roundedBox({0.18f, 0.68f}, {0.7f, 0.8f}, 0.04f, c.accent);
            p.polygon({{0.3f, 0.69f}, {0.38f, 0.6f}, {0.56f, 0.6f}, {0.62f, 0.69f}}, c.accent);
            p.disc({0.3f, 0.82f}, 0.06f, kInk).disc({0.6f, 0.82f}, 0.06f, kInk);
            break;
        case 1:  // a tower and a runner's arrow up it
            p.roundedBox({0.4f, 0.2f}, {0.6f, 0.92f}, 0.02f, kInk);
            for (int floor = 0; floor < 6; ++floor)
                p.line({0.45f, 0.3f + 0.1f * static_cast<float>(floor)},
                       {0.55f, 0.3f + 0.1f * static_cast<float>(floor)}, 0.03f, c.accent);
            p.polygon({{0.22f, 0.3f}, {0.32f, 0.16f}, {0.34f, 0.34f}}, c.accent);
            break;
        default:  // a ship with a crane
            p.polygon({{0.14f, 0.72f}, {0.86f, 0.72f}, {0.76f, 0.86f}, {0.24f, 0.86f}}, c.accent);
            p.roundedBox({0.3f, 0.6f}, {0.5f, 0.72f}, 0.01f, kCard);
            p.line({0.66f, 0.72f}, {0.66f, 0.36f}, 0.04f, kInk)
                .line({0.66f, 0.36f}, {0.86f, 0.44f}, 0.03f, kInk);
            break;
    }
    auto texture = p.texture(std::string("house_ad_") + c.title);
    return made[key] = Sprite{texture, Vec4(0.f), texture->name};
}

// The face is created first and the badge last, because the badge overlaps a corner of the
// picture. Row returns early; any other shape gets the tall layout.
void buildHouseAdCard(GameObject& card, int creative, CardShape shape) {
    const HouseAdCreative& c = houseAdCreative(creative);
    box(card, "CardFace", {0.f, 0.f}, {1.f, 1.f}, kCard);
    if (shape == CardShape::Row) {
        box(card, "Picture", {0.01f, 0.06f}, {0.17f, 0.94f}, Vec4(1.f)).sprite = houseAdPicture(creative);
        words(card, "Title", {0.2f, 0.45f}, {0.7f, 0.95f}, c.title, 18, kInk, TextAnchor::MiddleLeft);
        words(card, "Tagline", {0.2f, 0.05f}, {0.7f, 0.48f}, c.tagline, 12, kMuted, TextAnchor::MiddleLeft);
        // Scaling by 0.85 darkens the accent but also cuts its alpha to 0.85; adding 0.15 to alpha
        // alone makes the button opaque again.
        GameObject& action =
            box(card, "CallToAction", {0.72f, 0.18f}, {0.98f, 0.82f}, c.accent * 0.85f + Vec4(0, 0, 0, 0.15f))
                .gameObject();
        words(action, "Label", {0.f, 0.f}, {1.f, 1.f}, c.action, 14, kInk, TextAnchor::MiddleCenter);
        GameObject& badge = box(card, "AdBadge", {0.01f, 0.6f}, {0.08f, 0.94f}, kBadge).gameObject();
        words(badge, "Label", {0.f, 0.f}, {1.f, 1.f}, "Ad", 11, kInk, TextAnchor::MiddleCenter);
        return;
    }
    // The tall layout stacks upwards from the bottom: button from 0.025, tagline from 0.12, title
    // from 0.2 and picture from 0.36.
    box(card, "Picture", {0.04f, 0.36f}, {0.96f, 0.96f}, Vec4(1.f)).sprite = houseAdPicture(creative);
    words(card, "Title", {0.05f, 0.2f}, {0.95f, 0.35f}, c.title, 24, kInk, TextAnchor::MiddleLeft);
    words(card, "Tagline", {0.05f, 0.12f}, {0.95f, 0.22f}, c.tagline, 15, kMuted, TextAnchor::MiddleLeft);
    GameObject& action =
        box(card, "CallToAction", {0.5f, 0.025f}, {0.96f, 0.12f}, c.accent * 0.85f + Vec4(0, 0, 0, 0.15f))
            .gameObject();
    words(action, "Label", {0.f, 0.f}, {1.f, 1.f}, c.action, 16, kInk, TextAnchor::MiddleCenter);
    GameObject& badge = box(card, "AdBadge", {0.04f, 0.86f}, {0.14f, 0.96f}, kBadge).gameObject();
    words(badge, "Label", {0.f, 0.f}, {1.f, 1.f}, "Ad", 13, kInk, TextAnchor::MiddleCenter);
}

}  // namespace bm::ads
