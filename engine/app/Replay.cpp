/*
 * Holds both ends of a replay: runRecord turns the start of a run into JSON, readRecordedRun sorts
 * a trace into maps keyed by frame number, recordedPrefs turns the saved values back into entries,
 * and ReplayCheck compares state hashes as frames end. Reading passes over lines it has no use
 * for, but stops at an input event it cannot rebuild or a second run record. Callers need to look
 * at RecordedRun::error before using the rest.
 */
#include "engine/app/Replay.h"

#include <fstream>

#include "engine/app/AppOptions.h"
#include "engine/app/InputRecording.h"
#include "engine/app/StateHash.h"
#include "engine/core/Settings.h"
#include "engine/prefs/Prefs.h"

namespace bm {

using nlohmann::json;

// Each saved value becomes a row of key, type name and value, the layout recordedPrefs expects; a
// change to one side needs the same change in the other.
json runRecord(const AppOptions& options, double frameTime) {
    json prefs = json::array();
    for (const PrefEntry& e : Prefs::store().entries()) {
        json value = e.type == PrefType::Int     ? json(e.intValue)
                     : e.type == PrefType::Float ? json(e.floatValue)
                                                 : json(e.textValue);
        prefs.push_back(json::array({e.key, prefTypeName(e.type), std::move(value)}));
    }
    json run = {{"type", "run"},
                {"scene", options.scene},
                {"seed", options.seed},
                {"dt", frameTime},  // 0: the frame time of each frame is in its input record
                {"hashEvery", options.hashEvery},
                {"settings", Settings::overridesText()},
                {"prefs", std::move(prefs)}};
    // Written only when the option was set, so a missing "online" can be told apart from false.
    if (options.online) run["online"] = *options.online;
    return run;
}

std::vector<PrefEntry> recordedPrefs(const json& run) {
    std::vector<PrefEntry> out;
    const json list = run.value("prefs", json::array());
    if (!list.is_array()) return out;
    for (const json& row : list) {
        // Rows of the wrong shape, of an unknown type or with a value that does not match their
        // type are dropped, and the others are kept.
        if (!row.is_array() || row.size() != 3 || !row[0].is_string() || !row[1].is_string()) continue;
        PrefEntry e;
        e.key = row[0].get<std::string>();
        const auto type = prefTypeFromName(row[1].get<std::string>());
        if (!type) continue;
        e.type = *type;
        // A float row also takes a whole number such as 3, while an int row refuses 3.0.
        if (e.type == PrefType::Int && row[2].is_number_integer())
            e.intValue = row[2].get<int>();
        else if (e.type == PrefType::Float && row[2].is_number())
            e.floatValue = row[2].get<float>();
        else if (e.type == PrefType::Text && row[2].is_string())
            e.textValue = row[2].get<std::string>();
        else
            continue;
        out.push_back(std::move(e));
    }
    return out;
}

RecordedRun readRecordedRun(const std::string& tracePath) {
    RecordedRun r;
    std::ifstream in(tracePath);
    if (!in) {
        r.error = "cannot read the trace " + tracePath;
        return r;
    }
    std::string text;
    long long lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        const json record = json::parse(text, nullptr, false);
        // A run killed mid-write leaves a cut last line: everything before it still counts.
        if (record.is_discarded() || !record.is_object()) continue;
        const std::string type = record.value("type", "");
        const json frameValue = record.value("frame", json());
        if (type == "run") {
            if (!r.run.is_null()) {
                r.error = tracePath + " line " + std::to_string(lineNumber) + ": a second run record";
                return r;
            }
            r.run = record;
            continue;
        }
        if (type != "input" && type != "hash") continue;
        if (!frameValue.is_number_integer()) continue;
        const long long frame = frameValue.get<long long>();
        // Input and hash records both move this on: input up to frame 300 and a last hash at frame
        // 240 give 300.
        r.lastFrame = std::max(r.lastFrame, frame);
        if (type == "hash") {
            r.hashes[frame] = record.value("hash", "");
            continue;
        }
        if (record.contains("dt") && record["dt"].is_number())
            r.frameTimes[frame] = record["dt"].get<double>();
        // Events keep their order in the file, and a second input record for a frame adds to the
        // first, whereas a second hash replaces the earlier one.
        for (const json& e : record.value("events", json::array())) {
            auto event = inputEventFromJson(e);
            // Skipping the event would play different input and make a later hash differ for the
            // wrong reason, so reading ends here.
            if (!event) {
                r.error = tracePath + " line " + std::to_string(lineNumber) + ": an input event this build " +
                          "does not know: " + e.dump();
                return r;
            }
            r.input[frame].push_back(std::move(*event));
        }
    }
    if (r.run.is_null())
        r.error = tracePath + " has no run record: it was not written with --hash-every";
    else if (r.hashes.empty())
        r.error = tracePath + " has no state hashes to compare";
    return r;
}

void ReplayCheck::endFrame() {
    const long long frame = Engine::current().clock().frameCount();
    auto it = expected_.find(frame);
    if (it == expected_.end()) return;
    ++compared_;
    const std::string found = hashText(stateHash(Engine::current()));
    // Only the first difference is kept, since later states grow out of it; compared_ goes on
    // counting either way.
    if (firstDifference_ < 0 && found != it->second) {
        firstDifference_ = frame;
        wanted_ = it->second;
        found_ = found;
    }
}

// The middle case covers a run that stopped early: with 10 recorded hashes and 7 compared, all
// equal, it reports 7 the same and 3 more not compared.
void ReplayCheck::print(std::FILE* out) const {
    if (firstDifference_ >= 0)
        std::fprintf(out,
                     "replay: the state first differs at frame %lld (recorded %s, now %s); %lld of %lld "
                     "hashes compared\n",
                     firstDifference_, wanted_.c_str(), found_.c_str(), compared_, expectedCount());
    else if (compared_ < expectedCount())
        std::fprintf(out,
                     "replay: %lld hashes the same, but the run ended before %lld more could be compared\n",
                     compared_, expectedCount() - compared_);
    else
        std::fprintf(out, "replay: all %lld state hashes the same\n", compared_);
}

}  // namespace bm
