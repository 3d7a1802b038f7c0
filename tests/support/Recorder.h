#pragma once
// A behaviour that writes every lifecycle callback it receives into a shared log, so tests
// can pin the order of callbacks across objects.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace bm::test {

struct CallLog {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    // The lines that mention `who`, in order.
    std::vector<std::string> of(const std::string& who) const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.rfind(who + ".", 0) == 0) out.push_back(l.substr(who.size() + 1));
        return out;
    }
    void clear() { lines.clear(); }
};

class Recorder : public Behaviour {
public:
    CallLog* log = nullptr;
    std::string who;
    bool recordFrames = true;  // update/fixedUpdate/lateUpdate lines

    void awake() override { add("awake"); }
    void onEnable() override { add("onEnable"); }
    void start() override { add("start"); }
    void update() override {
        if (recordFrames) add("update");
    }
    void fixedUpdate() override {
        if (recordFrames) add("fixedUpdate");
    }
    void lateUpdate() override {
        if (recordFrames) add("lateUpdate");
    }
    void onDisable() override { add("onDisable"); }
    void onDestroy() override { add("onDestroy"); }

private:
    void add(const char* what) {
        if (log) log->add((who.empty() ? gameObject().name() : who) + "." + what);
    }
};

}  // namespace bm::test
