#pragma once
// The timed input script of the command line: one action a line, at a time in seconds of the
// unscaled clock (slow motion does not shift it) or at a frame number:
//   at 2.5 press Jump            down this frame, up the next
//   at 3 hold Sprint for 1.5     down, released 1.5 s later ("for" optional: held until release)
//   at f120 release Jump
//   at 4 axis Horizontal 1 for 2 (without "for" the value stays)
//   at 5 tap Okbutton            press the UI control of that name
//   at 6 snapshot [NAME ...]     snapshot record; named inactive objects are included too
//   at 9 quit
// Blank lines and lines starting with '#' are ignored.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace bm {

struct ScriptAction {
    enum class Kind { Press, Hold, Release, Axis, Tap, Snapshot, Quit };
    int line = 0;
    bool atFrame = false;
    double time = 0;      // seconds, when !atFrame
    long long frame = 0;  // when atFrame
    Kind kind = Kind::Press;
    std::string name;
    float value = 0;
    double duration = -1;            // < 0: no timed end
    std::vector<std::string> names;  // snapshot
};

struct ScriptParse {
    std::vector<ScriptAction> actions;
    std::string error;  // "script line N: ..." on failure
};

ScriptParse parseScript(std::string_view text);

// Plays a parsed script into the engine's raw input.
class ScriptPlayer : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::InputDrivers;
    explicit ScriptPlayer(std::vector<ScriptAction> actions);
    void feedInput(RawInput& input) override;
    void endFrame() override;
    bool hasQuit() const;
    // Objects named by snapshot lines: included in every snapshot even when inactive.
    const std::vector<std::string>& snapshotNames() const { return snapshotNames_; }

private:
    struct Timed {
        double at;
        std::string name;
        bool axis;
    };
    std::vector<ScriptAction> actions_;
    size_t next_ = 0;
    std::vector<Timed> ends_;
    std::vector<std::string> releaseNextFrame_;
    bool snapshotDue_ = false;
    bool quitDue_ = false;
    std::vector<std::string> snapshotNames_;
};

}  // namespace bm
