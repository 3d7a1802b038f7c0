#pragma once
// What the hero's moves and hurts show besides the moves themselves: dust where he lands, a
// streak behind his rope hand, a flash and a shake of the view when he is hit.
namespace bm {
class GameObject;
}

namespace content {

// On a hero built by buildHero (the rope's hand reference and his health are in place).
void addHeroFeedback(bm::GameObject& hero);

}  // namespace content
