/*
 * Places the rows of the HUD's status column and paints their icons in code. Bars, icons and side
 * buttons all take their height from the same row top, so they stay level even when different
 * callers build them. Icons are painted at first use and kept in statics for later calls.
 */
#include "content/ui/HudStatus.h"

#include "engine/ui/IconPainter.h"

namespace content::hud {

using namespace bm;

namespace {

const char* const kRowNames[] = {"HealthIcon", "SprintIcon", "PoliceIcon"};
const Vec4 kRowColours[] = {{1.f, 0.32f, 0.3f, 1.f}, {0.35f, 0.85f, 1.f, 1.f}, {0.45f, 0.6f, 1.f, 1.f}};

float rowTop(Row row) {
    // Offsets grow more negative down the screen: the rows start at -122, -154 and -186.
    return kTop - kRowPitch * static_cast<float>(row);
}

Sprite paint(const char* name, void (*draw)(IconPainter&)) {
    IconPainter p(64);
    draw(p);
    return p.sprite(name);
}

}  // namespace

ui::Place barPlace(Row row) {
    // Drops the bar by half the difference in height, (26 - 16) / 2 = 5 units, so it is centred on
    // its icon.
    return {{0.f, 1.f}, {kBarLeft, rowTop(row) - 0.5f * (kIconSize - kBarHeight)}, {kBarWidth, kBarHeight}};
}

ui::Place besideBar(Row row, Vec2 size) {
    // Centres the item on the icon whatever its height: one 40 units high starts 7 units above the
    // row's top.
    return {{0.f, 1.f}, {kBarLeft + kBarWidth + 12.f, rowTop(row) + 0.5f * (size.y - kIconSize)}, size};
}

void rowIcon(GameObject& canvas, Row row) {
    // The value of the Row indexes both tables above, so they must keep the enum's order.
    const int i = static_cast<int>(row);
    Image& image =
        ui::image(canvas, kRowNames[i], {{0.f, 1.f}, {22.f, rowTop(row)}, Vec2(kIconSize)}, kRowColours[i]);
    image.sprite = icon(row);
    image.raycastTarget = false;
}

Sprite icon(Row row) {
    static const Sprite heart = paint("hud_health", [](IconPainter& p) {
        p.disc({0.32f, 0.36f}, 0.2f).disc({0.68f, 0.36f}, 0.2f);
        p.polygon({{0.13f, 0.44f}, {0.87f, 0.44f}, {0.5f, 0.88f}});
    });
    static const Sprite bolt = paint("hud_sprint", [](IconPainter& p) {
        p.polygon(
            {{0.58f, 0.04f}, {0.2f, 0.56f}, {0.46f, 0.56f}, {0.38f, 0.96f}, {0.8f, 0.42f}, {0.54f, 0.42f}});
    });
    static const Sprite badge = paint("hud_police", [](IconPainter& p) {
        // A five-pointed star inside a shield.
        p.polygon({{0.5f, 0.04f}, {0.9f, 0.18f}, {0.84f, 0.6f}, {0.5f, 0.96f}, {0.16f, 0.6f}, {0.1f, 0.18f}});
        std::vector<Vec2> star;
        for (int k = 0; k < 10; ++k) {
            // Ten points, 36 degrees apart, alternate between the outer and inner radius. With y
            // running down, the start at -90 degrees puts the first tip at the top, (0.5, 0.23).
            const float a = glm::radians(-90.f + 36.f * static_cast<float>(k));
            const float r = k % 2 ? 0.1f : 0.24f;
            star.push_back(Vec2(0.5f, 0.47f) + r * Vec2(std::cos(a), std::sin(a)));
        }
        p.erase().polygon(star);
    });
    switch (row) {
        case Row::Health:
            return heart;
        case Row::Sprint:
            return bolt;
        default:
            return badge;
    }
}

Sprite rewardClockIcon() {
    static const Sprite clock = paint("hud_reward", [](IconPainter& p) {
        p.ring({0.5f, 0.54f}, 0.36f, 0.09f);
        p.line({0.5f, 0.54f}, {0.5f, 0.32f}, 0.08f).line({0.5f, 0.54f}, {0.66f, 0.62f}, 0.08f);
        p.roundedBox({0.4f, 0.04f}, {0.6f, 0.14f}, 0.03f);
    });
    return clock;
}

}  // namespace content::hud
