#pragma once
// The tip of a loading screen: each time it becomes active it shows the next tip of its list
// in the player's language (0 English, 1 Spanish), so two loads in a row teach two things.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace content {

class LoadingTip : public bm::Behaviour {
public:
    std::vector<std::array<std::string, 2>> tips;
    bm::Ref<bm::Text> label;

    void onEnable() override;

    static inline size_t next = 0;  // shared by every loading screen of the run
};

}  // namespace content
