/*
 * Records the objects of the active scene, then those of the persistent scene, as a single trace
 * record. Without an active trace it returns before touching the engine.
 */
#include "engine/app/Snapshot.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"

namespace bm {

void writeSnapshot(const std::vector<std::string>& alsoInactive) {
    if (!Trace::active()) return;
    // Rounds to three decimals: 1.23456 becomes 1235 / 1000, so 1.235.
    auto round3 = [](float v) { return std::round(v * 1000.f) / 1000.f; };
    nlohmann::json objects = nlohmann::json::array();
    Engine& engine = Engine::current();
    for (Scene* scene : {&engine.scenes().activeScene(), &engine.scenes().persistentScene()}) {
        for (auto& o : scene->objects()) {
            // Comes before the name test, so a template stays out even when its name is listed.
            if (!o || o->isTemplate()) continue;
            // Exact match on the name, not the path: several objects sharing a listed name are all
            // included.
            const bool named =
                std::find(alsoInactive.begin(), alsoInactive.end(), o->name()) != alsoInactive.end();
            if (!o->activeInHierarchy() && !named) continue;
            const Vec3 p = o->transform().position();
            const Vec3 e = o->transform().eulerAngles();
            objects.push_back({{"path", o->transform().path()},
                               {"name", o->name()},
                               {"tag", o->tag()},
                               {"active", o->activeInHierarchy()},
                               {"pos", {round3(p.x), round3(p.y), round3(p.z)}},
                               {"euler", {round3(e.x), round3(e.y), round3(e.z)}}});
        }
    }
    Trace::write({{"type", "snapshot"}, {"objects", std::move(objects)}});
}

}  // namespace bm
