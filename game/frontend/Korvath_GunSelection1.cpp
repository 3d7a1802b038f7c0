/*
 * Shows one gun model at a time and lets the player browse and buy. Each activation, arrow press
 * and successful purchase ends in gunselected, which reads the saved price, sets the label and buy
 * button, saves an owned gun and swaps model, name and stats. The member i holds the gun on show
 * and is what the arrows and buygun work from.
 */
#include "game/frontend/Korvath_GunSelection1.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/core/SavedKeys.h"
#include "game/frontend/ShopPrices.h"

using namespace bm;

void Korvath_GunSelection1::onEnable() {
    Time::setTimeScale(1.f);
    // Seeded before gun 0 is shown: an unseeded price reads 0, which means owned.
    if (!initialised_) ShopPrices::seed(SavedKeys::firsttimez, {{SavedKeys::costgunz, &cost}}, true);
    // Limits the seeding call to once per object; the key passed to seed is what carries the
    // once-per-installation rule.
    initialised_ = true;
    gunselected(0);
}

void Korvath_GunSelection1::gunselected(int index) {
    index = guard_.fit("gun", index, Guns.size());
    if (auto* source = getComponent<AudioSource>(); source && buttonSound) source->playOneShot(buttonSound);
    const int price = SavedKeys::costgunz.get(index);
    // A gun priced 300 shows its price and leaves both saved keys alone; one at 0 is written to
    // both at once.
    if (price != 0) {
        if (guncost) guncost->text = ShopPrices::priceText(price);
        if (buybutton) buybutton->setActive(true);
    } else {
        SavedKeys::Gunz.set(index);
        SavedKeys::heldGun.set(index);  // "Gunz" is the play's weapon slot from the start on
        if (guncost) guncost->text.clear();
        if (buybutton) buybutton->setActive(false);
    }
    ShopPrices::showOnly(Guns, index);
    // With an empty list no index fits, and selectedgun becomes an empty reference.
    selectedgun = IndexGuard::fits(index, Guns.size()) ? Guns[index] : Ref<GameObject>();
    // gunnames may be shorter than Guns; a gun without an entry leaves the label unchanged.
    if (guntext && IndexGuard::fits(index, gunnames.size())) guntext->text = gunnames[index];
    ShopPrices::showStats(specs, {&Damage, &Range, &Stability}, index);
    i = index;
}

void Korvath_GunSelection1::left() {
    gunselected(ShopPrices::wrap(i - 1, Guns.size()));
}

void Korvath_GunSelection1::right() {
    gunselected(ShopPrices::wrap(i + 1, Guns.size()));
}

void Korvath_GunSelection1::buygun() {
    if (auto* source = getComponent<AudioSource>(); source && buttonSound) source->playOneShot(buttonSound);
    // Buys the gun on show, so it takes no index. A refusal returns early with display and saved
    // choice as they were; success selects the gun again so that its new price is read.
    if (!ShopPrices::buy(SavedKeys::costgunz, i)) {
        if (nocash) nocash->setActive(true);
        Log::info("Don't have enough money!!!");
        return;
    }
    gunselected(i);
}
