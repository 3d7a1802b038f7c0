#include "game/combat/EnemyManager.h"

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "game/combat/EnemyScript.h"
#include "game/vehicles/Korvath_LevelManager.h"
#include "game/world/GameManager.h"
#include "game/world/LiveGameManager.h"

using namespace bm;

namespace {

bool alive(const EnemyStruct& e) {
    return e.enemyScript && e.enemyScript->isActiveAndEnabled();
}

bool available(const EnemyStruct& e) {
    return e.enemyScript && e.enemyAvailability;
}

}  // namespace

void EnemyManager::awake() {
    instance = this;
    for (EnemyStruct& e : allEnemies) {
        if (!e.enemyScript) continue;
        e.enemyScript->group = this;
        // A group held back until the hero comes near wakes only then: one felled meanwhile
        // marked itself in no group, and must not be picked (nor the fight's end wait for it).
        if (e.enemyScript->dead()) e.enemyAvailability = false;
    }
}

void EnemyManager::start() {
    StartAI();
}

void EnemyManager::StartAI() {
    loop_ = startSequence(AI(nullptr));
}

int EnemyManager::AliveEnemyCount() {
    int count = 0;
    for (const EnemyStruct& e : allEnemies) count += alive(e) ? 1 : 0;
    aliveEnemyCount = count;
    return count;
}

EnemyScript* EnemyManager::pick(const EnemyScript* exclude) {
    enemyIndexes.clear();
    for (size_t i = 0; i < allEnemies.size(); ++i)
        if (available(allEnemies[i]) && allEnemies[i].enemyScript.get() != exclude)
            enemyIndexes.push_back(static_cast<int>(i));
    if (enemyIndexes.empty()) return nullptr;
    const int at = enemyIndexes[static_cast<size_t>(Random::range(0, static_cast<int>(enemyIndexes.size())))];
    return allEnemies[static_cast<size_t>(at)].enemyScript.get();
}

EnemyScript* EnemyManager::RandomEnemy() {
    return pick(nullptr);
}

EnemyScript* EnemyManager::RandomEnemyExcludingOne(const EnemyScript* exclude) {
    EnemyScript* enemy = pick(exclude);
    // The last enemy standing is no end of the fight: it takes the turns alone until it falls.
    if (!enemy && AvailableEnemyCount() == 0) reportFightEnd();
    return enemy;
}

bool EnemyManager::AnEnemyIsPreparingAttack() const {
    for (const EnemyStruct& e : allEnemies)
        if (e.enemyScript && e.enemyScript->isPreparingAttack) return true;
    return false;
}

int EnemyManager::AvailableEnemyCount() const {
    int count = 0;
    for (const EnemyStruct& e : allEnemies) count += available(e) ? 1 : 0;
    return count;
}

void EnemyManager::SetEnemyAvailiability(const EnemyScript& enemy, bool state) {
    for (EnemyStruct& e : allEnemies)
        if (e.enemyScript.get() == &enemy) e.enemyAvailability = state;
}

void EnemyManager::reportFightEnd() {
    if (fightEndReported_) return;
    fightEndReported_ = true;
    // A group that ends a mission's sequence hands over to the level manager, in either mode.
    if (demolast && Korvath_LevelManager::instance) {
        Korvath_LevelManager::instance->BeforeSuccess();
        return;
    }
    GameManager* manager = liveGameManager("the fight's end", noManagerLogged_);
    if (!manager) return;
    // The missions' manager ends its mission on the fight's end; the open world's counts a
    // beaten group.
    if (Prefs::getInt("Category_", 0) != 0)
        manager->Mission_Success();
    else
        manager->EnemyFinished();
}

bool EnemyManager::attackerGone() const {
    return !attacker_ || !attacker_->isActiveAndEnabled();
}

Sequence EnemyManager::AI(Ref<EnemyScript> previous) {
    if (AliveEnemyCount() == 0) {
        // Every body was cleared away before a turn could find no one left.
        if (AvailableEnemyCount() == 0) reportFightEnd();
        co_return;
    }
    co_await waitSeconds(Random::range(0.5f, 1.5f));
    attacker_ = RandomEnemyExcludingOne(previous.get());
    if (!attacker_) attacker_ = RandomEnemy();
    if (!attacker_) co_return;
    co_await waitUntil([this] { return attackerGone() || !attacker_->isRetreating; });
    co_await waitUntil([this] { return attackerGone() || !attacker_->isLockedTarget; });
    co_await waitUntil([this] { return attackerGone() || !attacker_->isStunned; });
    if (!attackerGone()) {
        attacker_->SetAttack();
        co_await waitUntil([this] { return attackerGone() || !attacker_->isPreparingAttack; });
    }
    if (!attackerGone()) attacker_->SetRetreat();
    co_await waitSeconds(Random::range(0.f, 0.5f));
    if (AliveEnemyCount() > 0)
        loop_ = startSequence(AI(attacker_));
    else if (AvailableEnemyCount() == 0)
        reportFightEnd();
}
