/*
 * Tells whether two markers form an opposite pair; equal or unknown ones don't.
 */
#include "kits/traffic/RoadNode.h"

namespace bm::traffic {

bool oppositeMarkers(std::string_view a, std::string_view b) {
    return (a == kNextPoint && b == kPreviousPoint) || (a == kPreviousPoint && b == kNextPoint);
}

}  // namespace bm::traffic
