#pragma once
// The outfit screen of the main menu: body skins, heads (masks) and bracelets on three tabs.
// The player browses with the arrows or by tapping an item, buys a locked item with cash, and
// the last owned item shown of each kind becomes the saved choice ("Gun", "heads", "bands"),
// which dresses the hero in play. Browsing a locked item shows its price and the buy button
// and leaves the saved choice alone.
//
// Each activation shows the saved skin. The first activation in a scene seeds the price keys
// (once per installation, before anything reads them), publishes the screen in `instant`,
// saves the screen's initial head and bracelet as the choice when they are owned, and hides
// the lock markers of owned items.
//
// Every scene reference is set by the scene; the price, lock, highlight and stats lists are
// indexed like the item lists. An index outside its list (a saved one, or one passed in)
// means item 0, logged once.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/IndexGuard.h"
#include "game/core/SavedKeys.h"

class Korvath_GunSelection : public bm::Behaviour {
public:
    static Korvath_GunSelection* instant;

    // --- body skins ---
    std::vector<std::shared_ptr<bm::Texture>> Guns;  // one texture per skin
    std::vector<int> cost;
    std::vector<bm::Ref<bm::GameObject>> bodylock, bodyhover;
    bm::Ref<bm::GameObject> buybutton;
    bm::Ref<bm::Text> guncost;
    bm::Ref<bm::Renderer> hero;  // its material takes the skin in "_MainTex" and "_DetailAlbedoMap"
    std::shared_ptr<bm::Texture> selectedgun;
    std::vector<bm::Ref<bm::Slider>> specs;  // damage, range, stability
    std::vector<int> Damage, Range, Stability;
    // --- heads ---
    std::vector<bm::Ref<bm::GameObject>> heromasks;
    std::vector<int> headcost;
    std::vector<bm::Ref<bm::GameObject>> headlock, headhover;
    bm::Ref<bm::GameObject> buyheadbtn;
    bm::Ref<bm::Text> headcostText;
    // --- bracelets ---
    std::vector<bm::Ref<bm::GameObject>> herobands;
    std::vector<int> bandcost;
    std::vector<bm::Ref<bm::GameObject>> bandlock, bandhover;
    bm::Ref<bm::GameObject> buybandbtn;
    bm::Ref<bm::Text> bandcostText;
    // --- the rest ---
    bm::Ref<bm::GameObject> nocash;
    bm::Ref<bm::GameObject> Rewardedbtn;
    bm::Ref<bm::GameObject> player_hero;
    std::vector<bm::ClipRef> buttonSound;  // 0 selecting and buying, 1 switching tabs
    int i = 0, j = 0, k = 0;               // skin, head and bracelet shown; j and k start from the scene

    void onEnable() override;
    void onDestroy() override;

    void gunselected(int index);
    void headselected(int index);
    void bandselected(int index);
    void left();
    void right();
    void headleft();
    void headright();
    void bandleft();
    void bandright();
    void buygun(int value);
    void buyHead(int value);
    void buyBand(int value);
    void change_Spce(int index);
    void unlock_status_skin();
    void unlock_status_head();
    void unlock_status_braclet();

private:
    void firstActivation();
    void playClick(size_t index);
    void showStats(int index);
    void wearSkin(int index);
    // Shows the price and the buy button of a locked item; saves an owned one with `save`.
    void showPrice(const IndexedIntKey& key, int index, const bm::Ref<bm::Text>& label,
                   const bm::Ref<bm::GameObject>& buy, const IntKey& choice);
    void refuse();

    bool initialised_ = false;
    IndexGuard guard_;
};
