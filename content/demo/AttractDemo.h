#pragma once
// The attract demo: a tour through the real game without a player, for machines without a
// display and as a smoke test of the whole flow. It answers the consent question, waits out the
// splash, presses PLAY, watches the intro, then walks, sprints, gets into a parked car, drives
// it along a block and gets out, jumps and swings, attaches to a building, crawls, zips, pauses
// and resumes, and quits. It presses the same named controls and
// taps the same buttons a script would; every milestone is checked on the game's own state.
//
// With a GL surface it writes a picture at each milestone into the shots folder. At the end it
// prints a summary; the run succeeds only when every milestone was reached.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace content {

class AttractDemo : public bm::EngineSystem {
public:
    static constexpr bm::SystemSlot kSlot = bm::SystemSlot::InputDrivers;
    explicit AttractDemo(std::string shotsDir = {});
    ~AttractDemo() override;

    void feedInput(bm::RawInput& input) override;
    void endFrame() override;

    bool finished() const;
    bool succeeded() const;
    // The summary; returns the process exit status (0: every milestone reached).
    int report(std::FILE* out) const;

    struct Step;

private:
    void begin(Step& s);
    // Puts a leg of the tour in before the step of that milestone.
    void spliceBefore(const std::string& milestone, std::vector<Step> leg);
    void reach(const std::string& milestone);
    // The picture numbered `number` for this milestone is written at the end of the frame.
    void takePicture(const std::string& milestone, size_t number);

    std::string shotsDir_;
    std::vector<Step> steps_;
    size_t step_ = 0;
    double stepStarted_ = -1;
    bool begun_ = false;
    std::vector<std::string> reached_;
    std::vector<std::string> missed_;
    std::vector<std::string> scenes_;
    std::vector<std::string> keysWritten_;
    int traceListener_ = 0;
    std::string pendingShot_;
    bool stepPictured_ = false;  // the current step took its picture before its milestone
    int shots_ = 0;
};

}  // namespace content
