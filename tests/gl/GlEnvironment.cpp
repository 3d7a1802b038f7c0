// The environment of the GL suites, set in the binary so it holds however they are started.
#include <cstdlib>

#include "app/GameIdentity.h"

// Mesa's driver leaks at exit from frames LeakSanitizer cannot name, so no suppression can
// match them: leak checks are off for this binary alone.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

struct GlEnvironment {
    GlEnvironment() {
        // Existing values win, so a developer can still pick another driver or thread count.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        // Programs the suites start (the game binary) leak the same way.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
        bm::setAppIdentity(app::gameIdentity());
    }
} environment;

}  // namespace
