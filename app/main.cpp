// bruskman: the game, headless runs and the saved-progress tool.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameIdentity.h"
#include "content/RegisterScenes.h"
#include "content/RegisterSystems.h"
#include "content/demo/AttractDemo.h"
#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/PrefsTool.h"
#include "kits/offline/OfflineSdks.h"

namespace {

// The usage text and the scenes one can start in.
void printUsage(std::FILE* out) {
    std::fputs(bm::appUsage().c_str(), out);
    std::fputs("scenes (--scene NAME or build position):\n", out);
    const std::vector<std::string> names = content::sceneNames();
    for (size_t i = 0; i < names.size(); ++i) std::fprintf(out, "  %zu %s\n", i, names[i].c_str());
}

}  // namespace

int main(int argc, char** argv) {
    bm::setAppIdentity(app::gameIdentity());
    std::vector<std::string> args(argv + 1, argv + argc);
    // The prefs tool branches off before option parsing, so the arguments after that word never
    // reach the option parser.
    if (!args.empty() && args[0] == "prefs") return bm::runPrefsTool({args.begin() + 1, args.end()});

    bm::ParseResult parsed = bm::parseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "bruskman: %s\n", parsed.error.c_str());
        printUsage(stderr);
        return 2;
    }
    if (parsed.options.help) {
        printUsage(stdout);
        return 0;
    }
    // Headless with nothing to do: the attract demo tours the game.
    bm::AppOptions& options = parsed.options;
    // The seed is tested for presence, not value, so a monkey seed of 0 still rules the demo out.
    const bool demo = options.headless && options.scene.empty() && options.scriptPath.empty() &&
                      !options.listControls && !options.monkeySeed && options.replayPath.empty();
    // 60 * 60 * 5 is 18,000 frames, five minutes at 60 a second; a frame count given by the user
    // is kept.
    if (demo && !options.frames) options.frames = 60LL * 60 * 5;  // a guard; the tour quits by itself
    options.throwawayPrefs = demo || options.monkeySeed.has_value();

    content::registerGameSystems();
    // The options are moved from here, so nothing below may read `options`; the shots folder comes
    // from app.options() instead.
    bm::Application app(std::move(options));
    // With an error set, run() supplies the exit status before any scene, SDK or tour is set up.
    if (!app.error().empty()) return app.run();
    content::registerScenes(app.engine().scenes());
    // Declared after the application, so it is destroyed first, while the engine it was given
    // still exists.
    bm::OfflineSdks sdks(app.engine());
    content::AttractDemo* tour =
        demo ? &app.engine().addSystem<content::AttractDemo>(app.options().shotsDir) : nullptr;
    const int status = app.run();
    // A failed run keeps its own status; the tour's report decides the exit code only after a run
    // that returned 0.
    if (!tour || status != 0) return status;
    return tour->report(stdout);
}
