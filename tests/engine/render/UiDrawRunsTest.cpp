// The screen's draw lists gathered into runs: one call for as many batches as one scissor
// rectangle and the texture units allow, in the lists' order.
#include <gtest/gtest.h>

#include "engine/render/UiDrawRuns.h"

using namespace bm;

namespace {

const Vec4 kClip{10.f, 10.f, 50.f, 50.f};

std::shared_ptr<const Texture> texture() {
    return std::make_shared<Texture>(2, 2);
}

}  // namespace

TEST(UiDrawRuns, PlainTextAndIconsAcrossListsShareOneRunUntilTheClipOrTheUnitsChange) {
    const auto font = texture(), icons = texture(), other = texture();
    UiDrawList first, second;
    first.addRect({0, 0, 10, 10}, Vec4(1.f));         // plain
    first.addRect({0, 0, 10, 10}, Vec4(1.f), font);   // text
    first.addRect({0, 0, 10, 10}, Vec4(1.f), icons);  // an icon
    first.addRect({0, 0, 10, 10}, Vec4(1.f));         // plain again: the same unit as the first
    second.addRect({0, 0, 10, 10}, Vec4(1.f), font);  // another list, still the same run
    second.addRect({0, 0, 10, 10}, Vec4(1.f), other, {0, 0, 1, 1}, kClip);  // clipped: a new run
    second.addRect({0, 0, 10, 10}, Vec4(1.f), icons);                       // unclipped again: a third run

    UiDrawRuns runs;
    runs.build({&first, &second});
    ASSERT_EQ(runs.runs.size(), 3u);
    EXPECT_EQ(runs.runs[0].indexCount, 5u * 6u);
    EXPECT_EQ(runs.runs[0].textureCount, 3);
    EXPECT_EQ(runs.runs[1].clip, kClip);
    EXPECT_EQ(runs.runs[1].textures[0], other);
    EXPECT_EQ(runs.runs[2].firstIndex, 6u * 6u);
    // Every vertex names the unit of its own batch's texture, and the order stays the lists'.
    ASSERT_EQ(runs.vertices.size(), 7u * 4u);
    const float units[] = {0, 1, 2, 0, 1, 0, 0};
    for (int quad = 0; quad < 7; ++quad)
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(runs.vertices[static_cast<size_t>(quad * 4 + corner)].unit, units[quad]) << quad;
    EXPECT_EQ(runs.runs[0].textures[1], font);
    EXPECT_EQ(runs.runs[0].textures[2], icons);
    // The second list's indices are moved past the first list's 16 vertices.
    EXPECT_EQ(runs.indices[4 * 6], 16u);
}

TEST(UiDrawRuns, ARunFullOfTexturesStartsANewOne) {
    UiDrawList list;
    std::vector<std::shared_ptr<const Texture>> keep;
    for (int k = 0; k < 5; ++k) {
        keep.push_back(texture());
        list.addRect({0, 0, 1, 1}, Vec4(1.f), keep.back());
    }
    for (const auto& [units, expected] : {std::pair{2, 3u}, {4, 2u}, {8, 1u}, {0, 5u}, {99, 1u}}) {
        UiDrawRuns runs;
        runs.build({&list}, units);
        EXPECT_EQ(runs.runs.size(), expected) << units;
    }
}

TEST(UiDrawRuns, FaultyListsAndBatchesAreLeftOutNeverRead) {
    UiDrawList good, badIndex, badBatch, empty;
    good.addRect({0, 0, 1, 1}, Vec4(1.f));
    badIndex.addRect({0, 0, 1, 1}, Vec4(1.f));
    badIndex.indices[2] = 77;
    badBatch.addRect({0, 0, 1, 1}, Vec4(1.f));
    badBatch.batches.push_back({nullptr, 0, 600, Vec4(0.f)});
    UiDrawRuns runs;
    runs.build({&good, &badIndex, nullptr, &empty, &badBatch});
    EXPECT_EQ(runs.badLists, 1);
    ASSERT_EQ(runs.runs.size(), 1u);
    EXPECT_EQ(runs.runs[0].indexCount, 12u);  // the good list's quad and the bad batch's list's good one
    EXPECT_EQ(runs.vertices.size(), 8u);
}
