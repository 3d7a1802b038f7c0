/*
 * Prints, as plain text, the names a script may use: first the buttons and axes handed in by the
 * caller, then the scene's tappable objects. The objects are gathered first, and the UI is then
 * asked about each name, so the answers hold only for the moment of the call. An engine with a
 * started, laid-out scene must already be current.
 */
#include "engine/app/ControlList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace bm {
namespace {

// Names with spaces are written in quotes in a script.
std::string scriptName(const std::string& name) {
    return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}

void printNames(std::FILE* out, const char* heading, const std::set<std::string>& names) {
    std::fprintf(out, "%s\n", heading);
    if (names.empty()) std::fprintf(out, "  (none)\n");
    for (const std::string& n : names) std::fprintf(out, "  %s\n", scriptName(n).c_str());
}

}  // namespace

void printControls(std::FILE* out, const ControlNames& controls) {
    printNames(out, "buttons (press, hold, release NAME):", controls.buttons);
    printNames(out, "axes (axis NAME VALUE):", controls.axes);

    // Each name once, in scene order; the tap goes to the top-most of a name.
    std::vector<std::string> tappable;
    for (GameObject* o : detail::allObjects(true)) {
        const bool pressable = o->getComponent<Button>() || o->getComponent<Toggle>();
        // A linear search in a vector keeps first-seen order, which a set would sort away.
        if (pressable && std::find(tappable.begin(), tappable.end(), o->name()) == tappable.end())
            tappable.push_back(o->name());
    }
    Engine& engine = Engine::current();
    std::fprintf(out, "objects to tap in %s (tap NAME):\n", engine.scenes().activeScene().name().c_str());
    if (tappable.empty()) std::fprintf(out, "  (none)\n");
    UiSystem* ui = UiSystem::find();
    for (const std::string& name : tappable) {
        // Looked up by the raw name; quotes are added only when printing. An empty refusal means
        // the tap would be accepted.
        std::string refusal = ui ? ui->tapTarget(name).refusal : "there is no UI";
        // "Resume is hidden" reads "Resume  (now hidden)" in the list.
        if (const std::string self = name + " is "; refusal.rfind(self, 0) == 0)
            refusal = "now " + refusal.substr(self.size());
        if (refusal.empty())
            std::fprintf(out, "  %s\n", scriptName(name).c_str());
        else
            std::fprintf(out, "  %s  (%s)\n", scriptName(name).c_str(), refusal.c_str());
    }
}

}  // namespace bm
