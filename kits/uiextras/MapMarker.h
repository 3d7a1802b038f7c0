#pragma once
// A map marker that rides with a moving object (a car): it keeps to the map plane's height
// above wherever its parent is, lying flat and turned with the parent's heading.
#include "engine/core/Behaviour.h"

namespace bm::uiextras {

class MapMarker : public Behaviour {
public:
    float height = 0.f;  // world height of the marker

    void lateUpdate() override;
};

}  // namespace bm::uiextras
