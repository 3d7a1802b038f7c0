#pragma once
// The scenes the game loads by name. The first scene of the build (the consent gate and the
// splash) and the one at position 1 are loaded by position.
#include <string_view>

namespace SceneNames {
inline constexpr std::string_view ConsentSplash{"Consent_Splash"};  // build position 0
inline constexpr std::string_view MainMenu{"Main_Menu_Brusk_Man"};  // build position 1
inline constexpr std::string_view OpenWorld{"Brusk_Game_play"};
inline constexpr std::string_view Missions{"Brusk_Game_play_Missions"};
inline constexpr std::string_view EndlessChase{"Brusk_Endless_Chase"};
inline constexpr int AfterConsent = 1;  // loaded by position, not by name
}  // namespace SceneNames
