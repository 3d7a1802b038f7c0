#pragma once
// The rules the shop screens share. An item's saved price key holds its price while it is not
// owned and 0 once it is; a shop seeds its keys from the scene's price lists once per
// installation, and from then on the keys, not the scene, are the truth.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/core/SavedKeys.h"

namespace ShopPrices {

// One kind of item: its price keys and the screen's price list, which the shop reloads from
// the keys.
struct Kind {
    IndexedIntKey key;
    std::vector<int>* prices = nullptr;
};

// The seeding: a flag below 0 is first repaired to 0; at 0 every price of every kind is written
// to its key (each logged when `logEach`) and the flag set to 1. Then the price lists are
// loaded back from the keys.
void seed(const IntKey& flag, std::initializer_list<Kind> kinds, bool logEach = false);

bool owned(const IndexedIntKey& key, int index);

// A purchase with cash: refused (false, nothing written) when "Cash" is below the saved price;
// otherwise "Cash" loses the price and the key becomes 0. A price equal to the balance is
// affordable.
bool buy(const IndexedIntKey& key, int index);

// Hides the lock marker of every owned item; markers are never shown again here.
void hideOwnedLocks(const IndexedIntKey& key, const std::vector<bm::Ref<bm::GameObject>>& locks);

// What a price label shows: the price in cash, nothing for an owned item.
std::string priceText(int price);

// Shows object `index` of a list and hides the rest (absent entries are skipped).
void showOnly(const std::vector<bm::Ref<bm::GameObject>>& objects, int index);

// The stats bars of item `index`: bar n shows stats[n][index].
void showStats(const std::vector<bm::Ref<bm::Slider>>& bars,
               std::initializer_list<const std::vector<int>*> stats, int index);

// Browsing with the arrows: one step back from 0 is the last item, one past the last is item 0.
int wrap(int index, size_t count);

}  // namespace ShopPrices
