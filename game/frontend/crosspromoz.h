#pragma once
// The cross-promotion strip: two icons of the maker's other games. Each time it shows it moves
// on by one game - (0, 1), (1, 2), ... (n - 2, n - 1), then (0, 1) again - and plays its
// "crosspromo" animation. An icon tapped while online opens that game's store page.
//
// With fewer than two icons there is no pair to show: the strip logs once and shows what it
// has (one icon in the first slot, or nothing).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class crosspromoz : public bm::Behaviour {
public:
    std::vector<bm::Sprite> icons;
    std::vector<std::string> gameurls;            // one store address per icon
    std::vector<bm::Ref<bm::Image>> placeholder;  // the two image slots
    int current = 0, first = 0, second = 1;

    void onEnable() override;
    void iconpres1();
    void iconpres2();

private:
    void open(int index);
    bool logged_ = false;
};
