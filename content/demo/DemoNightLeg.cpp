#include "content/demo/DemoNightLeg.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/world/daynight.h"

namespace content {

using namespace bm;

namespace {

float nightAmount() {
    const daynight* cycle = findObjectOfType<daynight>();
    return cycle && cycle->sky1 ? cycle->sky1->getFloat("_CubemapTransition", 0.f) : 0.f;
}

// The cycle is already turning to night (it may be turning to day instead, or standing still).
bool nightFalling(const daynight& cycle) {
    return cycle.dnchk && cycle.daynigthz && cycle.daynigthz->isName("night");
}

}  // namespace

std::vector<AttractDemo::Step> nightLeg() {
    return {{"night", 15,
             [](RawInput&) {
                 daynight* cycle = findObjectOfType<daynight>();
                 // Already night, or on its way: wait for it. Else night falls now (a dawn on
                 // its way turns back), and the cycle goes on from here.
                 if (!cycle || nightFalling(*cycle) || nightAmount() > 0.99f) return;
                 cycle->cancelInvoke(&daynight::animoff);
                 cycle->cancelInvoke(&daynight::night);
                 cycle->cancelInvoke(&daynight::day);
                 cycle->night();
             },
             nullptr, [] { return nightAmount() > 0.99f; }}};
}

}  // namespace content
