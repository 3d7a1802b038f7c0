/*
 * Turns input events into small JSON arrays and back, and builds recording and replay on that. The
 * recorder lends its events_ buffer to RawInput and empties it into one trace record in
 * beginFrame(); the player holds events by frame number and applies them when the engine's clock
 * reaches that frame. The field order of a kind is written out in the writer's switch, in the
 * reader's shape and in the reader's last switch, so a changed or added kind must be kept in step
 * in all of them, and in kWords.
 */
#include "engine/app/InputRecording.h"

#include "engine/core/Trace.h"

namespace bm {
namespace {

using nlohmann::json;
using K = InputEvent::Kind;

// The first word of each record; the rest of the array is the event's fields in a fixed order.
constexpr std::pair<K, const char*> kWords[] = {
    {K::Key, "key"},
    {K::MouseButton, "mouse"},
    {K::MouseMotion, "move"},
    {K::MouseWheel, "wheel"},
    {K::Touch, "touch"},
    {K::PadConnected, "pad"},
    {K::PadButton, "padbutton"},
    {K::PadAxis, "padaxis"},
    {K::NamedButton, "button"},
    {K::NamedAxis, "axis"},
    {K::Tap, "tap"},
};

// A kind without a row gives "?", which no row matches either, so the reader refuses such a
// record.
const char* wordOf(K kind) {
    for (auto& [k, w] : kWords)
        if (k == kind) return w;
    return "?";
}

// Whole numbers count too, so a record may hold 1 where a float such as 1.0 is meant.
bool number(const json& v) {
    return v.is_number();
}

}  // namespace

json inputEventToJson(const InputEvent& e) {
    json a = json::array({wordOf(e.kind)});
    switch (e.kind) {
        case K::Key:
        case K::MouseButton:
            a.push_back(e.code);
            a.push_back(e.down);
            break;
        case K::MouseMotion:
            a.insert(a.end(), {e.position.x, e.position.y, e.delta.x, e.delta.y});
            break;
        case K::MouseWheel:
            a.push_back(e.value);
            break;
        case K::Touch:
            // A touch becomes id, x, y, code, down, for example ["touch", 1, 200.5, 80.0, 0,
            // true], which the reader checks against "iffib".
            a.insert(a.end(),
                     {json(e.id), json(e.position.x), json(e.position.y), json(e.code), json(e.down)});
            break;
        case K::PadConnected:
            a.push_back(e.pad);
            a.push_back(e.down);
            break;
        case K::PadButton:
            a.insert(a.end(), {json(e.pad), json(e.code), json(e.down)});
            break;
        case K::PadAxis:
            a.insert(a.end(), {json(e.pad), json(e.code), json(e.value)});
            break;
        case K::NamedButton:
            a.push_back(e.name);
            a.push_back(e.down);
            break;
        case K::NamedAxis:
            a.push_back(e.name);
            a.push_back(e.value);
            break;
        case K::Tap:
            a.push_back(e.name);
            break;
    }
    return a;
}

// Works in three passes: the word gives the kind, the kind gives the shape, and only an array that
// fits the shape is read. get() throws on a wrong type, so checking first turns bad records into
// nullopt instead of exceptions. Types and length are checked, not ranges.
std::optional<InputEvent> inputEventFromJson(const json& a) {
    if (!a.is_array() || a.empty() || !a[0].is_string()) return std::nullopt;
    const std::string word = a[0].get<std::string>();
    InputEvent e;
    // Needed because e.kind cannot show by itself that no word matched.
    bool known = false;
    for (auto& [k, w] : kWords)
        if (word == w) e.kind = k, known = true;
    if (!known) return std::nullopt;
    // The shape of each kind: 'i' whole number, 'f' number, 'b' true/false, 's' text.
    const char* shape = "";
    switch (e.kind) {
        case K::Key:
        case K::MouseButton:
            shape = "ib";
            break;
        case K::MouseMotion:
            shape = "ffff";
            break;
        case K::MouseWheel:
            shape = "f";
            break;
        case K::Touch:
            shape = "iffib";
            break;
        case K::PadConnected:
            shape = "ib";
            break;
        case K::PadButton:
            shape = "iib";
            break;
        case K::PadAxis:
            shape = "iif";
            break;
        case K::NamedButton:
            shape = "sb";
            break;
        case K::NamedAxis:
            shape = "sf";
            break;
        case K::Tap:
            shape = "s";
            break;
    }
    // One more than the shape, for the word itself: "iffib" needs exactly six elements. This must
    // come before the loop, since indexing a const json array past its end is undefined. Longer
    // arrays are refused as well.
    if (a.size() != std::string_view(shape).size() + 1) return std::nullopt;
    for (size_t i = 0; shape[i]; ++i) {
        // Shifted by one because a[0] is the word.
        const json& v = a[i + 1];
        const bool ok = shape[i] == 'i'   ? v.is_number_integer()
                        : shape[i] == 'f' ? number(v)
                        : shape[i] == 'b' ? v.is_boolean()
                                          : v.is_string();
        if (!ok) return std::nullopt;
    }
    // From here the indexes and types are known to fit, so the reads below need no checks.
    switch (e.kind) {
        case K::Key:
        case K::MouseButton:
            e.code = a[1].get<int>();
            e.down = a[2].get<bool>();
            break;
        case K::MouseMotion:
            e.position = {a[1].get<float>(), a[2].get<float>()};
            e.delta = {a[3].get<float>(), a[4].get<float>()};
            break;
        case K::MouseWheel:
            e.value = a[1].get<float>();
            break;
        case K::Touch:
            e.id = a[1].get<long long>();
            e.position = {a[2].get<float>(), a[3].get<float>()};
            e.code = a[4].get<int>();
            e.down = a[5].get<bool>();
            break;
        case K::PadConnected:
            e.pad = a[1].get<int>();
            e.down = a[2].get<bool>();
            break;
        case K::PadButton:
            e.pad = a[1].get<int>();
            e.code = a[2].get<int>();
            e.down = a[3].get<bool>();
            break;
        case K::PadAxis:
            e.pad = a[1].get<int>();
            e.code = a[2].get<int>();
            e.value = a[3].get<float>();
            break;
        case K::NamedButton:
            e.name = a[1].get<std::string>();
            e.down = a[2].get<bool>();
            break;
        case K::NamedAxis:
            e.name = a[1].get<std::string>();
            e.value = a[2].get<float>();
            break;
        case K::Tap:
            e.name = a[1].get<std::string>();
            break;
    }
    return e;
}

// RawInput receives the address of events_, so the recorder must stay where it is (hence no
// copying), and the input must outlive it because the destructor calls it again.
InputRecorder::InputRecorder(RawInput& input, bool frameTimes) : input_(input), frameTimes_(frameTimes) {
    input_.setEventLog(&events_);
}

InputRecorder::~InputRecorder() {
    // Takes the pointer back before events_ is destroyed.
    input_.setEventLog(nullptr);
}

void InputRecorder::beginFrame() {
    // Quiet frames leave no record, unless frame times are wanted: then every frame needs its dt,
    // even with an empty event list.
    if (events_.empty() && !frameTimes_) return;
    json list = json::array();
    for (const InputEvent& e : events_) list.push_back(inputEventToJson(e));
    // Emptied in place, as RawInput still holds this vector's address; without it the next record
    // would repeat these events.
    events_.clear();
    json record = {{"type", "input"}, {"events", std::move(list)}};
    if (frameTimes_) record["dt"] = Engine::current().clock().unscaledDeltaTime();
    Trace::write(std::move(record));
}

// Events under key 120 are applied when the clock's frame count is 120, in their stored order. A
// frame without an entry leaves the input alone.
void InputPlayer::feedInput(RawInput& input) {
    auto it = byFrame_.find(Engine::current().clock().frameCount());
    if (it == byFrame_.end()) return;
    for (const InputEvent& e : it->second) apply(input, e);
    // Played frames are dropped, so they cannot be applied twice and the map shrinks as the run
    // goes on.
    byFrame_.erase(it);
}

}  // namespace bm
