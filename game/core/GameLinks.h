#pragma once
// The game's outbound addresses. They are settings ("links.*" in settings.json) with these
// shipped values, so a link never comes from anywhere else.
#include <string>
#include <vector>

namespace GameLinks {
std::string privacyPolicy();
// The store page that lists the maker's games.
std::string makerGames();
// The store page of another game of the maker.
std::string otherGame();
// This game's own store page (rating).
std::string thisGame();
// The store pages of the maker's other games the menu's cross-promotion strip shows, in order.
std::vector<std::string> crossPromoGames();
// The invitation the share button sends, and the line with the store address after it.
std::string shareText();
std::string shareLink();
}  // namespace GameLinks
