#pragma once
// The names of the game's axes and buttons, as the input kit above the engine declares them
// (its bindings). A script's press, hold, release and axis lines are checked against them, and
// `--list-controls` prints them. Empty when no input kit runs (then nothing is checked).
#include <set>
#include <string>

namespace bm {

struct ControlNames {
    std::set<std::string> buttons;
    std::set<std::string> axes;
    bool empty() const { return buttons.empty() && axes.empty(); }
};

}  // namespace bm
