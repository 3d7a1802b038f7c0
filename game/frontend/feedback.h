#pragma once
// The star-rating panel. Four or five stars close it with thanks (and open the game's store
// page to leave the review there, when online); fewer show `ok`, the button that closes it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class feedback : public bm::Behaviour {
public:
    std::vector<bm::Ref<bm::Image>> stars;  // one per star button
    bm::Ref<bm::GameObject> ok;

    void onEnable() override;
    void starfeedback(int starindex);
};
