#pragma once
// The timed input script of the command line: one action a line, at a time in seconds of the
// unscaled clock (slow motion does not shift it) or at a frame number:
//   at 2.5 press Jump              down this frame, up the next
//   at 3 hold Sprint for 1.5       down, released 1.5 s later ("for" optional: held until release)
//   at f120 release Jump
//   at 4 axis Horizontal 1 for 2   (without "for" the value stays)
//   at 4 axis "Mouse X" 0.5        names with spaces are written in double quotes
//   at 5 tap Okbutton              press the UI control of that name, as a finger would
//   at 6 snapshot [NAME ...]       snapshot record; named inactive objects are included too
//   at 9 quit
//   at f700 restart              the game's own quit of this frame is taken back and the run
//                                goes on from the first scene (written by the monkey)
// Blank lines and everything from a '#' that starts a word (outside quotes) are comments; a
// UTF-8 byte-order mark at the start is skipped. Times and durations are 0 to kMaxSeconds,
// frames 0 to kMaxFrame, axis values -1 to 1.
//
// Names are checked twice: control names against the game's declared controls before the
// run (checkControlNames), object names when their line plays (a tap that no finger could
// make, a snapshot of an object that does not exist): either stops the run with the line
// number (ScriptPlayer::failure).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/ControlNames.h"

namespace bm {

struct ScriptAction {
    enum class Kind { Press, Hold, Release, Axis, Tap, Snapshot, Quit, Restart };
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

inline constexpr double kMaxScriptSeconds = 1e9;         // about 31 years
inline constexpr long long kMaxScriptFrame = 1LL << 50;  // far past any run, exact as a double

ScriptParse parseScript(std::string_view text);

// "script line N: ..." for the first press, hold, release or axis line that names a control
// the game does not read (or a button as an axis, an axis as a button); empty when all are
// known, or when `known` is empty.
std::string checkControlNames(const std::vector<ScriptAction>& actions, const ControlNames& known);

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
    // "script line N: ..." once a line could not be played (the run is then asked to quit);
    // empty while all is well.
    const std::string& failure() const { return failure_; }

private:
    struct Timed {
        double at;
        std::string name;
        bool axis;
    };
    void fail(int line, const std::string& why);

    std::vector<ScriptAction> actions_;
    std::vector<Timed> ends_;
    std::vector<std::string> releaseNextFrame_;
    std::vector<const ScriptAction*> tapsThisFrame_;
    std::vector<const ScriptAction*> snapshotsDue_;
    bool quitDue_ = false;
    bool restartDue_ = false;
    std::vector<std::string> snapshotNames_;
    std::string failure_;
};

}  // namespace bm
