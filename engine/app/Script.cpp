#include "engine/app/Script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/app/Snapshot.h"
#include "engine/core/Log.h"

namespace bm {
namespace {

bool toDouble(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

std::string parseLine(const std::vector<std::string>& w, ScriptAction& a) {
    if (w.size() < 3 || w[0] != "at") return "expected 'at TIME ACTION ...'";
    const std::string& when = w[1];
    if (when.size() > 1 && when[0] == 'f') {
        double f = 0;
        // A frame past what a long long holds would not convert (and no run gets there).
        if (!toDouble(when.substr(1), f) || f < 0 || f != std::floor(f) || f >= 0x1p63)
            return "bad frame number '" + when + "'";
        a.atFrame = true;
        a.frame = static_cast<long long>(f);
    } else if (!toDouble(when, a.time) || a.time < 0) {
        return "bad time '" + when + "'";
    }
    const std::string& verb = w[2];
    auto rest = std::vector<std::string>(w.begin() + 3, w.end());
    // Optional trailing "for SECONDS".
    auto takeFor = [&]() -> std::string {
        if (rest.size() >= 2 && rest[rest.size() - 2] == "for") {
            if (!toDouble(rest.back(), a.duration) || a.duration < 0)
                return "bad duration '" + rest.back() + "'";
            rest.resize(rest.size() - 2);
        }
        return {};
    };
    if (verb == "press" || verb == "hold" || verb == "release" || verb == "tap") {
        a.kind = verb == "press"     ? ScriptAction::Kind::Press
                 : verb == "hold"    ? ScriptAction::Kind::Hold
                 : verb == "release" ? ScriptAction::Kind::Release
                                     : ScriptAction::Kind::Tap;
        if (a.kind == ScriptAction::Kind::Hold)
            if (auto e = takeFor(); !e.empty()) return e;
        if (rest.size() != 1) return verb + " needs one control name";
        a.name = rest[0];
        return {};
    }
    if (verb == "axis") {
        a.kind = ScriptAction::Kind::Axis;
        if (auto e = takeFor(); !e.empty()) return e;
        double v = 0;
        if (rest.size() != 2 || !toDouble(rest[1], v) || v < -1 || v > 1)
            return "axis needs a name and a value in -1..1";
        a.name = rest[0];
        a.value = static_cast<float>(v);
        return {};
    }
    if (verb == "snapshot") {
        a.kind = ScriptAction::Kind::Snapshot;
        a.names = rest;
        return {};
    }
    if (verb == "quit") {
        a.kind = ScriptAction::Kind::Quit;
        if (!rest.empty()) return "quit takes nothing more";
        return {};
    }
    return "unknown action '" + verb + "'";
}

}  // namespace

ScriptParse parseScript(std::string_view text) {
    ScriptParse r;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') continue;
        ScriptAction a;
        a.line = number;
        if (std::string e = parseLine(w, a); !e.empty()) {
            r.error = "script line " + std::to_string(number) + ": " + e;
            r.actions.clear();
            return r;
        }
        r.actions.push_back(std::move(a));
    }
    // Play in time order; lines at the same moment keep their order.
    std::stable_sort(r.actions.begin(), r.actions.end(), [](const ScriptAction& x, const ScriptAction& y) {
        if (x.atFrame != y.atFrame) return false;  // frames and times are not comparable; keep file order
        return x.atFrame ? x.frame < y.frame : x.time < y.time;
    });
    return r;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {
    for (auto& a : actions_)
        if (a.kind == ScriptAction::Kind::Snapshot)
            for (auto& n : a.names) snapshotNames_.push_back(n);
}

bool ScriptPlayer::hasQuit() const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [](const ScriptAction& a) { return a.kind == ScriptAction::Kind::Quit; });
}

void ScriptPlayer::feedInput(RawInput& input) {
    const Clock& clock = Engine::current().clock();
    const double now = clock.realtimeSinceStartup() + 1e-9;
    const long long frame = clock.frameCount();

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
    for (size_t i = 0; i < actions_.size(); ++i) {
        ScriptAction& a = actions_[i];
        if (a.line < 0) continue;  // played
        const bool due = a.atFrame ? frame >= a.frame : now >= a.time;
        if (!due) continue;
        switch (a.kind) {
            case ScriptAction::Kind::Press:
                input.namedButtonEvent(a.name, true);
                releaseNextFrame_.push_back(a.name);
                break;
            case ScriptAction::Kind::Hold:
                input.namedButtonEvent(a.name, true);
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
                break;
            case ScriptAction::Kind::Snapshot:
                snapshotDue_ = true;
                break;
            case ScriptAction::Kind::Quit:
                quitDue_ = true;
                break;
        }
        a.line = -a.line;
    }
    for (auto& t : input.unclaimedTaps()) Log::warning("script: tap " + t + ": no control of that name");
}

void ScriptPlayer::endFrame() {
    if (snapshotDue_) {
        writeSnapshot(snapshotNames_);
        snapshotDue_ = false;
    }
    if (quitDue_) Engine::current().requestQuit();
}

}  // namespace bm
