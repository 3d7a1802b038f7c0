#include "engine/render/ImageFile.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/targets/FuzzScratch.h"

namespace bm::fuzz {

// The bytes as a PNG file: its size read without decoding, then the whole image decoded.
void fuzzImage(const uint8_t* data, size_t size) {
    const std::string path = writeScratchFile("image.png", data, size);
    int width = 0, height = 0;
    pngSize(path, width, height);
    std::string error;
    loadTexture(path, &error);
}

}  // namespace bm::fuzz
