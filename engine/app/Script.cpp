/*
 * Turns a text of timed lines into actions and plays them into the engine's input. parseScript
 * splits each line into words, reads them and sorts the actions; checkControlNames can then
 * compare their names with the known controls. ScriptPlayer works in two halves per frame:
 * feedInput sends what is due and notes taps, snapshots, quit and restart, and endFrame settles
 * those notes. Errors in the text are returned as strings, whereas the first failure while playing
 * is kept and makes endFrame request a quit.
 */
#include "engine/app/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/app/Snapshot.h"
#include "engine/core/GameObject.h"

namespace bm {
namespace {

// Some editors put these three bytes before UTF-8 text; parseScript drops them, as they would
// otherwise become part of the first word.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isSpace(char c) {
    // The cast is needed because isspace is undefined for most negative values, which bytes of
    // UTF-8 names are where char is signed. A carriage return counts as space, so lines ending in
    // CRLF split cleanly.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A plain decimal number (no hex, no leading '+' or blanks), finite.
bool toDouble(std::string_view s, double& out) {
    // The number has to fill the whole word, so 1.5s is refused. from_chars also reads inf and
    // nan, which isfinite turns away.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Seconds of a time or a duration, 0..kMaxScriptSeconds.
std::string toSeconds(const std::string& s, double& out, const char* what) {
    if (!toDouble(s, out)) return std::string("bad ") + what + " '" + s + "'";
    if (out < 0 || out > kMaxScriptSeconds)
        return std::string(what) + " '" + s + "' is out of range (0 to 1000000000 seconds)";
    return {};
}

std::string quoted(const std::string& name) {
    return "'" + name + "'";
}

// Splits a line into words. A word in double quotes may hold spaces ("Mouse X"); a '#' that
// starts a word outside quotes starts a comment that runs to the end of the line.
std::string splitWords(std::string_view line, std::vector<std::string>& words) {
    // An empty result means success, here as in the other parsing helpers. The line `at 1 axis
    // "Mouse X" 0.5 # look` gives the words at, 1, axis, Mouse X and 0.5.
    size_t i = 0;
    while (true) {
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i == line.size() || line[i] == '#') return {};
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return "a quote is not closed";
            if (close == i + 1) return "an empty name in quotes";
            words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            // Without this test `"Mouse X"2` would quietly become two words.
            if (i < line.size() && !isSpace(line[i])) return "a closing quote must end its word";
            continue;
        }
        const size_t start = i;
        while (i < line.size() && !isSpace(line[i])) {
            if (line[i] == '"') return "a quote inside a word";
            ++i;
        }
        words.emplace_back(line.substr(start, i - start));
    }
}

std::string parseWhen(const std::string& when, ScriptAction& a) {
    // f120 means frame 120, while 120 means 120 seconds. A lone f falls through to toSeconds,
    // which refuses it as a bad time.
    if (when.size() > 1 && when[0] == 'f') {
        const std::string_view digits = std::string_view(when).substr(1);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return "bad frame number '" + when + "' (a whole number after f)";
        long long f = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), f);
        // Too many digits for a long long make from_chars report an error, so they get the range
        // message as well.
        if (ec != std::errc() || f > kMaxScriptFrame)
            return "frame number '" + when + "' is out of range (f0 to f" + std::to_string(kMaxScriptFrame) +
                   ")";
        a.atFrame = true;
        a.frame = f;
        return {};
    }
    return toSeconds(when, a.time, "time");
}

std::string parseLine(const std::vector<std::string>& w, ScriptAction& a) {
    if (w.size() < 3 || w[0] != "at") return "expected 'at TIME ACTION ...'";
    if (auto e = parseWhen(w[1], a); !e.empty()) return e;
    const std::string& verb = w[2];
    auto rest = std::vector<std::string>(w.begin() + 3, w.end());
    // Optional trailing "for SECONDS".
    auto takeFor = [&]() -> std::string {
        // `axis Horizontal 1 for 2` arrives here as Horizontal, 1, for, 2; the 2 becomes the
        // duration and two words remain for the count check. Without `for` the duration keeps its
        // default.
        if (rest.size() >= 2 && rest[rest.size() - 2] == "for") {
            if (auto e = toSeconds(rest.back(), a.duration, "duration"); !e.empty()) return e;
            rest.resize(rest.size() - 2);
        }
        return {};
    };
    if (verb == "press" || verb == "hold" || verb == "release" || verb == "tap") {
        a.kind = verb == "press"     ? ScriptAction::Kind::Press
                 : verb == "hold"    ? ScriptAction::Kind::Hold
                 : verb == "release" ? ScriptAction::Kind::Release
                                     : ScriptAction::Kind::Tap;
        // Of these four verbs only hold takes a duration, so `press Jump for 2` fails the one-name
        // check below.
        if (a.kind == ScriptAction::Kind::Hold)
            if (auto e = takeFor(); !e.empty()) return e;
        if (rest.size() != 1) return verb + " needs one name (in double quotes when it has spaces)";
        a.name = rest[0];
        return {};
    }
    if (verb == "axis") {
        a.kind = ScriptAction::Kind::Axis;
        if (auto e = takeFor(); !e.empty()) return e;
        double v = 0;
        if (rest.size() != 2 || !toDouble(rest[1], v) || v < -1 || v > 1)
            return "axis needs a name (in double quotes when it has spaces) and a value in -1..1";
        a.name = rest[0];
        a.value = static_cast<float>(v);
        return {};
    }
    if (verb == "snapshot") {
        a.kind = ScriptAction::Kind::Snapshot;
        // The count is not checked: a snapshot may name several objects or none. Whether they
        // exist is asked in endFrame, when the scene is there to search.
        a.names = rest;
        return {};
    }
    if (verb == "quit" || verb == "restart") {
        a.kind = verb == "quit" ? ScriptAction::Kind::Quit : ScriptAction::Kind::Restart;
        if (!rest.empty()) return verb + " takes nothing more";
        return {};
    }
    return "unknown action '" + verb + "'";
}

bool objectExists(const std::string& name) {
    const auto all = detail::allObjects(true);
    return std::any_of(all.begin(), all.end(), [&](const GameObject* o) { return o->name() == name; });
}

}  // namespace

ScriptParse parseScript(std::string_view text) {
    ScriptParse r;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so that messages point at the right line of the file.
        // Counting from 1 also lets feedInput mark a played action by making its line negative.
        ++number;
        std::vector<std::string> w;
        std::string e = splitWords(line, w);
        ScriptAction a;
        a.line = number;
        if (e.empty() && !w.empty()) e = parseLine(w, a);
        if (!e.empty()) {
            r.error = "script line " + std::to_string(number) + ": " + e;
            // One bad line voids the whole script, so the part before it cannot be played by
            // mistake.
            r.actions.clear();
            return r;
        }
        if (!w.empty()) r.actions.push_back(std::move(a));
    }
    // Play in time order; lines at the same moment keep their order.
    std::stable_sort(r.actions.begin(), r.actions.end(), [](const ScriptAction& x, const ScriptAction& y) {
        if (x.atFrame != y.atFrame) return false;  // frames and times are not comparable; keep file order
        return x.atFrame ? x.frame < y.frame : x.time < y.time;
    });
    return r;
}

std::string checkControlNames(const std::vector<ScriptAction>& actions, const ControlNames& known) {
    // With no known controls there is nothing to compare with, so the names pass unjudged.
    if (known.empty()) return {};
    const ScriptAction* first = nullptr;
    std::string why;
    for (const ScriptAction& a : actions) {
        std::string e;
        const bool button = known.buttons.count(a.name) != 0, axis = known.axes.count(a.name) != 0;
        switch (a.kind) {
            case ScriptAction::Kind::Press:
            case ScriptAction::Kind::Hold:
            case ScriptAction::Kind::Release:
                if (!button) e = axis ? quoted(a.name) + " is an axis: use axis " + a.name + " VALUE" : "";
                if (!button && !axis) e = "unknown control " + quoted(a.name);
                break;
            case ScriptAction::Kind::Axis:
                if (!axis) e = button ? quoted(a.name) + " is a button: use press, hold or release" : "";
                if (!axis && !button) e = "unknown control " + quoted(a.name);
                break;
            // Other kinds are not judged here; endFrame reports a refused tap or a missing
            // snapshot object once the action has played.
            default:
                break;
        }
        if (!e.empty() && (!first || a.line < first->line)) {
            first = &a;
            why = e;
        }
    }
    if (!first) return {};
    return "script line " + std::to_string(first->line) + ": " + why +
           " (--list-controls prints the controls and objects of a scene)";
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {
    // Gathers the names from all snapshot actions, because writeSnapshot is handed the whole
    // script's list each time, not just the names of the snapshot that is due.
    for (auto& a : actions_)
        if (a.kind == ScriptAction::Kind::Snapshot)
            for (auto& n : a.names) snapshotNames_.push_back(n);
}

bool ScriptPlayer::hasQuit() const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [](const ScriptAction& a) { return a.kind == ScriptAction::Kind::Quit; });
}

void ScriptPlayer::fail(int line, const std::string& why) {
    // Only the first failure is kept, since later ones may merely follow from it.
    if (failure_.empty()) failure_ = "script line " + std::to_string(line) + ": " + why;
}

void ScriptPlayer::feedInput(RawInput& input) {
    const Clock& clock = Engine::current().clock();
    // The small allowance makes up for rounding: ten steps of 0.1 add up to just under 1, and an
    // action at 1 would otherwise play a frame late.
    const double now = clock.realtimeSinceStartup() + 1e-9;
    const long long frame = clock.frameCount();

    // Releases go out before new actions, so a button pressed in two successive frames is let go
    // and pressed again instead of staying down.
    for (auto& n : releaseNextFrame_) input.namedButtonEvent(n, false);
    releaseNextFrame_.clear();
    for (auto it = ends_.begin(); it != ends_.end();) {
        if (it->at <= now) {
            if (it->axis)
                input.namedAxis(it->name, 0.f);
            else
                input.namedButtonEvent(it->name, false);
            it = ends_.erase(it);
        } else {
            ++it;
        }
    }

    // Every action not yet played whose moment has come (frames and times may interleave).
    for (ScriptAction& a : actions_) {
        if (a.line < 0) continue;  // played
        // The test is >= rather than ==, so an action whose exact moment was passed over still
        // plays.
        const bool due = a.atFrame ? frame >= a.frame : now >= a.time;
        if (!due) continue;
        switch (a.kind) {
            case ScriptAction::Kind::Press:
                input.namedButtonEvent(a.name, true);
                releaseNextFrame_.push_back(a.name);
                break;
            case ScriptAction::Kind::Hold:
                input.namedButtonEvent(a.name, true);
                // A negative duration sets no end, and the button stays down until something else
                // releases it. With `for 0` the end is already due at the next call.
                if (a.duration >= 0) ends_.push_back({now + a.duration, a.name, false});
                break;
            case ScriptAction::Kind::Release:
                input.namedButtonEvent(a.name, false);
                break;
            case ScriptAction::Kind::Axis:
                input.namedAxis(a.name, a.value);
                if (a.duration >= 0) ends_.push_back({now + a.duration, a.name, true});
                break;
            case ScriptAction::Kind::Tap:
                input.queueTap(a.name);
                // The pointer reaches into actions_, so that vector must not be resized or
                // reordered before endFrame has used it.
                tapsThisFrame_.push_back(&a);
                break;
            case ScriptAction::Kind::Snapshot:
                snapshotsDue_.push_back(&a);
                break;
            case ScriptAction::Kind::Quit:
                quitDue_ = true;
                break;
            case ScriptAction::Kind::Restart:
                restartDue_ = true;
                break;
        }
        // The minus sign marks the action as played and still keeps the number, which endFrame
        // gets back for its messages with -a->line.
        a.line = -a.line;
    }
}

void ScriptPlayer::endFrame() {
    Engine& engine = Engine::current();
    // The UI took this frame's taps at the start of the frame: one still waiting was refused.
    for (const ScriptAction* a : tapsThisFrame_) {
        const std::vector<std::string>& left = engine.input().taps();
        if (std::find(left.begin(), left.end(), a->name) == left.end()) continue;
        std::string why = engine.input().tapRefusal(a->name);
        fail(-a->line,
             "tap " + quoted(a->name) + ": " + (why.empty() ? "nothing on the screen takes taps" : why));
    }
    tapsThisFrame_.clear();
    for (const ScriptAction* a : snapshotsDue_)
        for (const std::string& name : a->names)
            if (!objectExists(name))
                fail(-a->line, "snapshot: there is no object named " + quoted(name) + " in " +
                                   engine.scenes().activeScene().name());
    // One write serves all snapshots due in this frame. A missing object has been noted as a
    // failure by now, but the snapshot is still written.
    if (!snapshotsDue_.empty()) writeSnapshot(snapshotNames_);
    snapshotsDue_.clear();
    if (restartDue_) {
        // The game quit by its own button in this frame and the run went on from the first
        // scene (how the monkey carries on): the same here, so its script plays the same run.
        restartDue_ = false;
        engine.cancelQuit();
        engine.scenes().loadScene(0);
    }
    // This has to come after the restart, whose cancelQuit would otherwise undo a quit or failure
    // of the same frame.
    if (quitDue_ || !failure_.empty()) engine.requestQuit();
}

}  // namespace bm
