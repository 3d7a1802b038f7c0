#pragma once
// What a house ad shows: a small cross-promotion card for one of the house's other games, with
// its title, a picture painted in code, the "Ad" badge and a call to action. The banner lays
// it out in a row, the medium rectangle and the full-screen ad in a column.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace bm::ads {

struct HouseAdCreative {
    const char* title;
    const char* tagline;
    const char* action;
    Vec4 sky, ground, accent;
};

// The creatives the house network rotates through (at least one).
const HouseAdCreative& houseAdCreative(int index);
// The creative's picture: a little scene in its colours (made once per creative and shared).
Sprite houseAdPicture(int index);

enum class CardShape { Row, Column };
// Fills `card` (an object with a RectTransform) with the card's parts, over its whole rectangle.
void buildHouseAdCard(GameObject& card, int creative, CardShape shape);

}  // namespace bm::ads
