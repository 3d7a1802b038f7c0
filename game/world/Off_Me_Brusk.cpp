#include "game/world/Off_Me_Brusk.h"

#include "engine/core/GameObject.h"

using namespace bm;

void Off_Me_Brusk::onEnable() {
    if (wayship)
        invoke(&Off_Me_Brusk::off_now, kWayshipSeconds);
    else if (obj)
        invoke(&Off_Me_Brusk::off_now, kObjSeconds);
    else if (prop)
        invoke(&Off_Me_Brusk::off_now, kPropSeconds);
    else if (gift)
        invoke(&Off_Me_Brusk::Gifting, kGiftSeconds);
    else
        invoke(&Off_Me_Brusk::off_now, kOtherSeconds);
}

void Off_Me_Brusk::off_now() {
    // An earlier activation's call may still be waiting: this one hides it, that one must not
    // hide it again after a later activation.
    cancelInvoke(&Off_Me_Brusk::off_now);
    gameObject().setActive(false);
}

void Off_Me_Brusk::Gifting() {
    gameObject().setActive(false);
}
