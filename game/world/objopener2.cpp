/*
 * Switches scene objects on and off by their distance from this one, in a check that schedules its
 * own next run.
 */
#include "game/world/objopener2.h"

using namespace bm;

void objopener2::start() {
    invoke(&objopener2::wait, kWaitSeconds);
}

void objopener2::wait() {
    if (GameObject* o = ai.get()) o->setActive(true);
    DistanceChecker();
}

void objopener2::DistanceChecker() {
    for (const Ref<GameObject>& entry : paths) {
        GameObject* path = entry.get();
        if (!path) continue;
        // Inactive entries are measured too, which is how a closed path opens again. The distance
        // is to the entry, not to the parent being switched, and exactly 70 counts as out of
        // range.
        dist = Vector3::distance(transform().position(), path->transform().position());
        // An entry at the top of the scene has no parent to open: it opens itself.
        Transform* parent = path->transform().parent();
        GameObject& opened = parent ? parent->gameObject() : *path;
        opened.setActive(dist < kPathsRange);
    }
    invoke(&objopener2::DistanceChecker, kCheckSeconds);
}

void objopener2::DistanceChecker1() {
    for (const Ref<GameObject>& entry : areaz) {
        GameObject* area = entry.get();
        if (!area) continue;
        dist = Vector3::distance(transform().position(), area->transform().position());
        area->setActive(dist < kAreasRange);
    }
    invoke(&objopener2::DistanceChecker1, kCheckSeconds);
}
