#pragma once
// What the menu offers, as data: the outfit items and guns with their prices and stats, the
// nine missions, and every menu text in English and Spanish. An item priced 0 is owned from
// the first run. Prices reach a player's save once, the first time the shop opens.
#include <string>
#include <vector>

namespace content::catalogue {

// A text in each language the menu speaks: 0 English, 1 Spanish.
using Words = std::vector<std::string>;

struct Item {
    Words name;
    int price = 0;
    int damage = 0, range = 0, stability = 0;  // 0..100, shown on the stats bars
};

const std::vector<Item>& skins();
const std::vector<Item>& heads();
const std::vector<Item>& bracelets();
const std::vector<Item>& guns();

struct Mission {
    Words title;
    std::string headline;  // typed by the list's headline line
    std::string briefing;  // typed in the mission scene
};
const std::vector<Mission>& missions();

// Languages on the language panel, by "selectlanguage".
inline constexpr int kLanguages = 2;

}  // namespace content::catalogue
