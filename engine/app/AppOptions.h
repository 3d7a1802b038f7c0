#pragma once
// The command line of the game binary.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bm {

struct AppOptions {
    bool headless = false;
    std::string scene;                // name or build index; empty: build position 0
    std::optional<long long> frames;  // stop after this many frames
    std::optional<double> dt;         // fixed frame time; headless default 1/60
    unsigned long long seed = 0;
    std::string prefsPath;  // empty: the user data folder
    std::string scriptPath;
    std::string tracePath;
    std::string settingsPath;  // empty: settings.json in the user data folder
    std::vector<std::pair<std::string, std::string>> settingOverrides;  // --set KEY=VALUE, in order
    bool traceFrames = false;
    std::optional<bool> online;                    // --online / --offline; unset: ask the device
    std::string screenshotPath;                    // write a PNG of one frame
    std::optional<long long> screenshotFrame;      // counted from 0; empty: the last frame
    std::string shotsDir;                          // pictures at the attract demo's milestones
    std::optional<unsigned long long> monkeySeed;  // --monkey SEED: random input from this seed
    std::string recordPath;                        // where the monkey writes its input as a script
    long long hashEvery = 0;                       // state hash in the trace every N frames; 0: none
    std::string replayPath;                        // --replay TRACE: play a traced run again and compare
    bool listControls = false;  // print the scene's controls and tappable objects, then exit
    // Runs that play by themselves (the attract demo, the monkey) buy, spend and unlock: without
    // --prefs they play on a fresh save in memory, so the player's own progress is never touched
    // and every run starts from the same first start.
    bool throwawayPrefs = false;
    bool help = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty on success
};

ParseResult parseAppOptions(const std::vector<std::string>& args);
std::string appUsage();

}  // namespace bm
