#pragma once
// The boot object: records the configured game identifier where other components find it.
#include <string>

#include "engine/core/Behaviour.h"

class GameId : public bm::Behaviour {
public:
    std::string gameid;  // configured on the boot object

    void awake() override;
};
