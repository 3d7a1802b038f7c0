#pragma once
// The guns the shop sells, as the hero carries them: one gun launcher (the weapon controller's
// gun slot) that takes the look and the fire of the gun in his hand. Each gun is a projectile
// template, a fire rate, a scatter and a model under the launcher; only the held gun's model
// shows. Play starts with the last owned gun the shop showed ("heldGun"), or the first owned
// one; the previous and next gun buttons switch among the owned guns and stay at the ends.
// A gun is owned when its price in the store ("costgunz") is 0; before the gun shop first
// opened the store holds no prices, and only a gun the shop gives away is owned.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bm::weaponkit {
class ProjectileLauncher;
}

class GunRack : public bm::Behaviour {
public:
    struct Gun {
        bm::Ref<bm::GameObject> projectile;  // the shot's template
        float fireRate = 0.12f;              // seconds between shots
        float spread = 0.8f;                 // degrees of scatter
        bm::Ref<bm::GameObject> model;       // under the launcher, shown while held
        bm::ClipRef sound;
        int price = 0;  // the shop's price: what it costs until the shop has put its prices in the store
    };

    std::vector<Gun> guns;  // by the shop's gun index

    // Takes the saved gun in hand, or the first owned one. The weapon controller calls it at its
    // start: the launcher's object, and so this component, sleeps until the hero aims.
    void takeSavedGun();

    int held() const { return held_; }
    bool owned(int index) const;
    // Takes gun `index` in hand (an index outside the list or a gun not owned: nothing changes).
    bool hold(int index);
    // To the previous (-1) or next (+1) owned gun; at the first or last owned gun it stays.
    void cycle(int step);

private:
    bm::weaponkit::ProjectileLauncher* launcher();

    int held_ = -1;
};
