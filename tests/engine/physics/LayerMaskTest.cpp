/*
 * Checks the static table that links layer numbers to names: which names are built in, which slots
 * take a new one, and how names turn into bit masks. The table outlives a single test, so the user
 * layers are reset at both ends to leave no name behind.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"

using namespace bm;

TEST(LayerMask, BuiltInNamesAndContentNames) {
    LayerMask::resetUserLayers();
    EXPECT_EQ(LayerMask::nameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::nameToLayer("TransparentFX"), 1);
    EXPECT_EQ(LayerMask::nameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::nameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::nameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::nameToLayer("Crawlable"), -1);
    EXPECT_EQ(LayerMask::layerToName(3), "");
    EXPECT_EQ(LayerMask::layerToName(40), "");

    EXPECT_TRUE(LayerMask::define(9, "Crawlable"));
    EXPECT_EQ(LayerMask::nameToLayer("Crawlable"), 9);
    EXPECT_EQ(LayerMask::layerToName(9), "Crawlable");
    // The unknown name adds no bit and does not spoil the others: 1 + 512 = 513.
    EXPECT_EQ(LayerMask::getMask({"Default", "Crawlable", "Nothing"}), (1 << 0) | (1 << 9));

    EXPECT_FALSE(LayerMask::define(4, "Sea"));         // built-in
    EXPECT_FALSE(LayerMask::define(32, "Beyond"));     // out of range
    EXPECT_FALSE(LayerMask::define(10, "Crawlable"));  // taken
    EXPECT_FALSE(LayerMask::define(10, ""));
    EXPECT_EQ(LayerMask::nameToLayer("Water"), 4);

    const LayerMask mask = LayerMask::getMask({"Crawlable"});
    EXPECT_TRUE(mask.contains(9));
    EXPECT_FALSE(mask.contains(0));
    // -1 is what nameToLayer returns for an unknown name.
    EXPECT_FALSE(mask.contains(-1));
    LayerMask::resetUserLayers();
    EXPECT_EQ(LayerMask::nameToLayer("Crawlable"), -1);
}
