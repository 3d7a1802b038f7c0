/*
 * Looks up each link and share text in the settings by its key, handing over the shipped value as
 * the default. Nothing is kept between calls, so each call asks the settings again.
 */
#include "game/core/GameLinks.h"

#include "engine/core/Settings.h"

namespace GameLinks {

std::string privacyPolicy() {
    return bm::Settings::getString("links.privacy", "https://bruskman.example/privacy");
}

std::string makerGames() {
    return bm::Settings::getString("links.makerGames", "https://bruskman.example/games");
}

std::string otherGame() {
    return bm::Settings::getString("links.otherGame", "https://bruskman.example/games/street-racer");
}

std::string thisGame() {
    return bm::Settings::getString("links.thisGame", "https://bruskman.example/games/bruskman");
}

std::vector<std::string> crossPromoGames() {
    return bm::Settings::getStringList(
        "links.crossPromo",
        {"https://bruskman.example/games/street-racer", "https://bruskman.example/games/sky-courier",
         "https://bruskman.example/games/harbour-heist", "https://bruskman.example/games/tower-rush",
         "https://bruskman.example/games/night-patrol"});
}

// The default ends in a space, so text joined straight after it stays separate.
std::string shareText() {
    return bm::Settings::getString("share.text", "I'm swinging through the city as Brusk Man! ");
}

// The default is built from thisGame(), so a changed links.thisGame also reaches the shared line
// unless share.link is set itself.
std::string shareLink() {
    return bm::Settings::getString("share.link", "Download it and join me: " + thisGame());
}

}  // namespace GameLinks
