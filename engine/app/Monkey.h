#pragma once
// The monkey: random but valid input from a seed, for as long as the run lasts. Each frame it
// may press, hold or let go of a named control the game reads, move a named axis, or tap a
// control a finger could reach now (the top-most one, shown and unlocked), so it changes
// scenes through the real buttons, pauses and resumes, and closes ads like a player. What it
// did is written as an input script, so a failure is played again with --script.
//
// It also watches the run: frames that took too long, exceptions that escaped the game's
// callbacks (logged as errors), and the watches the game registers (the hero below or outside
// the world) holding for more than a moment. When the game quits (its own quit button), the
// monkey starts it again from the first scene and goes on (a "restart" line in its script).
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace bm {

class Monkey : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::InputDrivers;
    // A watch holding this long (unscaled seconds) is a problem.
    static constexpr double kWatchGraceSeconds = 3.0;
    // A frame slower than this (wall time) is counted as slow.
    static constexpr double kSlowFrameMs = 700.0;

    // `scriptPath` empty: no script is written.
    Monkey(unsigned long long seed, const std::string& scriptPath);
    ~Monkey() override;
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // A condition that must not last (true: it holds now). One per name; the game registers
    // its own once per process.
    static void watch(const std::string& name, std::function<bool()> holds);

    void feedInput(RawInput& input) override;
    void endFrame() override;

    struct Report {
        long long frames = 0;
        long long actions = 0;
        long long taps = 0;
        long long refusedTaps = 0;
        long long restarts = 0;
        long long slowFrames = 0;
        double slowestFrameMs = 0;
        long long slowestFrame = -1;
        std::string slowestScene;  // the scene the slowest frame ended in
        long long errorsLogged = 0;
        std::vector<std::string> scenes;    // visited, in order of first visit
        std::vector<std::string> problems;  // watches that held too long
    };
    const Report& report() const { return report_; }
    // Whether the run found nothing wrong (slow frames are reported, not failed).
    bool clean() const { return report_.errorsLogged == 0 && report_.problems.empty(); }
    void print(std::FILE* out) const;

private:
    struct Timed {
        long long frame;
        std::string name;
        bool axis;
    };
    void act(RawInput& input, long long frame);
    void line(long long frame, const std::string& text);
    std::vector<std::string> reachableTaps() const;
    void checkWatches();

    std::mt19937_64 random_;
    std::FILE* script_ = nullptr;
    std::vector<std::string> frameLines_;
    std::vector<std::string> releaseNextFrame_;
    std::vector<Timed> ends_;
    std::vector<std::string> tapsThisFrame_;
    std::vector<double> watchSince_;  // unscaled time each watch began to hold; -1: it does not
    std::vector<bool> watchReported_;
    double frameStarted_ = -1;
    int logListener_ = -1;
    Report report_;
};

}  // namespace bm
