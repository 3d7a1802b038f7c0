#pragma once
// Every key of saved progress, with its type and the value an absent key reads as. Readers
// and writers go through these constants, so no key text is typed twice in the game.
//
// Price keys hold an item's price while it is not owned and 0 once owned. Indexed keys are
// the stem followed by the index in decimal, no separator, no leading zeros: costgun3.
#include <string>
#include <string_view>

struct IntKey {
    std::string_view name;
    int fallback = 0;
    int get() const;
    void set(int value) const;
    // Raises (or lowers) the saved value by `delta` and returns the new value. A counter or a
    // balance at the end of the int range stays there (logged) instead of wrapping.
    int add(int delta) const;
};

struct FloatKey {
    std::string_view name;
    float fallback = 0.f;
    float get() const;
    void set(float value) const;
};

struct TextKey {
    std::string_view name;
    std::string_view fallback = {};
    std::string get() const;
    void set(std::string_view value) const;
};

// An integer key per item of a list: stem + index.
struct IndexedIntKey {
    std::string_view stem;
    int fallback = 0;
    std::string name(int index) const;
    int get(int index) const;
    void set(int index, int value) const;
};

namespace SavedKeys {

// --- mode, play and first run ---
inline constexpr IntKey Category_{"Category_"};  // 0 open world, 1 missions
inline constexpr IntKey Mymode_{"Mymode_"};
inline constexpr IntKey first{"first"};  // 0: the intro demo has not run
inline constexpr IntKey OneTime{"OneTime"};
inline constexpr IntKey Flag{"Flag"};  // 0: show the language choice
inline constexpr IntKey selectlanguage{"selectlanguage"};
inline constexpr IntKey ConsentAd{"ConsentAd"};  // 1 accepted, 0 not given or withdrawn
inline constexpr TextKey GameId{"GameId"};
inline constexpr IntKey firstswing{"firstswing"};

// --- progression and play counters ---
inline constexpr IntKey Cash{"Cash"};
inline constexpr IntKey selectedlevel{"selectedlevel"};
inline constexpr IntKey unlockedlevels{"unlockedlevels"};
inline constexpr IntKey OpenCount{"OpenCount"};
inline constexpr IntKey GiftValue{"GiftValue"};
inline constexpr IntKey modeunlock{"modeunlock"};
inline constexpr IntKey Day{"Day"};
inline constexpr IntKey FirstDay{"FirstDay"};
inline constexpr TextKey LastRewarded{"LastRewarded"};  // 100-ns ticks since year 1, local time; "0": never

// --- hero, gun and vehicle choice ---
inline constexpr IntKey Gun{"Gun"};  // despite the name: the selected outfit (body skin)
inline constexpr IntKey heads{"heads"};
inline constexpr IntKey bands{"bands"};
inline constexpr IntKey Gunz{"Gunz"};  // active weapon slot: 0 gun, 1 seated weapon, 2 rocket
// The shop's gun the hero carries into play: the last owned gun the gun screen showed, or the
// one he switched to in play ("Gunz" is the slot, reset to the gun slot at every start).
inline constexpr IntKey heldGun{"heldGun"};
inline constexpr IntKey Carz{"Carz"};
inline constexpr IntKey vehicleget{"vehicleget"};
inline constexpr IntKey category{"category"};
inline constexpr IntKey itemtype{"itemtype"};

// --- shop prices and unlocks ---
inline constexpr IntKey firsttime{"firsttime"};          // outfit shop seeded
inline constexpr IntKey firsttimez{"firsttimez"};        // gun shop seeded
inline constexpr IntKey firsttimezcar{"firsttimezcar"};  // vehicle selection seeded
inline constexpr IndexedIntKey costgun{"costgun"};
inline constexpr IndexedIntKey costHead{"costHead"};
inline constexpr IndexedIntKey costBand{"costBand"};
inline constexpr IndexedIntKey costgunz{"costgunz"};
inline constexpr IndexedIntKey costcarz{"costcarz"};
inline constexpr IndexedIntKey RewardedAdForGun{"RewardedAdForGun"};
inline constexpr IndexedIntKey GunBought{"GunBought"};
// The garage's paint per vehicle, 0xRRGGBB; -1: the vehicle's own colours.
inline constexpr IndexedIntKey carbody{"carbody", -1};
inline constexpr IndexedIntKey carrims{"carrims", -1};

// --- settings ---
inline constexpr FloatKey music{"music", 1.f};
inline constexpr FloatKey sound{"sound", 1.f};
inline constexpr FloatKey quality{"quality", 0.f};
// What players tune beside those: how fast the view turns (times the normal rate), looking up
// and down the other way round (1), the camera's resting field of view in degrees (the play's
// own widening and narrowing is added to it), pad vibration (1 on), and the on-screen
// controls' size (times the normal size) and opacity (0..1).
inline constexpr FloatKey lookSensitivity{"lookSensitivity", 1.f};
inline constexpr IntKey invertLook{"invertLook", 0};
inline constexpr FloatKey fieldOfView{"fieldOfView", 45.f};
inline constexpr IntKey vibration{"vibration", 1};
inline constexpr FloatKey buttonSize{"buttonSize", 1.f};
inline constexpr FloatKey buttonOpacity{"buttonOpacity", 1.f};

// --- car chase ---
inline constexpr IntKey EndlessCarChaseHighScore{"EndlessCarChaseHighScore"};
// The chase's money key is a setting of the chase controller; this is its shipped value.
inline constexpr std::string_view MoneyDefaultKey{"Money"};

// Every fixed (non-indexed) key, for checks over the whole registry.
inline constexpr IntKey allInt[] = {Category_,
                                    Mymode_,
                                    first,
                                    OneTime,
                                    Flag,
                                    selectlanguage,
                                    ConsentAd,
                                    firstswing,
                                    Cash,
                                    selectedlevel,
                                    unlockedlevels,
                                    OpenCount,
                                    GiftValue,
                                    modeunlock,
                                    Day,
                                    FirstDay,
                                    Gun,
                                    heads,
                                    bands,
                                    Gunz,
                                    Carz,
                                    vehicleget,
                                    category,
                                    itemtype,
                                    firsttime,
                                    firsttimez,
                                    firsttimezcar,
                                    EndlessCarChaseHighScore,
                                    invertLook,
                                    vibration,
                                    heldGun};
inline constexpr FloatKey allFloat[] = {music,       sound,      quality,      lookSensitivity,
                                        fieldOfView, buttonSize, buttonOpacity};
inline constexpr TextKey allText[] = {GameId, LastRewarded};
inline constexpr IndexedIntKey allIndexed[] = {costgun,          costHead,  costBand, costgunz, costcarz,
                                               RewardedAdForGun, GunBought, carbody,  carrims};

}  // namespace SavedKeys
