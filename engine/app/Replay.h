#pragma once
// Playing a traced run again. A run with --hash-every writes what makes it that run into its
// trace: a "run" record first (start scene, seed, frame time, settings, every saved value at
// the start), then each frame's input and every N frames a state hash. --replay reads it back,
// starts from the same state, plays the same input frame by frame and compares the hashes:
// the first frame whose hash differs is where the game stopped being deterministic.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/prefs/PrefStore.h"

namespace bm {

struct AppOptions;

// The "run" record of the options that decide a run.
nlohmann::json runRecord(const AppOptions& options, double frameTime);

struct RecordedRun {
    nlohmann::json run;  // the "run" record
    std::map<long long, std::vector<InputEvent>> input;
    std::map<long long, std::string> hashes;
    std::map<long long, double> frameTimes;  // only for runs without a fixed frame time
    long long lastFrame = -1;
    std::string error;  // empty when the trace could be read
};

RecordedRun readRecordedRun(const std::string& tracePath);
// The saved values the run started with.
std::vector<PrefEntry> recordedPrefs(const nlohmann::json& run);

// Compares this run's state hash with the recorded one at every recorded frame.
class ReplayCheck : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Observers;
    explicit ReplayCheck(std::map<long long, std::string> hashes) : expected_(std::move(hashes)) {}
    void endFrame() override;

    long long compared() const { return compared_; }
    long long expectedCount() const { return static_cast<long long>(expected_.size()); }
    // -1 while every compared hash matched.
    long long firstDifference() const { return firstDifference_; }
    void print(std::FILE* out) const;

private:
    std::map<long long, std::string> expected_;
    long long compared_ = 0;
    long long firstDifference_ = -1;
    std::string wanted_, found_;
};

}  // namespace bm
