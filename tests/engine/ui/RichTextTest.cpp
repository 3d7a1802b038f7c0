/*
 * Checks that parseRichText turns tags into styled runs and that parseColor accepts or refuses
 * colour strings. Small helpers build the expected runs, and a table compares them with the
 * parser's whole result. Bad markup must come back as literal text, not disappear or raise an
 * error.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace bm;

namespace {
const Vec4 red{1, 0, 0, 1};
TextRun plain(std::string t) {
    return {std::move(t)};
}
TextRun coloured(std::string t, Vec4 c) {
    TextRun r{std::move(t)};
    r.color = c;
    return r;
}
// The colour is optional because nested tags combine: a colour inside a size gives one run
// carrying both.
TextRun sized(std::string t, float s, std::optional<Vec4> c = std::nullopt) {
    TextRun r{std::move(t)};
    r.size = s;
    r.color = c;
    return r;
}
}  // namespace

TEST(RichText, TagsBecomeRunsAndMalformedMarkupStaysText) {
    TextRun bold{"x"};
    bold.bold = true;
    struct Case {
        const char* input;
        // Runs are expected in text order. Empty input gives no runs, and a stray tag joins the
        // plain text around it in a single run.
        std::vector<TextRun> runs;
    } cases[] = {
        {"plain", {plain("plain")}},
        {"", {}},
        {"<color=#ff0000>09</color>", {coloured("09", red)}},
        {"<size=45>70%</size>", {sized("70%", 45)}},
        {"a<size=30><color=#ff000080>b</color>c</size>d",
         {plain("a"), sized("b", 30, Vec4(1, 0, 0, 128 / 255.f)), sized("c", 30), plain("d")}},
        {"<b>x</b>", {bold}},
        {"<color=red>x</color>", {coloured("x", red)}},
        // Malformed: shown as the characters they are made of.
        {"a < b", {plain("a < b")}},
        {"<color=#ff0000>never closed", {plain("<color=#ff0000>never closed")}},
        {"stray</color> end", {plain("stray</color> end")}},
        {"<color=#zz0000>x</color>", {plain("<color=#zz0000>x</color>")}},
        {"<size=-3>x</size>", {plain("<size=-3>x</size>")}},
        {"<size=big>x</size>", {plain("<size=big>x</size>")}},
        {"<blink>x</blink>", {plain("<blink>x</blink>")}},
        {"<color=#ff0000>x", {plain("<color=#ff0000>x")}},
        {"<<b>x</b>", {plain("<"), bold}},
        // Crossed tags: the inner close does not match, so both colour tags show.
        {"<color=#f00><b>x</color></b>",
         {plain("<color=#f00>"), TextRun{"x</color>", std::nullopt, std::nullopt, true}}},
        {"unterminated <size=4", {plain("unterminated <size=4")}},
    };
    for (const Case& k : cases) EXPECT_EQ(parseRichText(k.input), k.runs) << k.input;
}

TEST(RichText, ColourValues) {
    EXPECT_EQ(parseColor("#ff0000"), Vec4(1, 0, 0, 1));
    // Hex 80 is 128, so alpha is 128/255, about 0.502; with six digits alpha is 1.
    EXPECT_EQ(parseColor("#00ff0080"), Vec4(0, 1, 0, 128 / 255.f));
    EXPECT_EQ(parseColor("#fff"), Vec4(1, 1, 1, 1));
    EXPECT_EQ(parseColor("white"), Vec4(1, 1, 1, 1));
    // Four and seven digits fall between the accepted lengths of 3, 6 and 8.
    for (const char* bad : {"", "#", "#ff00", "#ff00000", "#gg0000", "ff0000", "purple-ish"})
        EXPECT_FALSE(parseColor(bad).has_value()) << bad;
}
