#pragma once
// The game's outbound addresses. They are settings ("links.*" in settings.json) with these
// shipped values, so a link never comes from anywhere else.
#include <string>

namespace GameLinks {
std::string privacyPolicy();
// The store page that lists the maker's games.
std::string makerGames();
// The store page of another game of the maker.
std::string otherGame();
// This game's own store page (rating).
std::string thisGame();
}  // namespace GameLinks
