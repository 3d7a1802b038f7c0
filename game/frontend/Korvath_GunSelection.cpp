/*
 * Runs three item lists side by side: skins, heads and bracelets, each with its own shown index,
 * price key, lock markers and saved choice. Arrows and taps end in one of the three select
 * methods, which bring the index into range, show the item and hand it to showPrice, where price 0
 * means owned and saves the choice. Buying goes through ShopPrices::buy and then selects the same
 * item again, so a fresh purchase is saved by that same path. Prices have to be seeded before any
 * selection, which onEnable takes care of.
 */
#include "game/frontend/Korvath_GunSelection.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineStartReset.h"
#include "engine/core/Log.h"
#include "game/ads/RewardedVideoAdz.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/ShopPrices.h"

using namespace bm;

Korvath_GunSelection* Korvath_GunSelection::instant = nullptr;
namespace {
// The constant exists for its initialiser, which registers the reset before the game runs. A
// pointer kept from an earlier run in the same process would name a screen that is gone.
const bool instantReset = resetAtEngineStart([] { Korvath_GunSelection::instant = nullptr; });
}  // namespace

namespace {

// Scene references may be unset; such a step is skipped and the rest of the caller still runs.
void setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

using ShopPrices::wrap;

}  // namespace

void Korvath_GunSelection::onEnable() {
    Time::setTimeScale(1.f);
    // The prices are seeded before the first selection reads them: an unseeded key reads 0,
    // which would count every item as owned.
    if (!initialised_)
        ShopPrices::seed(SavedKeys::firsttime, {{SavedKeys::costgun, &cost},
                                                {SavedKeys::costHead, &headcost},
                                                {SavedKeys::costBand, &bandcost}});
    // Has to come before firstActivation: it sets i, which that method uses for the saved skin,
    // the price label and the stats.
    gunselected(guard_.fit(SavedKeys::Gun.name, SavedKeys::Gun.get(), Guns.size()));
    if (!initialised_) firstActivation();
}

void Korvath_GunSelection::firstActivation() {
    initialised_ = true;
    instant = this;
    // j and k come from the scene and have not passed the guard yet, so an index beyond its list
    // falls back to 0 before it is used to look up prices.
    j = IndexGuard::fits(j, heromasks.size()) ? j : 0;
    k = IndexGuard::fits(k, herobands.size()) ? k : 0;
    // The screen opens on its initial head and bracelet; they become the choice only when owned.
    if (ShopPrices::owned(SavedKeys::costHead, j)) SavedKeys::heads.set(j);
    if (ShopPrices::owned(SavedKeys::costBand, k)) SavedKeys::bands.set(k);
    if (ShopPrices::owned(SavedKeys::costgun, i)) SavedKeys::Gun.set(i);
    // The model wears what is saved.
    ShopPrices::showOnly(heromasks,
                         guard_.fit(SavedKeys::heads.name, SavedKeys::heads.get(), heromasks.size()));
    ShopPrices::showOnly(herobands,
                         guard_.fit(SavedKeys::bands.name, SavedKeys::bands.get(), herobands.size()));
    if (guncost) guncost->text = ShopPrices::priceText(SavedKeys::costgun.get(i));
    if (headcostText) headcostText->text = ShopPrices::priceText(SavedKeys::costHead.get(j));
    if (bandcostText) bandcostText->text = ShopPrices::priceText(SavedKeys::costBand.get(k));
    showStats(i);
    unlock_status_skin();
    unlock_status_head();
    unlock_status_braclet();
}

void Korvath_GunSelection::onDestroy() {
    // Another screen may have published itself since; its pointer must survive the end of this
    // one.
    if (instant == this) instant = nullptr;
}

void Korvath_GunSelection::playClick(size_t index) {
    // A missing clip means silence, so a scene may supply fewer sounds than the code asks for.
    if (index >= buttonSound.size()) return;
    if (auto* source = getComponent<AudioSource>()) source->playOneShot(buttonSound[index]);
}

void Korvath_GunSelection::showStats(int index) {
    ShopPrices::showStats(specs, {&Damage, &Range, &Stability}, index);
}

void Korvath_GunSelection::wearSkin(int index) {
    // Still needed after the guard: with an empty Guns list no index fits, not even 0. The texture
    // is remembered in selectedgun even when there is no hero to wear it.
    if (!IndexGuard::fits(index, Guns.size())) return;
    selectedgun = Guns[index];
    if (!hero) return;
    if (auto material = hero->instanceMaterial(0)) {
        material->setTexture("_MainTex", selectedgun);
        material->setTexture("_DetailAlbedoMap", selectedgun);
    }
}

void Korvath_GunSelection::showPrice(const IndexedIntKey& key, int index, const Ref<Text>& label,
                                     const Ref<GameObject>& buy, const IntKey& choice) {
    const int price = key.get(index);
    // With a price of 500 the label and the buy button appear and the saved choice stays. With 0
    // the index is written to the choice, the label is emptied and the button hidden, so looking
    // at an owned item is enough to choose it.
    if (price != 0) {
        if (label) label->text = ShopPrices::priceText(price);
        setActive(buy, true);
    } else {
        choice.set(index);
        if (label) label->text.clear();
        setActive(buy, false);
    }
}

void Korvath_GunSelection::gunselected(int index) {
    // Every later step indexes a list by this value, so it is corrected first. onEnable calls this
    // method too, which is why the click also sounds when the screen opens.
    index = guard_.fit("outfit", index, Guns.size());
    setActive(Rewardedbtn, false);
    playClick(0);
    showPrice(SavedKeys::costgun, index, guncost, buybutton, SavedKeys::Gun);
    i = index;
    ShopPrices::showOnly(bodyhover, index);
    wearSkin(index);
    showStats(index);
}

void Korvath_GunSelection::headselected(int index) {
    index = guard_.fit("head", index, heromasks.size());
    playClick(0);
    setActive(Rewardedbtn, false);
    // The model tries the head on whether or not it is owned; only showPrice decides if it is also
    // saved.
    ShopPrices::showOnly(heromasks, index);
    showPrice(SavedKeys::costHead, index, headcostText, buyheadbtn, SavedKeys::heads);
    j = index;
    ShopPrices::showOnly(headhover, index);
}

void Korvath_GunSelection::bandselected(int index) {
    index = guard_.fit("bracelet", index, herobands.size());
    playClick(0);
    ShopPrices::showOnly(herobands, index);
    ShopPrices::showOnly(bandhover, index);
    const bool locked = !ShopPrices::owned(SavedKeys::costBand, index);
    showPrice(SavedKeys::costBand, index, bandcostText, buybandbtn, SavedKeys::bands);
    Log::info(locked ? "bandUnbuy" : "bandbuy");
    k = index;
}

void Korvath_GunSelection::left() {
    // With 5 skins, left from 0 asks for -1 and right from 4 asks for 5. wrap must see these
    // before the guard does, because the guard would turn both into item 0.
    gunselected(wrap(i - 1, Guns.size()));
}
void Korvath_GunSelection::right() {
    gunselected(wrap(i + 1, Guns.size()));
}
void Korvath_GunSelection::headleft() {
    headselected(wrap(j - 1, heromasks.size()));
}
void Korvath_GunSelection::headright() {
    headselected(wrap(j + 1, heromasks.size()));
}
void Korvath_GunSelection::bandleft() {
    bandselected(wrap(k - 1, herobands.size()));
}
void Korvath_GunSelection::bandright() {
    bandselected(wrap(k + 1, herobands.size()));
}

void Korvath_GunSelection::refuse() {
    setActive(nocash, true);
    Log::info("Don't have enough money!!!");
}

void Korvath_GunSelection::buygun(int value) {
    playClick(0);
    // i moves to the requested skin before the payment, so the arrows go on from there even after
    // a refusal.
    i = guard_.fit("outfit", value, Guns.size());
    if (!ShopPrices::buy(SavedKeys::costgun, i)) return refuse();
    // Reached only after a successful purchase. The locks are refreshed from the price keys, then
    // the reselection reads the new price, updates the label and button and saves the skin.
    unlock_status_skin();
    gunselected(i);
}

void Korvath_GunSelection::buyHead(int value) {
    playClick(0);
    j = guard_.fit("head", value, heromasks.size());
    if (!ShopPrices::buy(SavedKeys::costHead, j)) return refuse();
    unlock_status_head();
    headselected(j);
}

void Korvath_GunSelection::buyBand(int value) {
    playClick(0);
    k = guard_.fit("bracelet", value, herobands.size());
    if (!ShopPrices::buy(SavedKeys::costBand, k)) return refuse();
    unlock_status_braclet();
    bandselected(k);
}

// Index 0 is the skin tab, 1 heads, 2 bracelets. Each tab starts at item 0 through the normal
// selection, which sets that tab's own buy button; the buttons of the other two are then hidden,
// as their selections did not run. An unknown index only plays the click.
void Korvath_GunSelection::change_Spce(int index) {
    playClick(1);
    switch (index) {
        case 2:
            bandselected(0);
            setActive(buyheadbtn, false);
            setActive(buybutton, false);
            break;
        case 1:
            headselected(0);
            setActive(buybandbtn, false);
            setActive(buybutton, false);
            break;
        case 0:
            gunselected(0);
            setActive(buybandbtn, false);
            setActive(buyheadbtn, false);
            break;
        default:
            return;
    }
    // bandselected, unlike the other two selections, does not hide this button itself, so the
    // bracelet tab depends on this line.
    setActive(Rewardedbtn, false);
    if (RewardedVideoAdz::Ins) RewardedVideoAdz::Ins->typeselected = index;
}

// Works from the price keys alone, so it must run after seeding and again after each purchase.
void Korvath_GunSelection::unlock_status_skin() {
    ShopPrices::hideOwnedLocks(SavedKeys::costgun, bodylock);
}
void Korvath_GunSelection::unlock_status_head() {
    ShopPrices::hideOwnedLocks(SavedKeys::costHead, headlock);
}
void Korvath_GunSelection::unlock_status_braclet() {
    ShopPrices::hideOwnedLocks(SavedKeys::costBand, bandlock);
}
