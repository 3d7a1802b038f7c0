#pragma once
// Shows the headline of the chosen mission ("selectedlevel") on its text whenever its object
// is shown; a choice with no headline shows the first.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace content {

class SelectedMissionHeadline : public bm::Behaviour {
public:
    std::vector<std::string> headlines;

    void onEnable() override;
};

}  // namespace content
