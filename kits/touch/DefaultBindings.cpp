#include "kits/touch/DefaultBindings.h"

#include "engine/core/Log.h"
#include "kits/touch/BindingsFile.h"

namespace bm::touch {
namespace {

// Left Shift and C are left free: the game reads them as keys (walk slowly, crouch). F drives
// the get-in and leave buttons, and in the keyboard-style control mode is also read as a key
// (holding it gets into a vehicle). The crawl joystick follows the walk keys and stick too,
// because exactly one of the two joysticks is in use at a time. "PunchOffer" and "carspawnOffer"
// share the keys of the two buttons a rewarded offer can cover: while the cover shows, the
// button's own key takes the offer on it.
constexpr std::string_view kDefaults = R"json({
  "axes": {
    "Horizontal":     [{"negative": "A", "positive": "D"}, {"pad": "LeftX"}],
    "Vertical":       [{"negative": "S", "positive": "W"}, {"pad": "LeftY"}],
    "HCrawlJoystick": [{"negative": "A", "positive": "D"}, {"negative": "Left", "positive": "Right"},
                       {"pad": "LeftX"}],
    "VCrawlJoystick": [{"negative": "S", "positive": "W"}, {"negative": "Down", "positive": "Up"},
                       {"pad": "LeftY"}],
    "Mouse X":        [{"mouse": "X", "scale": 0.1, "while": "mouse:Right"}, {"pad": "RightX"}],
    "Mouse Y":        [{"mouse": "Y", "scale": -0.1, "while": "mouse:Right"}, {"pad": "RightY"}],
    "MapZoom":        [{"negative": "Q", "positive": "E"}, {"pad": "RightY"}]
  },
  "buttons": {
    "Jump":         ["Space", "pad:A"],
    "Sprint":       ["RightShift", "LeftCtrl", "pad:LeftStick"],
    "Dock":         ["E", "pad:RightStick"],
    "Roll":         ["Q", "pad:B"],
    "Punch":        ["1", "pad:X"],
    "superkick":    ["2", "pad:Y"],
    "combo":        ["3", "pad:DpadUp"],
    "Counter":      ["T", "pad:RightShoulder"],
    "WeaponShoot":  ["4"],
    "WeaponSwitch": ["5", "pad:Back"],
    "Laser":        ["6", "mouse:Middle", "pad:TriggerLeft"],
    "Rock":         ["7", "pad:DpadLeft"],
    "Blackhole":    ["8", "pad:DpadRight"],
    "Shooton":      ["9"],
    "carspawn":     ["0", "pad:DpadDown"],
    "PunchOffer":   ["1", "pad:X"],
    "carspawnOffer": ["0", "pad:DpadDown"],
    "gunshoot":     ["mouse:Left", "G", "pad:TriggerRight"],
    "wleft":        ["Z", "pad:LeftShoulder"],
    "wright":       ["X", "pad:RightShoulder"],
    "GetIn":        ["F", "pad:Y"],
    "GetOut":       ["F", "pad:Y"],
    "Handbrake":    ["Space", "pad:B"],
    "Ascend":       ["R", "pad:RightShoulder"],
    "Descend":      ["V", "pad:LeftShoulder"],
    "LookBack":     ["B"],
    "Submit":       ["Enter", "pad:A"],
    "Cancel":       ["Escape", "pad:Start"],
    "BigMap":       ["M", "pad:Guide"],
    "Phone":        ["P"]
  }
})json";

}  // namespace

std::string_view defaultBindingsText() {
    return kDefaults;
}

const Bindings& defaultBindings() {
    static const Bindings bindings = [] {
        BindingsReadResult result = readBindingsTable(std::string(kDefaults));
        // The table is part of the program and the tests keep it clean; should a fault slip
        // through, what could be read still serves.
        for (const std::string& problem : result.problems) Log::error("default bindings: " + problem);
        return std::move(result.bindings);
    }();
    return bindings;
}

}  // namespace bm::touch
