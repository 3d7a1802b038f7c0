/*
 * Collects input events as they arrive and turns them into a state that holds still for one frame.
 * Event methods write live and pending fields; latch() moves those into the frame fields that most
 * queries read, and resets the edges and sums for the next frame. Mouse position, pad presence,
 * pad axes and named axes skip this step and show a new value at once. Each event method also
 * appends to the log when one is attached, and apply() feeds a logged event back through the same
 * methods.
 */
#include "engine/input/RawInput.h"

#include <algorithm>

namespace bm {
namespace {

// Indexed by the value of Key, so the order has to follow the enumeration. The assertion below
// catches a missing or extra name but not two swapped ones.
constexpr const char* kKeyNames[] = {
    "Unknown", "A",         "B",         "C",          "D",        "E",         "F",       "G",
    "H",       "I",         "J",         "K",          "L",        "M",         "N",       "O",
    "P",       "Q",         "R",         "S",          "T",        "U",         "V",       "W",
    "X",       "Y",         "Z",         "0",          "1",        "2",         "3",       "4",
    "5",       "6",         "7",         "8",          "9",        "Space",     "Enter",   "Escape",
    "Tab",     "Backspace", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "Up",      "Down",      "Left",      "Right",      "F1",       "F2",        "F3",      "F4",
    "F5",      "F6",        "F7",        "F8",         "F9",       "F10",       "F11",     "F12"};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

constexpr const char* kPadButtonNames[] = {"A",
                                           "B",
                                           "X",
                                           "Y",
                                           "Back",
                                           "Guide",
                                           "Start",
                                           "LeftStick",
                                           "RightStick",
                                           "LeftShoulder",
                                           "RightShoulder",
                                           "DpadUp",
                                           "DpadDown",
                                           "DpadLeft",
                                           "DpadRight",
                                           "Misc1",
                                           "Paddle1",
                                           "Paddle2",
                                           "Paddle3",
                                           "Paddle4",
                                           "Touchpad"};
static_assert(std::size(kPadButtonNames) == static_cast<size_t>(PadButton::Count));

constexpr const char* kPadAxisNames[] = {"LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight"};
static_assert(std::size(kPadAxisNames) == static_cast<size_t>(PadAxis::Count));

// Linear search whose index is the enumeration value, which is why the tables must keep
// enumeration order. The match is exact, including case, and ok may be null.
template <class E, size_t N>
E lookup(const char* const (&names)[N], const std::string& name, bool* ok, E fallback) {
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            if (ok) *ok = true;
            return static_cast<E>(i);
        }
    }
    if (ok) *ok = false;
    return fallback;
}

}  // namespace

Key keyFromName(const std::string& name) {
    return lookup(kKeyNames, name, nullptr, Key::Unknown);
}

const char* keyName(Key key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < static_cast<int>(Key::Count) ? kKeyNames[i] : "Unknown";
}

// An unknown name gives A, which is also a real button, so only ok tells the two apart.
// padAxisFromName() does the same with LeftX.
PadButton padButtonFromName(const std::string& name, bool* ok) {
    return lookup(kPadButtonNames, name, ok, PadButton::A);
}

PadAxis padAxisFromName(const std::string& name, bool* ok) {
    return lookup(kPadAxisNames, name, ok, PadAxis::LeftX);
}

void RawInput::keyEvent(Key key, bool down) {
    // Logged before the range check, so the log holds what was given, even an event that is then
    // ignored. The other event methods keep this order too.
    if (log_) log_->push_back({.kind = InputEvent::Kind::Key, .code = static_cast<int>(key), .down = down});
    const int i = static_cast<int>(key);
    // Unknown is 0, so <= drops it along with negative codes, and its state never changes.
    if (i <= 0 || i >= static_cast<int>(Key::Count)) return;
    liveKeys_[i].event(down);
    pendingKeyboardOrPad_ = true;
}

void RawInput::mouseButtonEvent(MouseButton button, bool down) {
    if (log_)
        log_->push_back(
            {.kind = InputEvent::Kind::MouseButton, .code = static_cast<int>(button), .down = down});
    const int i = static_cast<int>(button);
    if (i < 0 || i >= static_cast<int>(MouseButton::Count)) return;
    liveMouse_[i].event(down);
}

void RawInput::mouseMotion(Vec2 position, Vec2 delta) {
    if (log_) log_->push_back({.kind = InputEvent::Kind::MouseMotion, .position = position, .delta = delta});
    mousePos_ = position;
    // Motion adds up until the next latch while the position keeps only the last value: moves of 3
    // and 4 pixels in one frame read as a delta of 7.
    pendingMouseDelta_ += delta;
}

void RawInput::mouseWheel(float delta) {
    if (log_) log_->push_back({.kind = InputEvent::Kind::MouseWheel, .value = delta});
    pendingWheel_ += delta;
}

void RawInput::touchEvent(long long id, Vec2 position, Touch::Phase phase, bool fromMouse) {
    if (log_)
        log_->push_back({.kind = InputEvent::Kind::Touch,
                         .code = static_cast<int>(phase),
                         .id = id,
                         .down = fromMouse,
                         .position = position});
    pendingTouch_ = true;
    auto it =
        std::find_if(liveTouches_.begin(), liveTouches_.end(), [id](const Touch& t) { return t.id == id; });
    if (it == liveTouches_.end()) {
        // The end of a touch that is not being tracked has nothing to finish and must not create
        // an entry.
        if (phase == Touch::Phase::Ended) return;
        liveTouches_.push_back({id, position, Vec2(0.f), Touch::Phase::Began, fromMouse});
        return;
    }
    // Measured from the last position and summed, so x going 10, 14, 15 between two latches gives
    // a delta of 5.
    it->delta += position - it->position;
    it->position = position;
    // "Began" survives until the touch has been latched once; latch() derives "Moved".
    if (phase == Touch::Phase::Ended) it->phase = Touch::Phase::Ended;
}

void RawInput::padConnected(int pad, bool connected) {
    if (log_) log_->push_back({.kind = InputEvent::Kind::PadConnected, .pad = pad, .down = connected});
    if (pad < 0 || pad >= kMaxPads) return;
    // Connecting and disconnecting both start from an empty pad, so held buttons and axis values
    // do not carry over to the next device in this slot. The buttons clear without a release edge.
    pads_[pad] = Pad{};
    pads_[pad].present = connected;
}

void RawInput::padButtonEvent(int pad, PadButton button, bool down) {
    if (log_)
        log_->push_back({.kind = InputEvent::Kind::PadButton,
                         .code = static_cast<int>(button),
                         .pad = pad,
                         .down = down});
    if (pad < 0 || pad >= kMaxPads) return;
    const int i = static_cast<int>(button);
    if (i < 0 || i >= static_cast<int>(PadButton::Count)) return;
    // A pad that sends events counts as present even if no connect event came first.
    pads_[pad].present = true;
    pads_[pad].live[i].event(down);
    pendingKeyboardOrPad_ = true;
}

void RawInput::padAxisEvent(int pad, PadAxis axis, float value) {
    if (log_)
        log_->push_back(
            {.kind = InputEvent::Kind::PadAxis, .code = static_cast<int>(axis), .pad = pad, .value = value});
    if (pad < 0 || pad >= kMaxPads) return;
    const int i = static_cast<int>(axis);
    if (i < 0 || i >= static_cast<int>(PadAxis::Count)) return;
    pads_[pad].present = true;
    pads_[pad].axes[i] = std::clamp(value, -1.f, 1.f);
    pendingKeyboardOrPad_ = true;
}

void RawInput::namedButtonEvent(const std::string& name, bool down) {
    if (log_) log_->push_back({.kind = InputEvent::Kind::NamedButton, .down = down, .name = name});
    liveNamed_[name].event(down);
}

void RawInput::namedAxis(const std::string& name, float value) {
    if (log_) log_->push_back({.kind = InputEvent::Kind::NamedAxis, .value = value, .name = name});
    // Zero removes the entry, so namedAxes() lists only axes being pushed; namedAxisValue() reads
    // a missing one as 0.
    if (value == 0.f)
        namedAxes_.erase(name);
    else
        namedAxes_[name] = std::clamp(value, -1.f, 1.f);
}

void RawInput::queueTap(const std::string& name) {
    if (log_) log_->push_back({.kind = InputEvent::Kind::Tap, .name = name});
    pendingTaps_.push_back(name);
}

// Casts the stored integers back to enumerations and leaves range checks to the event methods,
// which ignore bad keys, buttons and axes. touchEvent() does not check its phase, so that one is
// checked here. If the input has a log attached, replayed events are logged again.
void apply(RawInput& input, const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::Key:
            input.keyEvent(static_cast<Key>(e.code), e.down);
            break;
        case K::MouseButton:
            input.mouseButtonEvent(static_cast<MouseButton>(e.code), e.down);
            break;
        case K::MouseMotion:
            input.mouseMotion(e.position, e.delta);
            break;
        case K::MouseWheel:
            input.mouseWheel(e.value);
            break;
        case K::Touch:
            // A phase outside the enumeration (a damaged recording) counts as a move.
            input.touchEvent(e.id, e.position,
                             e.code >= 0 && e.code <= static_cast<int>(Touch::Phase::Ended)
                                 ? static_cast<Touch::Phase>(e.code)
                                 : Touch::Phase::Moved,
                             e.down);
            break;
        case K::PadConnected:
            input.padConnected(e.pad, e.down);
            break;
        case K::PadButton:
            input.padButtonEvent(e.pad, static_cast<PadButton>(e.code), e.down);
            break;
        case K::PadAxis:
            input.padAxisEvent(e.pad, static_cast<PadAxis>(e.code), e.value);
            break;
        case K::NamedButton:
            input.namedButtonEvent(e.name, e.down);
            break;
        case K::NamedAxis:
            input.namedAxis(e.name, e.value);
            break;
        case K::Tap:
            input.queueTap(e.name);
            break;
    }
}

void RawInput::latch() {
    // take() returns the held state with the edges seen since the last latch, then clears only the
    // edges. A key pressed and released between two latches gives held false, pressed true and
    // released true.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) keys_[i] = liveKeys_[i].take();
    for (int i = 0; i < static_cast<int>(MouseButton::Count); ++i) mouse_[i] = liveMouse_[i].take();
    mouseDelta_ = pendingMouseDelta_;
    pendingMouseDelta_ = Vec2(0.f);
    wheel_ = pendingWheel_;
    pendingWheel_ = 0.f;
    for (auto& pad : pads_)
        for (int i = 0; i < static_cast<int>(PadButton::Count); ++i) pad.frame[i] = pad.live[i].take();

    // Ended touches are seen for exactly one frame.
    touches_ = liveTouches_;
    // Must follow the copy into touches_: the ended touch stays in this frame's list but is gone
    // from the live one, so the next latch no longer sees it.
    std::erase_if(liveTouches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    // Surviving touches start the next frame as Stationary with no delta. If movement then adds
    // up, the loop below turns the frame's copy into Moved; a touch in its first frame stays Began
    // even if it has moved.
    for (Touch& t : liveTouches_) {
        t.delta = Vec2(0.f);
        t.phase = Touch::Phase::Stationary;
    }
    for (Touch& t : touches_)
        if (t.phase == Touch::Phase::Stationary && (t.delta.x != 0.f || t.delta.y != 0.f))
            t.phase = Touch::Phase::Moved;

    // Rebuilt each frame from the buttons with something to show. A button that is up is dropped
    // from the live map once its release has been copied, so names no longer in use do not pile
    // up.
    named_.clear();
    for (auto it = liveNamed_.begin(); it != liveNamed_.end();) {
        ButtonState s = it->second.take();
        if (s.held || s.pressed || s.released) named_[it->first] = s;
        if (!it->second.held)
            it = liveNamed_.erase(it);
        else
            ++it;
    }
    // Order matters here: what is left of the old frame's taps becomes unclaimed before the queued
    // ones replace it. A tap queued before frame 5 is in taps() during frame 5 and, if nobody
    // consumes it, in unclaimedTaps() during frame 6.
    unclaimed_ = std::move(taps_);
    taps_ = std::move(pendingTaps_);
    // A moved-from vector has an unspecified content, so it is emptied explicitly.
    pendingTaps_.clear();
    tapRefusals_.clear();
    keyboardOrPadActivity_ = pendingKeyboardOrPad_;
    touchActivity_ = pendingTouch_;
    pendingKeyboardOrPad_ = pendingTouch_ = false;
}

bool RawInput::padPresent(int pad) const {
    return pad >= 0 && pad < kMaxPads && pads_[pad].present;
}

ButtonState RawInput::padButton(int pad, PadButton b) const {
    // A pad index out of range reads as an idle button, but the button itself is not checked and
    // must be below Count.
    if (pad < 0 || pad >= kMaxPads) return {};
    return pads_[pad].frame[static_cast<int>(b)];
}

float RawInput::padAxis(int pad, PadAxis a) const {
    if (pad < 0 || pad >= kMaxPads) return 0.f;
    return pads_[pad].axes[static_cast<int>(a)];
}

ButtonState RawInput::namedButton(const std::string& name) const {
    // Uses find() rather than operator[], so asking for an unknown name adds no entry.
    auto it = named_.find(name);
    return it == named_.end() ? ButtonState{} : it->second;
}

float RawInput::namedAxisValue(const std::string& name) const {
    auto it = namedAxes_.find(name);
    return it == namedAxes_.end() ? 0.f : it->second;
}

void RawInput::consumeTap(const std::string& name) {
    // Removes one match only, so a name queued twice in a frame has to be consumed twice.
    auto it = std::find(taps_.begin(), taps_.end(), name);
    if (it != taps_.end()) taps_.erase(it);
}

void RawInput::refuseTap(const std::string& name, std::string why) {
    // A later refusal of the same name replaces the reason; latch() clears them all, so a reason
    // lasts for one frame.
    tapRefusals_[name] = std::move(why);
}

std::string RawInput::tapRefusal(const std::string& name) const {
    auto it = tapRefusals_.find(name);
    return it == tapRefusals_.end() ? std::string() : it->second;
}

}  // namespace bm
