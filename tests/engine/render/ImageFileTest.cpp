/*
 * Writes a small picture to a temporary directory, reads its size and pixels back, then feeds the
 * loader files it must refuse. A refusal has to return nothing and name the file in the error
 * text, and the writer has to reject pixel data too short for its stated size.
 */
#include "engine/render/ImageFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace bm;

TEST(ImageFileTest, PngRoundTripAndUnreadableFiles) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::path(testing::TempDir()) / ("bm-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    FramePixels img{3, 2, {}};
    // Red climbs by 40 and green falls by 40 per pixel, ending at 200 and 55, so swapped rows,
    // columns or channels would show.
    for (int i = 0; i < 6; ++i)
        img.rgba.insert(img.rgba.end(), {uint8_t(i * 40), uint8_t(255 - i * 40), 7, 255});
    const std::string path = (dir / "small.png").string();
    ASSERT_TRUE(writePng(path, img));
    int w = 0, h = 0;
    ASSERT_TRUE(pngSize(path, w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    auto t = loadTexture(path);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->pixels(), img.rgba);  // rows from the top, as written

    std::ofstream(dir / "broken.png") << "not a picture";
    // A header claiming 100000 x 100000 pixels is refused before anything is allocated for it.
    std::filesystem::copy_file(
        std::string(BM_SOURCE_DIR) + "/tests/fuzz/corpus/image/claims-100000x100000.png", dir / "huge.png");
    std::string error;
    for (const char* name : {"broken.png", "missing.png", "huge.png"}) {
        error.clear();
        EXPECT_FALSE(loadTexture((dir / name).string(), &error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    // A 2 x 2 picture needs 2 * 2 * 4 = 16 bytes and gets three.
    EXPECT_FALSE(writePng((dir / "x.png").string(), FramePixels{2, 2, {1, 2, 3}}, &error));  // pixels missing
    std::filesystem::remove_all(dir);
}
