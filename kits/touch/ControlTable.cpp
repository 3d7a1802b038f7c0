#include "kits/touch/ControlTable.h"

#include <algorithm>
#include <cmath>

namespace bm::touch {

int ControlTable::intern(std::string_view name) {
    if (auto it = ids_.find(name); it != ids_.end()) return it->second;
    const int id = size();
    entries_.push_back({std::string(name)});
    ids_.emplace(std::string(name), id);
    return id;
}

int ControlTable::find(std::string_view name) const {
    auto it = ids_.find(name);
    return it == ids_.end() ? -1 : it->second;
}

void ControlTable::beginFrame() {
    for (Entry& e : entries_) {
        e.rawAxis = 0.f;
        e.rawHeld = e.rawPressed = false;
    }
}

void ControlTable::feedButton(int id, bool held, bool pressed) {
    Entry& e = entries_[id];
    e.rawHeld = e.rawHeld || held;
    e.rawPressed = e.rawPressed || pressed;
}

void ControlTable::feedAxis(int id, float value) {
    Entry& e = entries_[id];
    if (std::abs(value) > std::abs(e.rawAxis)) e.rawAxis = value;
}

void ControlTable::mute(int id) {
    Entry& e = entries_[id];
    if (e.rawHeld) e.waitRelease = true;
    e.rawAxis = 0.f;
    e.rawHeld = e.rawPressed = false;
    e.muted = true;
}

void ControlTable::endFrame(int tapHoldFrames) {
    tapHoldFrames = std::max(tapHoldFrames, 1);
    for (Entry& e : entries_) {
        e.axis = std::clamp(e.rawAxis, -1.f, 1.f);
        settle(e, tapHoldFrames);
    }
}

void ControlTable::settle(Entry& e, int tapHoldFrames) {
    ButtonState& s = e.state;
    s.pressed = s.released = false;
    if (e.muted) {
        e.muted = false;
    } else if (e.waitRelease) {
        // A fresh press means the source let go in between.
        if (e.rawPressed || !e.rawHeld)
            e.waitRelease = false;
        else
            e.rawHeld = false;
    }
    // A press that started since last frame while no source was holding the button: a new
    // press, even if it is already over. A source joining another that holds is not one.
    const bool freshPress = e.rawPressed && !e.rawHeldBefore;
    e.rawHeldBefore = e.rawHeld;

    if (!s.held) {
        if (freshPress || e.pendingPress || e.rawHeld) {
            s.pressed = s.held = true;
            e.holdFramesLeft = tapHoldFrames - 1;
            e.pendingPress = false;
        }
        return;
    }
    if (freshPress) {
        // Still showing the previous press's minimum hold: end it now, show the new one next.
        s.held = false;
        s.released = true;
        e.pendingPress = true;
        return;
    }
    if (e.rawHeld || e.holdFramesLeft > 0) {
        e.holdFramesLeft = std::max(e.holdFramesLeft - 1, 0);
        return;
    }
    s.held = false;
    s.released = true;
}

}  // namespace bm::touch
