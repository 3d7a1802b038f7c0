/*
 * Tests the way from binding text to a Bindings value. readBindingsTable reads the built-in text,
 * readBindings lays a file's text over given defaults and collects the problems, and
 * loadBindingsFile does this for a path and logs them. A control that the file describes properly
 * loses its default sources altogether, while one with a fault in it keeps them, and a fault in
 * one control does not spoil the others. Text that is not a JSON object leaves all defaults in
 * place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "kits/touch/BindingsFile.h"
#include "kits/touch/DefaultBindings.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using namespace bm;
using namespace bm::touch;

namespace {

// Drops mouse and pad sources and keeps the order of the rest, so comparisons made through this
// helper say nothing about the dropped kinds.
std::vector<Key> keysOf(const std::vector<ButtonSource>& sources) {
    std::vector<Key> keys;
    for (const ButtonSource& s : sources)
        if (s.kind == ButtonSource::Kind::Key) keys.push_back(s.key);
    return keys;
}

// Looks for a plain, case-sensitive part of a line. One matching line is enough, so the number of
// lines has to be checked separately.
bool mentions(const std::vector<std::string>& lines, const std::string& word) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(word) != std::string::npos; });
}

}  // namespace

TEST(DefaultBindings, ReadCleanlyAndCoverEveryControlTheGameReads) {
    const BindingsReadResult defaults = readBindingsTable(std::string(defaultBindingsText()));
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(defaults.problems.empty()) << defaults.problems.front();
    // at() throws for a name that is not in the table, so a missing control fails the test just as
    // one without sources does.
    for (const char* axis :
         {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "HCrawlJoystick", "VCrawlJoystick", "MapZoom"})
        EXPECT_FALSE(defaults.bindings.axes.at(axis).empty()) << axis;
    for (const char* button :
         {"Jump",         "Sprint", "Dock",     "Roll",     "superkick", "Punch",   "WeaponShoot",
          "WeaponSwitch", "Laser",  "gunshoot", "Rock",     "Blackhole", "Shooton", "combo",
          "carspawn",     "wleft",  "wright",   "Submit",   "Cancel",    "GetIn",   "GetOut",
          "Handbrake",    "Ascend", "Descend",  "LookBack", "BigMap",    "Phone"})
        EXPECT_FALSE(defaults.bindings.buttons.at(button).empty()) << button;
    // The hero's moves and getting into a vehicle work from a gamepad as well as the keyboard.
    for (const char* move : {"Jump", "Sprint", "Dock", "Roll", "GetIn", "BigMap", "Phone"}) {
        const auto& sources = defaults.bindings.buttons.at(move);
        EXPECT_FALSE(keysOf(sources).empty()) << move;
        EXPECT_TRUE(std::any_of(sources.begin(), sources.end(), [](const ButtonSource& s) {
            return s.kind == ButtonSource::Kind::PadButton;
        })) << move;
    }
    // The phone's pad buttons drive nothing else.
    for (const ButtonSource& phone : defaults.bindings.buttons.at("Phone")) {
        if (phone.kind != ButtonSource::Kind::PadButton) continue;
        for (const auto& [name, sources] : defaults.bindings.buttons) {
            // The phone's own list would match itself.
            if (name == "Phone") continue;
            for (const ButtonSource& other : sources)
                EXPECT_FALSE(other.kind == ButtonSource::Kind::PadButton &&
                             other.padButton == phone.padButton)
                    << name << " shares the phone's pad button";
        }
    }
    // The keys the game reads by themselves stay free; F only gets in and out of vehicles.
    for (const auto& [name, sources] : defaults.bindings.buttons)
        for (Key k : keysOf(sources))
            EXPECT_TRUE(k != Key::LeftShift && k != Key::C &&
                        (k != Key::F || name == "GetIn" || name == "GetOut"))
                << name;
}

TEST(BindingsFile, AGoodFileReplacesTheControlsItNamesAndKeepsTheRest) {
    // Jump mixes the three kinds of button source, and Horizontal mixes a pair of keys with a
    // scaled pad axis. Rock has an empty list, which is a valid entry and not a fault.
    const BindingsReadResult r = readBindings(R"({
        "buttons": {"Jump": ["J", "pad:Y", "mouse:Right"], "Rock": []},
        "axes": {"Horizontal": [{"negative": "Left", "positive": "Right"}, {"pad": "RightX", "scale": -1}]}
    })",
                                              defaultBindings());
    EXPECT_TRUE(r.problems.empty());
    const auto& jump = r.bindings.buttons.at("Jump");
    // Exactly three: the file's list stands in place of the default one and is not added to it.
    // The sources keep the file's order, which the indexes below rely on.
    ASSERT_EQ(jump.size(), 3u);
    EXPECT_EQ(jump[0].key, Key::J);
    EXPECT_EQ(jump[1].kind, ButtonSource::Kind::PadButton);
    EXPECT_EQ(jump[1].padButton, PadButton::Y);
    EXPECT_EQ(jump[2].mouse, MouseButton::Right);
    EXPECT_TRUE(r.bindings.buttons.at("Rock").empty());  // unbound on purpose
    const auto& h = r.bindings.axes.at("Horizontal");
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].positive, Key::Right);
    EXPECT_EQ(h[1].scale, -1.f);
    // Roll is not named in the file, so it keeps its default keys, unlike Rock, whose empty list
    // took them away.
    EXPECT_EQ(keysOf(r.bindings.buttons.at("Roll")), keysOf(defaultBindings().buttons.at("Roll")));
}

TEST(BindingsFile, AMalformedFileIsOneProblemAndAllDefaults) {
    // The first text is cut off and the third is empty, so neither parses. The list and the bare
    // string are valid JSON but not objects, and count as one problem just the same.
    for (const char* text : {"{\"buttons\": {\"Jump\": [\"J\"]", "[1, 2]", "", "\"Jump\""}) {
        const BindingsReadResult r = readBindings(text, defaultBindings());
        EXPECT_EQ(r.problems.size(), 1u) << text;
        EXPECT_EQ(keysOf(r.bindings.buttons.at("Jump")), std::vector<Key>{Key::Space}) << text;
    }
}

TEST(BindingsFile, EachBadPartIsReportedAndKeepsItsDefaults) {
    // Nine faults are planted: four under buttons (a misspelt key, a misspelt control, a string
    // for a list, a number for a source), four under axes, and one unknown section. Punch and
    // HCrawlJoystick are well formed and must come through.
    const BindingsReadResult r = readBindings(R"({
        "buttons": {"Jump": ["J", "Spcae"], "Jmup": ["K"], "Roll": "R", "Punch": ["P"], "Dock": [7]},
        "axes": {"Vertical": [{"pad": "LeftZ"}], "Mouse X": [{"mouse": "X", "while": "mouse:Thumb"}],
                 "Mouse Y": [{"mouse": "Y", "scale": "fast"}], "Horizontal": [{"up": "W"}],
                 "HCrawlJoystick": [{"negative": "J", "positive": "L"}]},
        "colours": {}
    })",
                                              defaultBindings());
    const auto& p = r.problems;
    EXPECT_EQ(p.size(), 9u);
    for (const char* word : {"Spcae", "Jmup", "\"Roll\" is not a list", "\"Dock\"", "LeftZ", "mouse:Thumb",
                             "fast", "\"Horizontal\"", "colours"})
        EXPECT_TRUE(mentions(p, word)) << word;
    const Bindings& d = defaultBindings();
    // Jump lists a good J beside the bad key. The whole list is refused, so J must not appear and
    // the default keys stay.
    for (const char* kept : {"Jump", "Roll", "Dock"})
        EXPECT_EQ(keysOf(r.bindings.buttons.at(kept)), keysOf(d.buttons.at(kept))) << kept;
    // A control name that the defaults do not know is reported and must not be added to the
    // result.
    EXPECT_FALSE(r.bindings.buttons.contains("Jmup"));
    EXPECT_EQ(keysOf(r.bindings.buttons.at("Punch")), std::vector<Key>{Key::P});  // the good one applies
    EXPECT_EQ(r.bindings.axes.at("HCrawlJoystick").size(), 1u);
    EXPECT_EQ(r.bindings.axes.at("Vertical").size(), d.axes.at("Vertical").size());
}

TEST(BindingsFile, LoadingLogsEachProblemOnceAndAMissingFileIsSilent) {
    test::TempFolder folder;
    test::LoggedWarnings warnings;
    EXPECT_EQ(keysOf(loadBindingsFile(folder.file("none.json"), defaultBindings()).buttons.at("Jump")),
              std::vector<Key>{Key::Space});
    EXPECT_TRUE(warnings.lines.empty());

    // Jump is good, Roll names an unknown key, and Fly is an unknown control, reported even though
    // its list is empty. That makes two warnings.
    test::writeFile(folder.file("bindings.json"),
                    R"({"buttons": {"Jump": ["J"], "Roll": ["Nope"], "Fly": []}})");
    const Bindings b = loadBindingsFile(folder.file("bindings.json"), defaultBindings());
    EXPECT_EQ(keysOf(b.buttons.at("Jump")), std::vector<Key>{Key::J});
    ASSERT_EQ(warnings.lines.size(), 2u);
    EXPECT_TRUE(mentions(warnings.lines, "Nope"));
    EXPECT_TRUE(mentions(warnings.lines, "Fly"));
    // The log has to name the file, since the problem text alone would not tell the player where
    // to look.
    EXPECT_TRUE(mentions(warnings.lines, "bindings.json"));
}

TEST(BindingsFile, AByteOrderMarkIsAcceptedAndAFolderIsReportedWithTheDefaults) {
    test::TempFolder folder;
    test::LoggedWarnings warnings;
    // EF BB BF is the UTF-8 byte order mark. The last escape ends at the brace because that is no
    // hex digit; a digit or a letter from a to f there would become part of the escape.
    test::writeFile(folder.file("bindings.json"), "\xEF\xBB\xBF{\"buttons\": {\"Jump\": [\"J\"]}}");
    EXPECT_EQ(keysOf(loadBindingsFile(folder.file("bindings.json"), defaultBindings()).buttons.at("Jump")),
              std::vector<Key>{Key::J});
    EXPECT_TRUE(warnings.lines.empty());

    // The path exists but cannot be read as a file, so it gives a warning, where a missing file
    // gives none.
    std::filesystem::create_directory(folder.file("folder.json"));
    EXPECT_EQ(keysOf(loadBindingsFile(folder.file("folder.json"), defaultBindings()).buttons.at("Jump")),
              std::vector<Key>{Key::Space});
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_TRUE(mentions(warnings.lines, "directory"));
}
