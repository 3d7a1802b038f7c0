/*
 * Drives the outfit and gun shops through the real menu by pressing controls by name, then
 * compares the saved keys with what the screens show. Each test starts from a fresh in-memory
 * store, and the menu itself seeds the prices: Play for the outfits, Next for the guns. A saved
 * price of 0 means the item is owned. Browsing changes what is displayed, while the saved choice
 * moves only to an owned item, so many tests check the two separately. Opening the menu again
 * within a test keeps the store, which shows what survives a restart.
 */
#include "content/frontend/MenuCatalogue.h"
#include "tests/game/frontend/MenuFixture.h"

using namespace bm;
using namespace bm::test;
namespace cat = content::catalogue;

using Shop = MenuFixture;

TEST_F(Shop, AFreshInstallSeedsEveryPriceBeforeTheFirstSelectionReadsIt) {
    open();
    press("Play");
    ASSERT_TRUE(shown("Korvath_GunSelection"));
    // Pairs each saved price key with the catalogue list it is seeded from, so one loop can check
    // all three kinds of outfit item.
    const std::pair<IndexedIntKey, const std::vector<cat::Item>*> kinds[] = {
        {SavedKeys::costgun, &cat::skins()},
        {SavedKeys::costHead, &cat::heads()},
        {SavedKeys::costBand, &cat::bracelets()}};
    for (const auto& [key, items] : kinds)
        for (size_t i = 0; i < items->size(); ++i)
            EXPECT_EQ(key.get(int(i)), (*items)[i].price) << key.name(int(i));
    EXPECT_EQ(SavedKeys::firsttime.get(), 1);
    // Item 0 of each kind is free: owned, no lock, the saved choice; priced items stay locked.
    EXPECT_EQ(SavedKeys::Gun.get(), 0);
    EXPECT_FALSE(shown("SkinLock0"));
    EXPECT_TRUE(shown("SkinLock1"));
    EXPECT_FALSE(shown("buygun"));
    EXPECT_EQ(outfits().guncost->text, "");

    // The gun prices are seeded when the gun screen first opens, and it opens on gun 0.
    SavedKeys::Gunz.set(3);
    press("Next");
    for (size_t i = 0; i < cat::guns().size(); ++i)
        EXPECT_EQ(SavedKeys::costgunz.get(int(i)), cat::guns()[i].price);
    // The 3 saved just before the screen opened has been overwritten, so the reset reaches the
    // store and not just the display.
    EXPECT_EQ(SavedKeys::Gunz.get(), 0);
    EXPECT_EQ(guns().i, 0);
}

TEST_F(Shop, ASeedFlagBelowZeroIsRepairedAndSeeds) {
    // A value that is neither unset nor the 1 left by seeding. It must not pass for "already
    // seeded", or the prices would never be written.
    SavedKeys::firsttime.set(-4);
    open();
    press("Play");
    EXPECT_EQ(SavedKeys::firsttime.get(), 1);
    EXPECT_EQ(SavedKeys::costgun.get(1), price(cat::skins(), 1));
}

TEST_F(Shop, BuyingAtExactlyTheBalanceOwnsWearsAndSavesTheItem) {
    open();
    press("Play");
    // Cash equal to the price is the edge case: a check that asked for more than the price would
    // refuse the sale. The balance must end at exactly 0.
    SavedKeys::Cash.set(price(cat::skins(), 1));
    press("SkinItem1");
    EXPECT_TRUE(shown("buygun"));
    EXPECT_EQ(outfits().guncost->text, std::to_string(price(cat::skins(), 1)));
    press("buygun");
    EXPECT_EQ(SavedKeys::Cash.get(), 0);
    EXPECT_EQ(SavedKeys::costgun.get(1), 0);
    EXPECT_EQ(SavedKeys::Gun.get(), 1);
    EXPECT_FALSE(shown("SkinLock1"));
    EXPECT_FALSE(shown("buygun"));
    EXPECT_EQ(outfits().selectedgun, outfits().Guns[1]);
    // Checks the texture on the hero's own material as well as the shop's selection, since the
    // selection could change without the model following.
    EXPECT_EQ(outfits().hero->instanceMaterial(0)->getTexture("_MainTex"), outfits().Guns[1]);
}

TEST_F(Shop, ShortOfCashNothingIsWrittenAndThePlayerIsTold) {
    open();
    press("Play");
    press("change_Spce1");  // masks
    const int cost = price(cat::heads(), 2);
    // One short of the price, the largest balance that must still be refused.
    SavedKeys::Cash.set(cost - 1);
    press("MaskItem2");
    press("buyHead");
    EXPECT_TRUE(shown("nocash"));
    EXPECT_EQ(count("Don't have enough money!!!"), 1);
    EXPECT_EQ(SavedKeys::Cash.get(), cost - 1);
    // The price is still in place, so the mask remains locked, and the saved head below stays 0
    // although mask 2 was on display.
    EXPECT_EQ(SavedKeys::costHead.get(2), cost);
    EXPECT_EQ(SavedKeys::heads.get(), 0);
    press("nocashOk");
    EXPECT_FALSE(shown("nocash"));
}

TEST_F(Shop, BrowsingALockedItemShowsItButKeepsTheSavedChoice) {
    open();
    press("Play");
    press("change_Spce2");  // bracelets: switching shows bracelet 0 and saves it, owned
    EXPECT_EQ(SavedKeys::bands.get(), 0);
    press("BraceletItem3");
    EXPECT_EQ(SavedKeys::bands.get(), 0);
    // The display has moved to bracelet 3, and the hero wears it for preview, while the saved
    // choice above is still 0.
    EXPECT_EQ(outfits().k, 3);
    EXPECT_TRUE(shown("buyBand"));
    EXPECT_TRUE(outfits().herobands[3]->activeSelf());
    EXPECT_EQ(count("bandUnbuy"), 1);
}

TEST_F(Shop, ArrowsWrapBothWays) {
    open();
    press("Play");
    const int skins = int(cat::skins().size());
    press("Skinleft");
    // One step left from item 0 lands on the last item, and one step right from there returns to
    // 0. The masks and the guns are held to the same rule below.
    EXPECT_EQ(outfits().i, skins - 1);
    press("Skinright");
    EXPECT_EQ(outfits().i, 0);
    press("change_Spce1");
    press("Maskleft");
    EXPECT_EQ(outfits().j, int(cat::heads().size()) - 1);
    press("Maskright");
    EXPECT_EQ(outfits().j, 0);
    press("Next");
    press("left");
    EXPECT_EQ(guns().i, int(cat::guns().size()) - 1);
    press("right");
    EXPECT_EQ(guns().i, 0);
}

TEST_F(Shop, AnOwnedItemShowsNoPriceWhenTheShopOpensAgain) {
    open();
    press("Play");
    SavedKeys::Cash.set(5000);
    press("SkinItem2");
    press("buygun");
    // Going back and pressing Play again reopens the shop in the same engine; the open() further
    // down repeats the check with a new engine on the same store.
    press("Back");  // to the title
    press("Play");
    EXPECT_EQ(outfits().i, 2);
    EXPECT_EQ(outfits().guncost->text, "");
    EXPECT_FALSE(shown("buygun"));
    // And in a menu opened afresh, where the first opening fills the price texts.
    open();
    press("Play");
    EXPECT_EQ(outfits().i, 2);
    EXPECT_EQ(outfits().guncost->text, "");
    EXPECT_FALSE(shown("SkinLock2"));
    // The price was taken once, and neither reopening charged it again.
    EXPECT_EQ(SavedKeys::Cash.get(), 5000 - price(cat::skins(), 2));
}

TEST_F(Shop, AGunIsBoughtWithCashAndBecomesTheChosenGun) {
    open();
    press("Play");
    press("Next");
    // The extra 7 shows that the price is subtracted: a purchase that merely emptied the balance
    // would leave 0.
    SavedKeys::Cash.set(price(cat::guns(), 1) + 7);
    press("right");
    EXPECT_TRUE(shown("buygun"));
    EXPECT_EQ(SavedKeys::Gunz.get(), 0);
    EXPECT_TRUE(guns().Guns[1]->activeSelf());
    EXPECT_FALSE(guns().Guns[0]->activeSelf());
    press("buygun");
    EXPECT_EQ(SavedKeys::Cash.get(), 7);
    EXPECT_EQ(SavedKeys::costgunz.get(1), 0);
    EXPECT_EQ(SavedKeys::Gunz.get(), 1);
    // With no cash the next gun can be looked at but not bought, so the saved choice stays on gun
    // 1.
    SavedKeys::Cash.set(0);
    press("right");
    press("buygun");
    EXPECT_TRUE(shown("nocash"));
    EXPECT_EQ(SavedKeys::Gunz.get(), 1);
}

TEST_F(Shop, SavedIndicesOutsideTheirListsMeanItemZeroAndAreLoggedOnce) {
    // One index past the end of its list and one below zero, both saved before the menu first
    // reads them.
    SavedKeys::Gun.set(99);
    SavedKeys::heads.set(-3);
    open();
    press("Play");
    EXPECT_EQ(outfits().i, 0);
    EXPECT_TRUE(outfits().heromasks[0]->activeSelf());
    press("Back");
    SavedKeys::Gun.set(42);
    press("Play");
    // Logged by the shop and by the title's hero, each once per name.
    EXPECT_EQ(count("\"Gun\" = 99"), 2);
    // The second bad value is treated as item 0 as well but not logged, because the warning is
    // given once per key name, not once per value.
    EXPECT_EQ(count("\"Gun\" = 42"), 0);
    EXPECT_EQ(count("\"heads\" = -3"), 1);  // the shop resets the head to its own first
    outfits().gunselected(17);              // a stray index from a control is item 0 too
    EXPECT_EQ(outfits().i, 0);
}

TEST_F(Shop, TheHeroInPlayWearsWhatWasBought) {
    open();
    press("Play");
    // Enough for all three purchases. The items have different indices, 3, 1 and 4, so a choice
    // saved under the wrong key would show.
    SavedKeys::Cash.set(10000);
    press("SkinItem3");
    press("buygun");
    press("change_Spce1");
    press("MaskItem1");
    press("buyHead");
    press("change_Spce2");
    press("BraceletItem4");
    press("buyBand");
    EXPECT_EQ(SavedKeys::Gun.get(), 3);
    EXPECT_EQ(SavedKeys::heads.get(), 1);
    EXPECT_EQ(SavedKeys::bands.get(), 4);
    // The backdrop hero on the title wears the same.
    press("Back");
    // The lookup gives null when there is no such object, so the assertion has to come before the
    // hero's transform is used.
    GameObject* hero = named("BackdropHero");
    ASSERT_TRUE(hero && hero->activeInHierarchy());
    EXPECT_TRUE(hero->transform().find("Hips/Spine/Head/Mask_1")->gameObject().activeSelf());
    // Mask 0 must be off as well, since both masks are separate objects under the head and could
    // show together.
    EXPECT_FALSE(hero->transform().find("Hips/Spine/Head/Mask_0")->gameObject().activeSelf());
}
