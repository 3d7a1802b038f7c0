#include <gtest/gtest.h>

#include "game/core/SavedKeys.h"
#include "game/world/LiveGameManager.h"
#include "tests/game/combat/HealthFixture.h"
#include "tests/support/LoggedWarnings.h"

using namespace bm;
using LiveGameManager = bm::test::HealthFixture;

TEST_F(LiveGameManager, TheCategoryChoosesAndAnAbsentOrUnknownOneFallsBackToTheLiveManager) {
    manager();
    // Only the open world's manager is here: "Category_" 1 (missions) and 7 (a damaged save)
    // fall back to it.
    for (int category : {0, 1, 7, -3}) {
        SavedKeys::Category_.set(category);
        EXPECT_EQ(liveGameManager(), gm) << "Category_ " << category;
    }
}

TEST_F(LiveGameManager, WithNoManagerTheCallerSkipsAndSaysSoOnce) {
    test::LoggedWarnings warnings;
    bool logged = false;
    EXPECT_EQ(liveGameManager("the police hook", logged), nullptr);
    EXPECT_EQ(liveGameManager("the police hook", logged), nullptr);
    EXPECT_EQ(warnings.count("No game manager in this scene: the police hook is skipped"), 1);

    // A dying enemy in a scene without a manager drops nothing, hears no police and says so once.
    DamageManager& enemy = hurtable("Enemyfighter");
    enemy.ApplyDamage(200);
    seconds(3.1);
    EXPECT_FALSE(enemy.gameObject().activeSelf());
    EXPECT_EQ(drops(), 0);
    EXPECT_EQ(warnings.count("No game manager in this scene: the death handling of EnemyfighterObject"), 1);
}
