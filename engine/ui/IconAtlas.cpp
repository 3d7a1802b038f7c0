/*
 * Places painted pictures on shared texture pages and remembers where each went, so that a
 * repeated picture returns its earlier place. A request is first checked for size, then looked up
 * by name, size and pixel hash, and only then given a new place on the current page. The page
 * being filled is held strongly; full pages and the lookup records hold weak references, so it is
 * the sprites that keep a full page alive. One mutex guards all of this state.
 */
#include "engine/ui/IconAtlas.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <tuple>

namespace bm {
namespace {

struct Page {
    std::shared_ptr<Texture> texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

// The weak reference keeps a record from holding its page alive. The rectangle is x, y, width and
// height in texels, without the border.
struct Placed {
    std::weak_ptr<Texture> page;
    Vec4 rect;
};

struct Atlas {
    std::mutex mutex;
    Page current;                              // the page being filled, held strongly
    std::vector<std::weak_ptr<Texture>> full;  // full pages, alive while sprites use them
    int pagesMade = 0;
    // name, width, height, hash of the pixels
    std::map<std::tuple<std::string, int, int, size_t>, Placed> placed;
};

Atlas& atlas() {
    static Atlas a;
    return a;
}

std::shared_ptr<Texture> newPage(int index) {
    // Clear texels are white, as the painted pictures' are, so filtering never darkens edges.
    std::vector<uint8_t> clear(static_cast<size_t>(IconAtlas::kPageSize) * IconAtlas::kPageSize * 4, 255);
    for (size_t i = 3; i < clear.size(); i += 4) clear[i] = 0;
    auto t = std::make_shared<Texture>(IconAtlas::kPageSize, IconAtlas::kPageSize, std::move(clear));
    t->wrap = Texture::Wrap::Clamp;
    t->name = "IconAtlas" + std::to_string(index);
    return t;
}

// Confirms a hash match texel by texel, since different pictures can share a hash. The picture
// must have the rectangle's size, which holds because width and height are part of the key.
bool samePixels(const Texture& page, Vec4 rect, const std::vector<uint8_t>& rgba) {
    const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y), w = static_cast<int>(rect.z);
    const auto& pixels = page.pixels();
    for (int y = 0; y < static_cast<int>(rect.w); ++y)
        if (!std::equal(rgba.begin() + static_cast<ptrdiff_t>(y) * w * 4,
                        rgba.begin() + static_cast<ptrdiff_t>(y + 1) * w * 4,
                        pixels.begin() + (static_cast<ptrdiff_t>(y0 + y) * IconAtlas::kPageSize + x0) * 4))
            return false;
    return true;
}

// Sizes below 1 become 1, surplus bytes are dropped and missing ones stay 0: a 2 x 2 picture with
// 10 bytes fills the first 10 of 16 and leaves the rest clear.
Sprite ownTexture(int width, int height, const std::vector<uint8_t>& rgba, const std::string& name) {
    auto own = std::make_shared<Texture>(std::max(width, 1), std::max(height, 1));
    std::vector<uint8_t> pixels(static_cast<size_t>(own->width()) * own->height() * 4, 0);
    std::copy_n(rgba.begin(), std::min(rgba.size(), pixels.size()), pixels.begin());
    own->setPixels(std::move(pixels));
    own->wrap = Texture::Wrap::Clamp;
    own->name = name;
    return Sprite{own, Vec4(0.f), name};
}

}  // namespace

Sprite IconAtlas::add(int width, int height, const std::vector<uint8_t>& rgba, const std::string& name) {
    // The border counts on both sides, so the largest side that fits a page is 1024 - 8 = 1016.
    const int w = width + 2 * kBorder, h = height + 2 * kBorder;
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4 ||
        w > kPageSize || h > kPageSize)
        return ownTexture(width, height, rgba, name);

    Atlas& a = atlas();
    // Held to the end, so lookup, placing and copying are one step and two threads adding the same
    // picture share one place.
    std::lock_guard lock(a.mutex);
    const size_t hash = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(rgba.data()), rgba.size()));
    const auto key = std::make_tuple(name, width, height, hash);
    if (auto found = a.placed.find(key); found != a.placed.end()) {
        // If the page has died or the pixels differ, the picture is placed afresh and its record
        // overwritten below.
        if (auto page = found->second.page.lock(); page && samePixels(*page, found->second.rect, rgba))
            return Sprite{page, found->second.rect, name};
    }

    Page& page = a.current;
    const auto fitsOnShelf = [&] {
        return page.shelfX + w <= kPageSize && page.shelfY + std::max(page.shelfHeight, h) <= kPageSize;
    };
    // A new shelf on the same page is tried first; the second test below then decides whether a
    // new page is needed.
    if (page.texture && !fitsOnShelf()) {
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (!page.texture || !fitsOnShelf()) {
        if (page.texture) a.full.emplace_back(page.texture);
        // The page just retired is still held by the current page here, so it survives this sweep;
        // if no sprite uses it, a later sweep removes it.
        std::erase_if(a.full, [](const std::weak_ptr<Texture>& p) { return p.expired(); });
        std::erase_if(a.placed, [](const auto& entry) { return entry.second.page.expired(); });
        page = Page{newPage(a.pagesMade++)};
    }
    const int x0 = page.shelfX + kBorder, y0 = page.shelfY + kBorder;
    page.texture->writeRegion(x0, y0, width, height, rgba.data());
    // The step includes both borders: a first 64-wide picture starts at x 4 and moves the shelf to
    // 72, so the next starts at 76, 8 clear texels after the first ends at 68.
    page.shelfX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    const Vec4 rect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(width),
                    static_cast<float>(height));
    a.placed[key] = Placed{page.texture, rect};
    return Sprite{page.texture, rect, name};
}

int IconAtlas::livePages() {
    Atlas& a = atlas();
    std::lock_guard lock(a.mutex);
    // Expired entries stay in the list until the next page is made, so they have to be skipped
    // here.
    return (a.current.texture ? 1 : 0) +
           static_cast<int>(
               std::count_if(a.full.begin(), a.full.end(), [](const auto& p) { return !p.expired(); }));
}

}  // namespace bm
