/*
 * Holds the menu's outfit items, guns and missions as fixed tables. Each table is built on the
 * first call and lasts until the program ends, so references and pointers into it stay valid.
 * Position matters: screens find an entry by its index, so moving or inserting one changes what an
 * existing index means.
 */
#include "content/frontend/MenuCatalogue.h"

namespace content::catalogue {

// The columns are the name in English and Spanish, the price, then damage, range and stability.
// Frost costs 600 and has 60, 65 and 55.
const std::vector<Item>& skins() {
    static const std::vector<Item> list = {
        {{"Crimson", "Carmesí"}, 0, 55, 50, 60},     {{"Frost", "Escarcha"}, 600, 60, 65, 55},
        {{"Venom", "Veneno"}, 1200, 72, 55, 62},     {{"Midnight", "Medianoche"}, 2000, 78, 70, 66},
        {{"Phantom", "Fantasma"}, 3500, 90, 82, 75},
    };
    return list;
}

// These entries give just a name and a price; the three stats keep their default of 0.
const std::vector<Item>& heads() {
    static const std::vector<Item> list = {
        {{"Classic mask", "Máscara clásica"}, 0},   {{"Ghost mask", "Máscara fantasma"}, 300},
        {{"Shadow mask", "Máscara sombra"}, 600},   {{"Steel mask", "Máscara de acero"}, 900},
        {{"Storm mask", "Máscara tormenta"}, 1500},
    };
    return list;
}

// Laid out like the heads, with no stats of their own.
const std::vector<Item>& bracelets() {
    static const std::vector<Item> list = {
        {{"Iron cuff", "Brazalete de hierro"}, 0}, {{"Ember cuff", "Brazalete brasa"}, 200},
        {{"Tide cuff", "Brazalete marea"}, 400},   {{"Bronze cuff", "Brazalete de bronce"}, 700},
        {{"Gold cuff", "Brazalete de oro"}, 1000},
    };
    return list;
}

// Same columns as the skins. The Rifle at index 2 costs 1500 and has damage 62, range 85 and
// stability 70.
const std::vector<Item>& guns() {
    static const std::vector<Item> list = {
        {{"Pistol", "Pistola"}, 0, 35, 40, 80},
        {{"Compact SMG", "Subfusil"}, 800, 45, 45, 60},
        {{"Rifle", "Fusil"}, 1500, 62, 85, 70},
        {{"Shotgun", "Escopeta"}, 2500, 85, 30, 55},
        {{"Plasma blaster", "Bláster de plasma"}, 4000, 95, 75, 50},
    };
    return list;
}

// The entry at index 0 is Mission 1, and the number is also written into the headline, so
// reordering means editing those texts too. Titles have both languages, while headlines and
// briefings have one.
const std::vector<Mission>& missions() {
    static const std::vector<Mission> list = {
        {{"First Patrol", "Primera patrulla"},
         "Mission 1: First Patrol",
         "Reach the square before the clock runs out and show the city you are here."},
        {{"Street Gang", "Banda callejera"},
         "Mission 2: Street Gang",
         "A gang has taken the corner by the park. Beat every one of them."},
        {{"Taxi Run", "Carrera de taxi"},
         "Mission 3: Taxi Run",
         "A passenger is late for the station. Drive fast, drive safe."},
        {{"Hot Delivery", "Entrega caliente"},
         "Mission 4: Hot Delivery",
         "The pizza must arrive hot. Every second counts."},
        {{"Rooftop Chase", "Persecución en azoteas"},
         "Mission 5: Rooftop Chase",
         "Swing across the rooftops and reach every marker in time."},
        {{"Ambush", "Emboscada"},
         "Mission 6: Ambush",
         "Two gangs are waiting for you. Fight them one group at a time."},
        {{"Rescue", "Rescate"},
         "Mission 7: Rescue",
         "Pick up the stranded citizens and bring them to safety."},
        {{"The Bomb", "La bomba"},
         "Mission 8: The Bomb",
         "A bomb is ticking downtown. Find it and defuse it before it blows."},
        {{"Showdown", "Duelo final"},
         "Mission 9: Showdown",
         "The gang boss is in the open. End this for good."},
    };
    return list;
}

}  // namespace content::catalogue
