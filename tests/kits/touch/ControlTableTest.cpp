/*
 * Steps a ControlTable frame by frame: intern gives a name its id, then each frame runs
 * beginFrame, the feeds and endFrame, and the merged button or axis is read after that. The button
 * cases pin how presses turn into down and up edges, even when a tap is shorter than a frame or
 * comes while the last one is still playing out. The axis cases pin merging and the return to
 * rest.
 */
#include <gtest/gtest.h>

#include "kits/touch/ControlTable.h"

using namespace bm;
using namespace bm::touch;

namespace {

// What sources say in one frame, and the merged button the game should see.
struct Frame {
    bool held;
    // A press happened during the frame, even if it is already over: pressed without held is a
    // quick tap.
    bool pressed;
    const char* seen;  // "H" held, "P" pressed, "R" released, in any combination; "" nothing
};

// The letters come in the fixed order P, H, R, so expected strings must be written that way: "PH",
// not "HP".
std::string seen(ButtonState s) {
    return std::string(s.pressed ? "P" : "") + (s.held ? "H" : "") + (s.released ? "R" : "");
}

struct EdgeCase {
    const char* name;
    // The fewest frames a press reads as held. With 3, a tap gives PH, H, H and then R; a real
    // hold may last longer.
    int tapHoldFrames;
    std::vector<Frame> frames;
};

}  // namespace

TEST(ControlTable, EveryPressGivesExactlyOneDownAndOneUp) {
    // In "two taps in a row" the second tap arrives in the frame that must release the first. That
    // frame shows R and the tap is kept for the next one, which shows PH, so neither edge is lost.
    // In the last case held alone, with no press reported, still has to give a down.
    const std::vector<EdgeCase> cases = {
        {"held for three frames",
         1,
         {{true, true, "PH"},
          {true, false, "H"},
          {true, false, "H"},
          {false, false, "R"},
          {false, false, ""}}},
        {"down and up within one frame", 1, {{false, true, "PH"}, {false, false, "R"}, {false, false, ""}}},
        {"two taps in a row",
         1,
         {{false, true, "PH"}, {false, true, "R"}, {false, false, "PH"}, {false, false, "R"}}},
        {"a tap then a hold",
         1,
         {{false, true, "PH"}, {true, true, "R"}, {true, false, "PH"}, {false, false, "R"}}},
        {"a tap held three frames",
         3,
         {{false, true, "PH"}, {false, false, "H"}, {false, false, "H"}, {false, false, "R"}}},
        {"a long hold outlasts the minimum",
         2,
         {{true, true, "PH"}, {true, false, "H"}, {true, false, "H"}, {false, false, "R"}}},
        {"held without an edge (a source appearing)", 1, {{true, false, "PH"}, {false, false, "R"}}},
    };
    for (const EdgeCase& c : cases) {
        ControlTable table;
        const int id = table.intern("Jump");
        for (size_t i = 0; i < c.frames.size(); ++i) {
            table.beginFrame();
            // A frame in which nothing happens is not fed at all, so silence must count as let go.
            if (c.frames[i].held || c.frames[i].pressed)
                table.feedButton(id, c.frames[i].held, c.frames[i].pressed);
            table.endFrame(c.tapHoldFrames);
            EXPECT_EQ(seen(table.button(id)), c.frames[i].seen) << c.name << ", frame " << i;
        }
    }
}

TEST(ControlTable, TwoSourcesOnOneButtonMakeOnePress) {
    ControlTable table;
    const int id = table.intern("Jump");
    // Frame: {source A held, A pressed, source B held, B pressed}
    const std::vector<std::array<bool, 4>> frames = {{true, true, false, false},
                                                     {true, false, true, true},
                                                     {false, false, true, false},
                                                     {false, false, false, false}};
    // B goes down in frame 1 while A is held, so there is no second P. A lets go in frame 2 but B
    // still holds; R comes in frame 3, when neither does.
    const std::vector<std::string> expected = {"PH", "H", "H", "R"};
    for (size_t i = 0; i < frames.size(); ++i) {
        table.beginFrame();
        table.feedButton(id, frames[i][0], frames[i][1]);
        table.feedButton(id, frames[i][2], frames[i][3]);
        table.endFrame(1);
        EXPECT_EQ(seen(table.button(id)), expected[i]) << "frame " << i;
    }
}

TEST(ControlTable, TheStrongestAxisValueWinsAndIsClamped) {
    struct Case {
        std::vector<float> fed;
        float merged;
    };
    // Strength is measured without the sign, which is then kept: -0.8 beats 0.5. In the last case
    // 3 wins over -1 and is cut to 1.
    for (const Case& c : std::vector<Case>{
             {{0.3f, -0.8f, 0.5f}, -0.8f}, {{0.f, 0.2f}, 0.2f}, {{}, 0.f}, {{3.f, -1.f}, 1.f}}) {
        ControlTable table;
        const int id = table.intern("Horizontal");
        table.beginFrame();
        for (float v : c.fed) table.feedAxis(id, v);
        table.endFrame(1);
        EXPECT_FLOAT_EQ(table.axis(id), c.merged);
        table.beginFrame();  // nothing fed: back to rest
        table.endFrame(1);
        EXPECT_EQ(table.axis(id), 0.f);
    }
}

TEST(ControlTable, UnknownNamesReadAsRest) {
    ControlTable table;
    // find does not add the name; it returns -1, which button() and axis() must accept as an id.
    EXPECT_EQ(table.find("Fly"), -1);
    EXPECT_EQ(table.axis(table.find("Fly")), 0.f);
    EXPECT_EQ(seen(table.button(table.find("Fly"))), "");
    EXPECT_EQ(table.intern("Jump"), table.intern("Jump"));
}
