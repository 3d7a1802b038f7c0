#pragma once
// The saved-progress keys the ads and analytics components read themselves. They join the
// game's key registry when it arrives.
namespace AdsSavedKeys {

// 1 = the player accepted personalised advertising; 0 = not given or withdrawn.
inline constexpr const char* ConsentAd = "ConsentAd";

}  // namespace AdsSavedKeys
