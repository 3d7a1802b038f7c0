/*
 * Builds a full-screen loading panel, hidden until someone activates it, and paints its picture
 * pixel by pixel. The picture is made once and shared by every panel, while each panel gets its
 * own tip label, bar and percentage. The bar, the percentage label and the target scene's name are
 * handed to Brusk_Loading, and the tip list to LoadingTip, which changes the text each time the
 * panel is shown.
 */
#include "content/ui/LoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/ui/LoadingTip.h"
#include "content/ui/UiKit.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/Brusk_Loading.h"

namespace content {

using namespace bm;

namespace {

constexpr int kPictureWidth = 320, kPictureHeight = 110;

// A small fixed hash, so the skyline is the same at every start.
float hash(int n) {
    // Unsigned on purpose: the multiplications are meant to wrap, which would be undefined for a
    // signed int.
    uint32_t h = static_cast<uint32_t>(n) * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // Keeps the low 16 bits, giving a value from 0 to 1 with both ends possible.
    return static_cast<float>(h & 0xffffu) / 65535.f;
}

// The city at dusk: the sky from night blue to the glow at the horizon, a low sun, two rows of
// towers (the far ones hazier) with lit windows, and the hero's masked figure on a near roof.
Sprite duskPicture() {
    static const Sprite picture = [] {
        auto t = std::make_shared<Texture>(kPictureWidth, kPictureHeight);
        const Vec3 night{0.05f, 0.07f, 0.2f}, glow{0.98f, 0.55f, 0.25f}, far{0.22f, 0.16f, 0.3f},
            near{0.06f, 0.05f, 0.1f}, window{1.f, 0.82f, 0.45f}, suit{0.8f, 0.1f, 0.12f};
        // Integer division gives every pixel of a tower the same column number and so the same
        // height: with width 18, x from 0 to 17 is column 0. The seed keeps the two rows of towers
        // from sharing their heights.
        auto towerTop = [](int x, int width, int seed, float low, float high) {
            const int column = x / width;
            return low + (high - low) * hash(column * 7 + seed);
        };
        // Each pixel is painted from back to front, later layers overwriting earlier ones: sky,
        // sun, far towers, near towers, hero, roof. Changing the order of these steps changes what
        // hides what.
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = 0; x < kPictureWidth; ++x) {
                const float up = 1.f - static_cast<float>(y) / kPictureHeight;  // 0 bottom, 1 top
                // The power below 1 brings the night in quickly above the horizon: halfway up, the
                // sky is already about 62% night blue.
                Vec3 c = glm::mix(glow, night, std::pow(up, 0.7f));
                // The 1.2 squashes the sun a little, to about 28 pixels wide and 23 high. Towers
                // tall enough cover it, as they are painted later.
                const float sun = glm::length(Vec2(x - 230.f, (y - 62.f) * 1.2f));
                if (sun < 14.f) c = glm::mix(c, Vec3(1.f, 0.85f, 0.55f), 0.9f);
                const float farTop = towerTop(x, 18, 3, 0.35f, 0.62f);
                if (up < farTop) {
                    c = far;
                    // Remainders 2, 7, 12 and 17 give each far tower four columns of windows, one
                    // row in every six pixels. The hash leaves a bit over half of them dark.
                    if ((x % 18) % 5 == 2 && y % 6 == 2 && hash(x * 31 + y * 17) > 0.55f)
                        c = glm::mix(far, window, 0.5f);
                }
                // The shift of 9 keeps near towers from starting at the same edge as the far ones
                // at the left. The window test below uses the same shift, so windows stay at fixed
                // places within their tower.
                const float nearTop = towerTop(x + 9, 26, 11, 0.15f, 0.45f);
                if (up < nearTop) {
                    c = near;
                    if ((x + 9) % 26 % 6 == 3 && y % 7 == 3 && hash(x * 13 + y * 29) > 0.45f) c = window;
                }
                // The hero on a roof near the left, his red suit and the mask's white eyes.
                const Vec2 p(x - 70.f, y - 60.f);
                const bool head = glm::length(p - Vec2(0.f, -10.f)) < 4.5f;
                const bool body = std::fabs(p.x) < 4.f && p.y > -6.f && p.y < 10.f;
                const bool legs = std::fabs(std::fabs(p.x) - 2.f) < 1.4f && p.y >= 10.f && p.y < 18.f;
                if (head || body || legs) c = suit;
                if (glm::length(p - Vec2(-1.8f, -11.f)) < 1.f || glm::length(p - Vec2(1.8f, -11.f)) < 1.f)
                    c = Vec3(1.f);
                if (std::fabs(p.x) < 14.f && p.y >= 18.f && p.y < 50.f) c = near;  // his roof
                t->setPixel(x, y, Vec4(c, 1.f));
            }
        t->wrap = Texture::Wrap::Clamp;
        t->name = "LoadingPicture";
        t->touch();
        Sprite s;
        s.texture = t;
        s.name = "LoadingPicture";
        return s;
    }();
    return picture;
}

// English first, Spanish second in each pair: LoadingTip picks the string by that position.
const std::vector<std::array<std::string, 2>>& tips() {
    static const std::vector<std::array<std::string, 2>> list = {
        {"Tip: jump twice in the air to swing on your rope.",
         "Consejo: salta dos veces en el aire para columpiarte."},
        {"Tip: jump at a wall to crawl up it, and across the ceilings.",
         "Consejo: salta contra una pared para trepar por ella y por los techos."},
        {"Tip: strike when an enemy winds up to counter his blow.",
         "Consejo: golpea cuando un enemigo toma impulso para contraatacar."},
        {"Tip: the police come after violence; a video calls them off.",
         "Consejo: la policía llega tras la violencia; un vídeo la hace retirarse."},
        {"Tip: an empty gauge refills with a short video.",
         "Consejo: un medidor vacío se rellena con un vídeo corto."},
        {"Tip: the gift box comes back every few minutes of play.",
         "Consejo: la caja de regalo vuelve cada pocos minutos de juego."},
    };
    return list;
}

}  // namespace

GameObject& buildLoadingScreen(GameObject& parent, const std::string& name, const std::string& scene) {
    Image& shade = ui::fillImage(parent, name, Vec4(0.03f, 0.03f, 0.07f, 0.97f));  // takes every tap
    GameObject& root = shade.gameObject();
    Image& picture =
        ui::image(root, name + "Picture", {{0.5f, 0.5f}, {0.f, 125.f}, {930.f, 320.f}}, ui::kWhite);
    picture.sprite = duskPicture();
    picture.raycastTarget = false;
    ui::label(root, name + "Title", "BRUSK MAN", 72, {{0.5f, 0.5f}, {0.f, -85.f}, {1000.f, 90.f}},
              TextAnchor::MiddleCenter, ui::kAccent)
        .raycastTarget = false;
    Text& tip =
        ui::label(root, name + "Tip", tips().front()[0], 24, {{0.5f, 0.5f}, {0.f, -150.f}, {1100.f, 40.f}});
    tip.raycastTarget = false;
    auto& tipper = tip.gameObject().addComponent<LoadingTip>();
    // Set after the component is added; an enable before this point finds an empty list and
    // returns without using up a tip.
    tipper.tips = tips();
    tipper.label = &tip;
    GameObject& track =
        ui::image(root, name + "Bar", {{0.5f, 0.f}, {0.f, 120.f}, {800.f, 22.f}}, Vec4(1.f, 1.f, 1.f, 0.15f))
            .gameObject();
    GameObject& fill = ui::fill(track, name + "BarFill");
    fill.addComponent<Image>().color = ui::kAccent;
    Slider& bar = track.addComponent<Slider>();
    // The slider only displays progress, so the player can neither drag it nor reach it by
    // navigation.
    bar.interactable = false;
    bar.navigable = false;
    bar.fillRect = fill.getComponent<RectTransform>();
    Text& percent = ui::label(root, name + "Percent", "0%", 30, {{0.5f, 0.f}, {0.f, 70.f}, {300.f, 50.f}});
    auto& loading = root.addComponent<Brusk_Loading>();
    loading.loadingSlider = &bar;
    loading.loadingText = &percent;
    loading.MyScene = scene;
    // Showing the screen means activating this root, which also enables LoadingTip and moves on to
    // the next tip.
    root.setActive(false);
    return root;
}

}  // namespace content
