#pragma once
// The vehicle templates the weapon controller's vehicle summon makes copies of.
#include <vector>

#include "engine/core/GameObject.h"

class carspawner : public bm::Behaviour {
public:
    std::vector<bm::Ref<bm::GameObject>> carz;
};
