/*
 * Drives the game with seeded random input and keeps a report of what went wrong. In each frame
 * feedInput() times the previous frame, ends what is due and lets act() start at most one new
 * action; endFrame() then sees which taps were refused, writes the frame's script lines, checks
 * the watches and restarts a game that quit. Script lines wait in frameLines_ between the two
 * calls, because a tap's outcome is known only at the end of the frame.
 */
#include "engine/app/Monkey.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace bm {
namespace {

struct Watch {
    // Identifies the watch and also opens the problem text, followed by " for more than 3 s", so
    // it should read as a phrase.
    std::string name;
    std::function<bool()> holds;
};

// Shared by the whole process. Entries are replaced in place or appended, never removed, so an
// index stays valid for the per-watch state in checkWatches().
std::vector<Watch>& watches() {
    static std::vector<Watch> list;
    return list;
}

// A steady clock, so a change of the system's time cannot fake a slow frame.
double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Names with spaces are written in quotes in a script.
std::string scriptName(const std::string& name) {
    return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}

// Axis values in eighths: exact in decimal, so the script reads back the very value played.
std::string axisText(int eighths) {
    char text[16];
    // %g drops trailing zeros: 3 gives "0.375", -8 gives "-1".
    std::snprintf(text, sizeof text, "%g", eighths / 8.0);
    return text;
}

}  // namespace

void Monkey::watch(const std::string& name, std::function<bool()> holds) {
    for (Watch& w : watches())
        if (w.name == name) {
            w.holds = std::move(holds);
            return;
        }
    watches().push_back({name, std::move(holds)});
}

Monkey::Monkey(unsigned long long seed, const std::string& scriptPath) : random_(seed) {
    if (!scriptPath.empty()) {
        script_ = std::fopen(scriptPath.c_str(), "w");
        if (!script_)
            Log::warning("monkey: cannot write its script to " + scriptPath + "; the run goes on without it");
        else
            std::fprintf(script_, "# monkey seed %llu: play again with --script\n", seed);
    }
    // The listener captures this, so the destructor has to remove it before the report goes away.
    logListener_ = Trace::addListener([this](const nlohmann::json& record) {
        if (record.value("type", "") == "log" && record.value("level", "") == "error") ++report_.errorsLogged;
    });
}

Monkey::~Monkey() {
    Trace::removeListener(logListener_);
    if (script_) std::fclose(script_);
}

// Only buffers the line; endFrame() may still turn it into a comment before it reaches the file.
void Monkey::line(long long frame, const std::string& text) {
    frameLines_.push_back("at f" + std::to_string(frame) + " " + text);
}

// Taps go by name, so objects sharing a name are offered once. An empty refusal from the UI means
// the tap would land now. Without a UI system the list is empty.
std::vector<std::string> Monkey::reachableTaps() const {
    std::vector<std::string> names;
    UiSystem* ui = UiSystem::find();
    if (!ui) return names;
    for (GameObject* o : detail::allObjects(false)) {
        if (!o->getComponent<Button>() && !o->getComponent<Toggle>()) continue;
        if (std::find(names.begin(), names.end(), o->name()) != names.end()) continue;
        if (ui->tapTarget(o->name()).refusal.empty()) names.push_back(o->name());
    }
    return names;
}

void Monkey::feedInput(RawInput& input) {
    const long long frame = Engine::current().clock().frameCount();
    const double now = wallMs();
    // A frame is measured from one feedInput() to the next, so the first call has nothing to
    // measure and the time found in frame 100 belongs to frame 99.
    if (frameStarted_ >= 0) {
        const double ms = now - frameStarted_;
        if (ms > report_.slowestFrameMs) {
            report_.slowestFrameMs = ms;
            report_.slowestFrame = frame - 1;
            report_.slowestScene = Engine::current().scenes().activeScene().name();
        }
        if (ms > kSlowFrameMs) ++report_.slowFrames;
    }
    frameStarted_ = now;

    // The same order a script plays in: last frame's presses come up, then what ends now,
    // then this frame's new actions.
    for (const std::string& n : releaseNextFrame_) input.namedButtonEvent(n, false);
    // These releases get no script line: a script's "press" comes up by itself in the next frame,
    // while a "hold" needs the "release" written below.
    releaseNextFrame_.clear();
    for (auto it = ends_.begin(); it != ends_.end();) {
        if (it->frame > frame) {
            ++it;
            continue;
        }
        if (it->axis) {
            input.namedAxis(it->name, 0.f);
            line(frame, "axis " + scriptName(it->name) + " 0");
        } else {
            input.namedButtonEvent(it->name, false);
            line(frame, "release " + scriptName(it->name));
        }
        it = ends_.erase(it);
    }
    act(input, frame);
}

void Monkey::act(RawInput& input, long long frame) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // This draw happens every frame, and every later choice uses the same generator, so adding,
    // removing or reordering draws changes what a given seed plays.
    if (unit(random_) > 0.25) return;  // about one action every four frames
    // Counts turns taken, including one that finds its button already held or nothing to tap.
    ++report_.actions;
    const ControlNames& names = input.controlNames();
    const std::vector<std::string> buttons(names.buttons.begin(), names.buttons.end());
    const std::vector<std::string> axes(names.axes.begin(), names.axes.end());
    // The list must not be empty, as size() - 1 would wrap around; each caller checks first.
    auto pick = [&](const std::vector<std::string>& from) -> const std::string& {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_)];
    };
    // With buttons and axes present: 30% press, 15% hold, 20% axis, 35% tap. A missing kind falls
    // through to the next branch: with no buttons, r = 0.2 moves an axis, and with no axes either
    // it taps.
    const double r = unit(random_);
    if (r < 0.30 && !buttons.empty()) {
        const std::string& b = pick(buttons);
        input.namedButtonEvent(b, true);
        releaseNextFrame_.push_back(b);
        line(frame, "press " + scriptName(b));
    } else if (r < 0.45 && !buttons.empty()) {
        const std::string& b = pick(buttons);
        const long long frames = std::uniform_int_distribution<long long>(5, 180)(random_);
        // A button already held is left alone; a second entry in ends_ would let the earlier one
        // release it too soon.
        if (std::none_of(ends_.begin(), ends_.end(),
                         [&](const Timed& t) { return !t.axis && t.name == b; })) {
            input.namedButtonEvent(b, true);
            // Held from frame 100 for 60 frames, the button is released by feedInput() in frame
            // 160.
            ends_.push_back({frame + frames, b, false});
            line(frame, "hold " + scriptName(b));
        }
    } else if (r < 0.65 && !axes.empty()) {
        const std::string& a = pick(axes);
        const int eighths = std::uniform_int_distribution<int>(-8, 8)(random_);
        const long long frames = std::uniform_int_distribution<long long>(5, 240)(random_);
        // The new value replaces the old one's end too. Otherwise an axis due to end at frame 150
        // and moved again at 120 for 100 frames would drop to 0 at 150 instead of 220.
        std::erase_if(ends_, [&](const Timed& t) { return t.axis && t.name == a; });
        input.namedAxis(a, eighths / 8.f);
        // An axis set to 0 is already at rest and needs no end.
        if (eighths != 0) ends_.push_back({frame + frames, a, true});
        line(frame, "axis " + scriptName(a) + " " + axisText(eighths));
    } else {
        const std::vector<std::string> taps = reachableTaps();
        if (taps.empty()) return;
        const std::string& t = pick(taps);
        // Only queued here; endFrame() looks at whether it is still waiting.
        input.queueTap(t);
        tapsThisFrame_.push_back(t);
        ++report_.taps;
        line(frame, "tap " + scriptName(t));
    }
}

void Monkey::endFrame() {
    Engine& engine = Engine::current();
    const long long frame = engine.clock().frameCount();
    ++report_.frames;
    // A tap the UI did not take (the screen changed under it) did nothing: the script keeps it
    // as a comment, so playing the script gives the same run instead of failing on it.
    const std::vector<std::string>& left = engine.input().taps();
    for (const std::string& t : tapsThisFrame_) {
        if (std::find(left.begin(), left.end(), t) == left.end()) continue;
        ++report_.refusedTaps;
        // Must match the text line() built in feedInput(), frame number included, or the refused
        // tap stays in the script as a live command.
        const std::string played = "at f" + std::to_string(frame) + " tap " + scriptName(t);
        for (std::string& l : frameLines_)
            if (l == played) l = "# " + l + "  (refused: " + engine.input().tapRefusal(t) + ")";
    }
    tapsThisFrame_.clear();
    if (script_ && !frameLines_.empty()) {
        for (const std::string& l : frameLines_) std::fprintf(script_, "%s\n", l.c_str());
        std::fflush(script_);  // a crash keeps what led to it
    }
    frameLines_.clear();

    const std::string& scene = engine.scenes().activeScene().name();
    if (std::find(report_.scenes.begin(), report_.scenes.end(), scene) == report_.scenes.end())
        report_.scenes.push_back(scene);
    checkWatches();

    // The quit is cancelled so the run goes on, and the first scene is loaded in its place.
    if (engine.quitRequested()) {
        engine.cancelQuit();
        ++report_.restarts;
        Log::info("monkey: the game quit at frame " + std::to_string(frame) + "; starting it again");
        // Written straight to the file: this frame's lines are already out, so the restart follows
        // them, whereas frameLines_ would hold it back until the next frame.
        if (script_) std::fprintf(script_, "at f%lld restart\n", frame);
        engine.scenes().loadScene(0);
    }
}

void Monkey::checkWatches() {
    const std::vector<Watch>& list = watches();
    // Watches may be registered after the monkey was made; new ones start as not holding.
    if (watchSince_.size() < list.size()) {
        watchSince_.resize(list.size(), -1.0);
        watchReported_.resize(list.size(), false);
    }
    const Clock& clock = Engine::current().clock();
    const double now = clock.realtimeSinceStartup();
    for (size_t i = 0; i < list.size(); ++i) {
        // One frame without the condition resets the grace time and allows a new report later. An
        // empty function counts as not holding.
        if (!list[i].holds || !list[i].holds()) {
            watchSince_[i] = -1.0;
            watchReported_[i] = false;
            continue;
        }
        if (watchSince_[i] < 0) watchSince_[i] = now;
        // A condition first seen at 10.0 s is reported in the first frame later than 13.0 s.
        if (!watchReported_[i] && now - watchSince_[i] > kWatchGraceSeconds) {
            const std::string problem = list[i].name + " for more than " +
                                        std::to_string(int(kWatchGraceSeconds)) + " s (frame " +
                                        std::to_string(clock.frameCount()) + ", " +
                                        Engine::current().scenes().activeScene().name() + ")";
            Log::warning("monkey: " + problem);
            report_.problems.push_back(problem);
            watchReported_[i] = true;  // not again until it has stopped holding
        }
    }
}

void Monkey::print(std::FILE* out) const {
    const Report& r = report_;
    std::string scenes;
    // Each name brings its own leading space, which is why the format has none after "scenes:".
    for (const std::string& s : r.scenes) scenes += " " + s;
    std::fprintf(out,
                 "monkey: %lld frames, %lld actions (%lld taps, %lld refused), %lld restarts\n"
                 "  scenes:%s\n"
                 "  slowest frame %.1f ms (frame %lld, then in %s), %lld over %.0f ms\n"
                 "  errors logged: %lld, problems: %zu\n",
                 r.frames, r.actions, r.taps, r.refusedTaps, r.restarts, scenes.c_str(), r.slowestFrameMs,
                 r.slowestFrame, r.slowestScene.c_str(), r.slowFrames, kSlowFrameMs, r.errorsLogged,
                 r.problems.size());
    for (const std::string& p : r.problems) std::fprintf(out, "  %s\n", p.c_str());
}

}  // namespace bm
