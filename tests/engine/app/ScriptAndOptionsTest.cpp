/*
 * Covers the text a run is steered by, from parsing to playing. Command-line words become options
 * or an error, and script text becomes a list of actions or an error naming its line. Control
 * names are checked in a separate step after parsing, against the names the game declares. A
 * player system then feeds the actions into the engine's input frame by frame, and the last test
 * starts the real binary to see that bad input ends it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/app/AppOptions.h"
#include "engine/app/Script.h"
#include "engine/core/Engine.h"
#include "tests/support/TestFiles.h"

using namespace bm;

TEST(AppOptions, ValuesAndRefusals) {
    ParseResult ok = parseAppOptions({"--headless", "--scene", "2", "--frames", "90", "--dt", "0.02",
                                      "--seed", "7", "--offline", "--trace-frames"});
    ASSERT_EQ(ok.error, "");
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.scene, "2");
    EXPECT_EQ(*ok.options.frames, 90);
    EXPECT_DOUBLE_EQ(*ok.options.dt, 0.02);
    EXPECT_EQ(ok.options.seed, 7u);
    EXPECT_EQ(ok.options.online, false);
    // Each override is split at its first '=', so the address keeps its own "=c". Repeated --set
    // options add up in the order given.
    const ParseResult sets =
        parseAppOptions({"--set", "vehicles.controlMode=2", "--set", "links.privacy=https://a/b=c"});
    ASSERT_EQ(sets.error, "");
    EXPECT_EQ(sets.options.settingOverrides,
              (std::vector<std::pair<std::string, std::string>>{{"vehicles.controlMode", "2"},
                                                                {"links.privacy", "https://a/b=c"}}));

    // Numbers must be whole words of plain digits in range: a leading space, a hex prefix and a
    // fraction for a whole number are all refused. The twenty nines exceed what 64 bits can hold.
    // "--scene" alone lacks its value, and "=2" lacks a name.
    const std::vector<std::vector<std::string>> bad = {
        {"--dt", "nan"},    {"--dt", "-0.1"},     {"--dt", "0"},     {"--dt", "inf"},
        {"--frames", "-1"}, {"--frames", "ten"},  {"--seed", "1.5"}, {"--scene"},
        {"--wat"},          {"--set", "novalue"}, {"--set", "=2"},   {"--frames", "99999999999999999999"},
        {"--frames", " 5"}, {"--seed", "0x10"},   {"--at", "1e3"},
    };
    for (const auto& args : bad)
        EXPECT_NE(parseAppOptions(args).error, "") << args[0] << " " << (args.size() > 1 ? args[1] : "");
}

// The comment and the blank line yield no action, so ten lines give eight. Timed actions are put
// in order of time, while f120 stays between the 3 s hold and the 4 s axis, where the script has
// it.
TEST(Script, ParsesEveryActionAndSortsByTime) {
    const ScriptParse p = parseScript(
        "# a tour\n"
        "at 3 hold Sprint for 1.5\n"
        "at 2.5 press Jump\n"
        "\n"
        "at f120 release Jump\n"
        "at 4 axis Horizontal -1 for 2\n"
        "at 5 tap Okbutton\n"
        "at 6 snapshot pausedpanel Hero\n"
        "at f500 restart\n"
        "at 9 quit\n");
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.actions.size(), 8u);
    EXPECT_EQ(p.actions[0].kind, ScriptAction::Kind::Press);  // 2.5 comes before 3
    EXPECT_EQ(p.actions[1].duration, 1.5);
    EXPECT_TRUE(p.actions[2].atFrame);
    EXPECT_EQ(p.actions[2].frame, 120);
    EXPECT_FLOAT_EQ(p.actions[3].value, -1.f);
    EXPECT_EQ(p.actions[5].names, (std::vector<std::string>{"pausedpanel", "Hero"}));
    EXPECT_EQ(p.actions[6].kind, ScriptAction::Kind::Restart);
}

// Two kinds of bad number are told apart. "1e999" overflows a double and "f1e30" is not made of
// digits, so both are malformed; "1e30" reads well but is too large a time. f2000000000000000
// would fit in 64 bits and is refused for exceeding kMaxScriptFrame, 1125899906842624.
TEST(Script, MalformedLinesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"at 1 press Jump\nat x press Jump\n", "script line 2:"},
        {"press Jump\n", "script line 1:"},
        {"at 1 axis Horizontal 3\n", "script line 1:"},
        {"at 1 hold Sprint for -2\n", "script line 1:"},
        {"at f1.5 press Jump\n", "script line 1:"},
        {"at 1 dance\n", "script line 1:"},
        {"at 1 quit now\n", "script line 1:"},
        {"at 1 restart now\n", "script line 1: restart takes nothing more"},
        // Numbers out of range are refused, not wrapped or cut.
        {"at f1e30 quit\n", "script line 1: bad frame number"},
        {"at f99999999999999999999 quit\n",
         "script line 1: frame number 'f99999999999999999999' is out of range"},
        {"at f2000000000000000 quit\n", "script line 1: frame number"},
        {"at 1e30 quit\n", "script line 1: time '1e30' is out of range"},
        {"at 1e999 quit\n", "script line 1: bad time"},
        {"at 0x10 quit\n", "script line 1: bad time"},
        {"at 1 hold Sprint for 1e300\n", "script line 1: duration '1e300' is out of range"},
        {"at 1 axis Horizontal nan\n", "script line 1: axis needs"},
        // Names: one word, or one quoted name.
        {"at 1 axis Mouse X 1\n", "script line 1: axis needs a name"},
        {"at 1 axis \"Mouse X 1\n", "script line 1: a quote is not closed"},
        {"at 1 press \"\"\n", "script line 1: an empty name in quotes"},
        {"at 1 press \"Jump\"x\n", "script line 1: a closing quote must end its word"},
        {"at 1 press Ju\"mp\"\n", "script line 1: a quote inside a word"},
    };
    for (auto [text, prefix] : cases) {
        const ScriptParse p = parseScript(text);
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix.
        EXPECT_EQ(p.error.rfind(prefix, 0), 0u) << text << " -> " << p.error;
        EXPECT_TRUE(p.actions.empty());
    }
}

// The byte order mark has to be skipped before the first word is looked at, or the '#' behind it
// would not start a comment. Quotes keep a space inside a name, and a '#' within a word, as in
// Jump#1, belongs to the name.
TEST(Script, QuotedNamesCommentsAfterActionsAndAByteOrderMark) {
    const ScriptParse p = parseScript(
        "\xEF\xBB\xBF# a tour\r\n"
        "at 1 axis \"Mouse X\" 1 for 0.5   # turn right for half a second\r\n"
        "at 2 tap \"Ad Close\" #a comment right after a name\n"
        "at 3 press Jump#1 # the '#' that starts a word starts the comment\n"
        "   # an indented comment\n"
        "at f1125899906842624 quit\n");
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.actions.size(), 4u);
    EXPECT_EQ(p.actions[0].name, "Mouse X");
    EXPECT_FLOAT_EQ(p.actions[0].value, 1.f);
    EXPECT_EQ(p.actions[0].duration, 0.5);
    EXPECT_EQ(p.actions[1].name, "Ad Close");
    EXPECT_EQ(p.actions[2].name, "Jump#1");
    // The largest frame number is itself accepted.
    EXPECT_EQ(p.actions[3].frame, kMaxScriptFrame);
}

TEST(Script, ControlNamesAreCheckedAgainstTheOnesTheGameReads) {
    const ControlNames known{{"Jump", "Sprint"}, {"Horizontal", "Mouse X"}};
    const std::pair<const char*, const char*> cases[] = {
        {"at 1 press Jump\nat 2 axis \"Mouse X\" 1\n", ""},
        {"at 1 press Jump\nat 0.5 hold Jmup\n", "script line 2: unknown control 'Jmup'"},
        {"at 3 axis Horizontal 1\nat 1 axis Mouse 1\nat 2 press Nope\n",
         "script line 2: unknown control 'Mouse'"},
        {"at 1 press Horizontal\n", "script line 1: 'Horizontal' is an axis"},
        {"at 1 axis Jump 1\n", "script line 1: 'Jump' is a button"},
        {"at 1 tap Anything\nat 2 snapshot Whatever\n", ""},  // object names are checked as they play
    };
    for (auto [text, error] : cases) {
        const ScriptParse p = parseScript(text);
        ASSERT_EQ(p.error, "") << text;
        const std::string got = checkControlNames(p.actions, known);
        EXPECT_EQ(got.substr(0, std::string(error).size()), error) << text << " -> " << got;
        // An empty expected text is a prefix of anything, so the comparison above would let an
        // unexpected error pass; this one catches it.
        EXPECT_EQ(got.empty(), std::string(error).empty()) << text << " -> " << got;
    }
    EXPECT_EQ(checkControlNames(parseScript("at 1 press Anything\n").actions, {}), "")
        << "nothing declared: nothing to check against";
}

TEST(Script, PlaysIntoTheNamedControls) {
    Engine engine;
    auto& player = engine.addSystem<ScriptPlayer>(
        parseScript(
            "at 0.5 press Jump\nat 1 hold Sprint for 0.5\nat f90 axis Horizontal 1 for 0.25\nat 2 quit\n")
            .actions);
    engine.scenes().addToBuild("S", [](Scene& s) { s.createGameObject("O"); });
    engine.scenes().loadScene(0);
    struct Seen {
        int jumpPressed = 0, jumpHeldFrames = 0, sprintFrames = 0, axisFrames = 0;
    } seen;
    // The quit is due at 2 s, about frame 120, so the limit of 200 matters only if it never comes
    // and keeps the test from hanging.
    for (int i = 0; i < 200 && !engine.quitRequested(); ++i) {
        engine.frame(1.0 / 60.0);
        const RawInput& in = engine.input();
        seen.jumpPressed += in.namedButton("Jump").pressed;
        seen.jumpHeldFrames += in.namedButton("Jump").held;
        seen.sprintFrames += in.namedButton("Sprint").held;
        // Comparing exactly is fine here, since the script sets the axis to 1 itself.
        seen.axisFrames += in.namedAxisValue("Horizontal") == 1.f;
    }
    EXPECT_EQ(seen.jumpPressed, 1);
    EXPECT_EQ(seen.jumpHeldFrames, 1);  // a press lasts one frame
    EXPECT_EQ(seen.sprintFrames, 30);   // 0.5 s at 60 frames a second
    // 0.25 s at 60 frames a second is 15 frames; starting at frame 90, they are over before the
    // quit could cut them short.
    EXPECT_EQ(seen.axisFrames, 15);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_TRUE(player.hasQuit());
}

// The binary itself: a bad argument or a malformed script stops it with status 2 and a message.
TEST(Script, TheGameRefusesBadInputWithStatusTwo) {
    // A folder of its own: other checkouts run this test at the same time.
    const bm::test::TempFolder folder;
    const std::string dir = folder.path().string();
    // The temporary stream below closes at the end of its statement, so the whole text is in the
    // file before the game opens it.
    const std::string script = dir + "/bm-bad-script.txt";
    { std::ofstream(script) << "at 1 press Jump\nat soon quit\n"; }
    // Runs the binary through the shell and returns its exit status with everything it printed.
    // Both output streams go to one file, which each run overwrites, so a message from the first
    // run cannot satisfy the second check.
    auto run = [&](const std::string& args) {
        const std::string cmd = std::string("\"") + BM_APP_PATH + "\" --headless --prefs \"" + dir +
                                "/bm-bad-script.db\" " + args + " > \"" + dir + "/bm-bad-script.out\" 2>&1";
        // system gives a wait status, not the exit code, so it has to be unpacked. A game killed
        // by a signal counts as -1 and cannot pass for a refusal.
        const int status = std::system(cmd.c_str());
        std::ifstream in(dir + "/bm-bad-script.out");
        return std::make_pair(
            WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    };
    auto [code, out] = run("--script \"" + script + "\"");
    EXPECT_EQ(code, 2);
    EXPECT_NE(out.find("script line 2"), std::string::npos) << out;
    std::tie(code, out) = run("--dt -1");
    EXPECT_EQ(code, 2);
    EXPECT_NE(out.find("--dt"), std::string::npos) << out;
}
