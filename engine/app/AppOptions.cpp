/*
 * Turns the command line into an options record, or into one error text for the user. Two tables
 * drive the parser: one for options that take a value, whose setters check and store it, and one
 * for plain flags. The loop walks the arguments once and stops at the first bad one. Rules that
 * span several options are checked only after the loop, since options may come in any order. The
 * usage text is written by hand apart from these tables, so a new option has to be added in both
 * places.
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/app/AppIdentity.h"

namespace bm {
namespace {

// Plain decimal numbers only: no blanks, no hex, nothing after the number; out of range fails.
bool parseDouble(const std::string& text, double& out) {
    // from_chars stops at the first character that does not fit, so "12abc" reads 12 without an
    // error; comparing end with the end of the text is what refuses it. Empty text fails through
    // ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseInteger(const std::string& text, long long& out) {
    // A minus sign is accepted here, so callers that need a lower bound test it themselves.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The program name comes from appIdentity(), so the identity has to be set before this is called.
// The prefs line describes a separate command: parseAppOptions has no such word in its tables and
// would report it as an unknown option.
std::string appUsage() {
    const std::string& name = appIdentity().name;
    return "usage: " + name + " [options]\n       " + name +
           " prefs list|get KEY|set KEY VALUE [--int|--float|--text] [--prefs PATH]\n"
           "options:\n"
           "  --headless           no window, no GPU, no audio device\n"
           "  --scene NAME|INDEX   start in this scene (default: build position 0)\n"
           "  --frames N           stop after N frames\n"
           "  --dt SECONDS         fixed frame time (headless default 1/60)\n"
           "  --seed N             seed of the shared random stream (default 0)\n"
           "  --prefs PATH         saved progress file (default: the user data folder)\n"
           "  --script FILE        timed input script (README: Scripts)\n"
           "  --trace FILE         write the JSON-lines trace\n"
           "  --trace-frames       add a frame-cost record per frame to the trace\n"
           "  --online, --offline  what the game is told about internet reachability\n"
           "                       (default: online when a non-loopback interface is up)\n"
           "  --settings FILE      settings overrides (default: settings.json in the user data folder)\n"
           "  --screenshot FILE    write a PNG of a frame (headless: drawn offscreen)\n"
           "  --at N               the frame to capture, counted from 0 (default: the last)\n"
           "  --set KEY=VALUE      override one setting (repeatable), e.g. --set vehicles.controlMode=2\n"
           "  --shots DIR          the attract demo's pictures at its milestones (needs GL; offscreen is "
           "fine)\n"
           "  --monkey SEED        random input from SEED over every control and reachable button\n"
           "                       (default 5000 frames; its input is written as a script, see\n"
           "                       --record); exits 1 when it found something wrong\n"
           "  --record FILE        where --monkey writes its script (default: monkey-SEED.script)\n"
           "  --hash-every N       a state hash (and the frame's input) in the trace every N frames\n"
           "                       (needs --trace)\n"
           "  --replay TRACE       play the input of a trace written with --hash-every again and\n"
           "                       report the first frame whose state hash differs (exit 1)\n"
           "  --list-controls      print the scene's named controls and the objects a script can\n"
           "                       tap, then exit (--headless --scene NAME --list-controls)\n"
           "  --help               this text\n";
}

// Expects the arguments without the program name, since the first entry is already looked up as an
// option. Callers must look at error before using options: on failure the record still holds
// whatever was set up to that point. When a single-valued option is repeated, the last one wins.
ParseResult parseAppOptions(const std::vector<std::string>& args) {
    ParseResult r;
    // The setters and flags below write straight into the result through this reference. They are
    // local to this call and must not outlive it.
    AppOptions& o = r.options;
    using Setter = std::function<std::string(const std::string&)>;
    // Options that take a value, and what they do with it (an error text, or empty).
    const std::map<std::string, Setter> valued = {
        {"--scene",
         [&](const std::string& v) {
             o.scene = v;
             return std::string();
         }},
        {"--frames",
         [&](const std::string& v) {
             long long n = 0;
             // The parse is tested first, so n is compared only once it holds a number. Both
             // returns have to be std::string, because the lambda's return type is deduced from
             // them; that is why success returns std::string() and not a bare literal.
             if (!parseInteger(v, n) || n < 0) return "--frames needs a whole number >= 0, not '" + v + "'";
             o.frames = n;
             return std::string();
         }},
        {"--dt",
         [&](const std::string& v) {
             double d = 0;
             // from_chars also reads "nan" and "inf". A NaN would slip through both range
             // comparisons, as each is false for it, so isfinite is needed. 1 is accepted, 0 is
             // not.
             if (!parseDouble(v, d) || !std::isfinite(d) || d <= 0 || d > 1)
                 return "--dt needs a number of seconds above 0 and at most 1, not '" + v + "'";
             o.dt = d;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             long long n = 0;
             if (!parseInteger(v, n) || n < 0) return "--seed needs a whole number >= 0, not '" + v + "'";
             // The cast loses nothing because negative numbers were refused above. The largest
             // seed is that of a signed 64-bit number, not an unsigned one.
             o.seed = static_cast<unsigned long long>(n);
             return std::string();
         }},
        {"--prefs",
         [&](const std::string& v) {
             o.prefsPath = v;
             return std::string();
         }},
        {"--script",
         [&](const std::string& v) {
             o.scriptPath = v;
             return std::string();
         }},
        {"--trace",
         [&](const std::string& v) {
             o.tracePath = v;
             return std::string();
         }},
        {"--settings",
         [&](const std::string& v) {
             o.settingsPath = v;
             return std::string();
         }},
        {"--set",
         [&](const std::string& v) {
             const auto eq = v.find('=');
             // The first '=' splits the text, so "a=b=c" sets a to "b=c". "a=" is accepted with an
             // empty value, while "=1" and "a" are refused. Whether the key exists is not checked
             // here.
             if (eq == 0 || eq == std::string::npos) return "--set needs KEY=VALUE, not '" + v + "'";
             // Appended rather than assigned, so repeated --set options all survive, in
             // command-line order.
             o.settingOverrides.emplace_back(v.substr(0, eq), v.substr(eq + 1));
             return std::string();
         }},
        {"--screenshot",
         [&](const std::string& v) {
             o.screenshotPath = v;
             return std::string();
         }},
        {"--shots",
         [&](const std::string& v) {
             o.shotsDir = v;
             return std::string();
         }},
        {"--monkey",
         [&](const std::string& v) {
             long long n = 0;
             if (!parseInteger(v, n) || n < 0)
                 return "--monkey needs a seed, a whole number >= 0, not '" + v + "'";
             o.monkeySeed = static_cast<unsigned long long>(n);
             return std::string();
         }},
        {"--record",
         [&](const std::string& v) {
             o.recordPath = v;
             return std::string();
         }},
        {"--hash-every",
         [&](const std::string& v) {
             long long n = 0;
             // The lower bound is 1, not 0, so the check after the loop can take any positive
             // hashEvery as given.
             if (!parseInteger(v, n) || n < 1)
                 return "--hash-every needs a whole number >= 1, not '" + v + "'";
             o.hashEvery = n;
             return std::string();
         }},
        {"--replay",
         [&](const std::string& v) {
             o.replayPath = v;
             // A replay runs headless whether or not --headless is given, and no flag turns this
             // off again.
             o.headless = true;
             return std::string();
         }},
        {"--at",
         [&](const std::string& v) {
             long long n = 0;
             if (!parseInteger(v, n) || n < 0) return "--at needs a frame number >= 0, not '" + v + "'";
             o.screenshotFrame = n;
             return std::string();
         }},
    };
    // Flags take no value and cannot fail. --online and --offline write the same field, so the
    // later one wins.
    const std::map<std::string, std::function<void()>> flags = {
        {"--headless", [&] { o.headless = true; }},
        {"--trace-frames", [&] { o.traceFrames = true; }},
        {"--online", [&] { o.online = true; }},
        {"--offline", [&] { o.online = false; }},
        {"--help", [&] { o.help = true; }},
        {"-h", [&] { o.help = true; }},
        {"--list-controls", [&] { o.listControls = true; }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --help only sets its field and parsing goes on, so a wrong option after it still gives
        // an error.
        if (auto f = flags.find(a); f != flags.end()) {
            f->second();
            continue;
        }
        auto v = valued.find(a);
        if (v == valued.end()) {
            r.error = "unknown option '" + a + "'";
            return r;
        }
        // Checked before the setter call, which reads the next argument: "--frames" as the last
        // word ends here.
        if (i + 1 >= args.size()) {
            r.error = a + " needs a value";
            return r;
        }
        // The increment makes the loop step over the value. The value is taken as it stands, even
        // with a leading dash, so "--frames -1" reaches its setter and gets that option's own
        // message.
        r.error = v->second(args[++i]);
        if (!r.error.empty()) return r;
    }
    // One chain, so only the first conflict is reported. Frames count from 0, so --frames 10
    // allows --at 0 to 9 and refuses 10. That last test needs both numbers; without --frames there
    // is no known last frame to compare with.
    if (o.hashEvery > 0 && o.tracePath.empty())
        r.error = "--hash-every needs --trace FILE";
    else if (!o.recordPath.empty() && !o.monkeySeed)
        r.error = "--record needs --monkey SEED";
    else if (!o.replayPath.empty() && (o.monkeySeed || !o.scriptPath.empty()))
        r.error = "--replay plays the trace's own input: no --monkey or --script with it";
    else if (o.screenshotFrame && o.screenshotPath.empty())
        r.error = "--at needs --screenshot FILE";
    else if (!o.screenshotPath.empty() && o.frames && o.screenshotFrame && *o.screenshotFrame >= *o.frames)
        r.error = "--at " + std::to_string(*o.screenshotFrame) + " is past the last frame of --frames " +
                  std::to_string(*o.frames);
    return r;
}

}  // namespace bm
