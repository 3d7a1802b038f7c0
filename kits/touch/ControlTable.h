#pragma once
// The game's named axes and buttons for one frame. Every source (bindings, the script,
// on-screen controls) feeds it between beginFrame() and endFrame(); the game reads it for the
// rest of the frame.
//
// Merging: an axis takes the strongest value any source gave (largest magnitude, clamped to
// -1..1); a button is held while any source holds it. Edges are derived from the merged state,
// so a button two sources hold at once is pressed and released once. A press always shows as
// held for at least `tapHoldFrames` frames, so a press and release between two frames is seen
// as pressed, then held, then released, each exactly once. A fresh press while that minimum
// hold still shows the previous one ends the previous one first and presses in the next frame.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/RawInput.h"

namespace bm::touch {

class ControlTable {
public:
    // The id of a name, adding it on first use. Ids stay valid for the table's life.
    int intern(std::string_view name);
    // The id of a known name, or -1.
    int find(std::string_view name) const;
    const std::string& name(int id) const { return entries_[id].name; }
    int size() const { return static_cast<int>(entries_.size()); }

    // --- one frame of merging ---
    void beginFrame();
    // `pressed`: the source went down since the previous frame (it may be up again already).
    void feedButton(int id, bool held, bool pressed);
    void feedAxis(int id, float value);
    // Drops what every source gave this control this frame: it reads as not pressed (and an
    // axis as 0). A source still holding it once it is no longer muted counts only after it
    // has let go: a key held through a hidden button does not press it when it shows again.
    void mute(int id);
    void endFrame(int tapHoldFrames);

    // --- this frame's merged state ---
    ButtonState button(int id) const { return id < 0 ? ButtonState{} : entries_[id].state; }
    float axis(int id) const { return id < 0 ? 0.f : entries_[id].axis; }

private:
    struct Entry {
        std::string name;
        ButtonState state;
        float axis = 0.f;
        // What the sources said this frame and last frame.
        float rawAxis = 0.f;
        bool rawHeld = false, rawPressed = false, rawHeldBefore = false;
        bool pendingPress = false;
        int holdFramesLeft = 0;
        bool muted = false;        // this frame
        bool waitRelease = false;  // held when it was muted: ignored until let go
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static void settle(Entry& e, int tapHoldFrames);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids_;
};

}  // namespace bm::touch
