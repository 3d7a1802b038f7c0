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

}  // namespace GameLinks
