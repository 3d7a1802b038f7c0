#include "content/demo/DemoNightLeg.h"

#include "engine/core/GameObject.h"
#include "game/world/daynight.h"

namespace content {

using namespace bm;

namespace {

float nightAmount() {
    const daynight* cycle = findObjectOfType<daynight>();
    return cycle && cycle->sky1 ? cycle->sky1->getFloat("_CubemapTransition", 0.f) : 0.f;
}

}  // namespace

std::vector<AttractDemo::Step> nightLeg() {
    return {{"night", 15,
             [](RawInput&) {
                 daynight* cycle = findObjectOfType<daynight>();
                 // Already night, or on its way: wait for it. Else night falls now, and the
                 // cycle goes on from here.
                 if (!cycle || cycle->dnchk || nightAmount() > 0.99f) return;
                 cycle->cancelInvoke(&daynight::night);
                 cycle->cancelInvoke(&daynight::day);
                 cycle->night();
             },
             nullptr, [] { return nightAmount() > 0.99f; }}};
}

}  // namespace content
