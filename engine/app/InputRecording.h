#pragma once
// A run's input in its trace, and the same input played into another run: the recorder
// writes every frame's raw input events as one {"type": "input", "events": [...]} record;
// the player gives each frame's events back to the raw input before it is latched, so the
// second run sees exactly what the first one saw, frame by frame.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"

namespace bm {

// Compact arrays, one per event: ["key", 12, true], ["axis", "Horizontal", 0.5], ...
nlohmann::json inputEventToJson(const InputEvent& event);
// Empty when the array is not an event this build knows.
std::optional<InputEvent> inputEventFromJson(const nlohmann::json& record);

class InputRecorder : public EngineSystem {
public:
    // After every input driver, so the events the drivers and the platform gave are all in.
    static constexpr SystemSlot kSlot = SystemSlot::Observers;
    // `frameTimes`: also write each frame's time (a run whose frames are not of a fixed time).
    InputRecorder(RawInput& input, bool frameTimes);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    void beginFrame() override;

private:
    RawInput& input_;
    bool frameTimes_;
    std::vector<InputEvent> events_;
};

class InputPlayer : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::InputDrivers;
    explicit InputPlayer(std::map<long long, std::vector<InputEvent>> byFrame)
        : byFrame_(std::move(byFrame)) {}
    void feedInput(RawInput& input) override;

private:
    std::map<long long, std::vector<InputEvent>> byFrame_;
};

}  // namespace bm
