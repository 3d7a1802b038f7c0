/*
 * Reads PNG files into RGBA textures and writes RGBA frames back as PNG. Loading checks the file
 * size, then the chunk layout, then the header's width and height, so that an oversized or cut-off
 * file is turned away before the full decode. Loading and writing explain a failure in the
 * optional error text, while the size query only returns false. The stb implementations are
 * compiled here and must not be defined in a second source file of the program.
 */
#include "engine/render/ImageFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace bm {

namespace {

// 16 MiB, far below the largest int, which is the type stb takes for the byte count.
constexpr std::uintmax_t kMaxImageFileBytes = 16u << 20;

// PNG stores lengths with the highest byte first: 00 00 01 02 gives 258. The casts come before the
// shifts because a byte of 0x80 or more shifted by 24 would not fit a signed int.
uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Whether every chunk of the PNG lies inside the file: the decoder allocates what a chunk's
// length claims before it reads it, so a few bytes claiming a 2 GB chunk would cost 2 GB.
bool chunksFit(const std::string& bytes) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t at = 8;
    // A chunk is 4 bytes of length, 4 of type, the data and 4 of checksum, so 12 bytes besides its
    // data.
    while (at + 12 <= bytes.size()) {
        const uint64_t length = bigEndian32(p + at);
        // The loop condition keeps this subtraction from wrapping below zero.
        if (length > bytes.size() - at - 12) return false;
        if (std::memcmp(p + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    // The file ended before IEND. One holding just the signature and a 13-byte IHDR has 8 + 12 +
    // 13 = 33 bytes: `at` reaches 33, the loop stops and the file is refused.
    return false;
}

}  // namespace

std::shared_ptr<Texture> loadTexture(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Texture> {
        if (error) *error = "cannot read the image " + path + ": " + why;
        return nullptr;
    };
    std::error_code ec;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
    if (ec) return fail(ec.message());
    if (fileSize > kMaxImageFileBytes) return fail("the file is larger than any picture the game uses");
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened stops here. An empty one passes and is refused by chunksFit.
    if (!in.good() && !in.eof()) return fail("the file cannot be read");
    if (!chunksFit(bytes)) return fail("not a whole PNG file");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // A header may claim any size: a picture larger than any texture the game draws is refused
    // before the decoder allocates for it.
    if (stbi_info_from_memory(data, size, &w, &h, &channels) == 1 && (w > kMaxImageSide || h > kMaxImageSide))
        return fail(std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                    std::to_string(kMaxImageSide) + " on a side");
    // A header stbi_info could not read also arrives here, and the decoder gives the reason.
    // Asking for 4 channels yields RGBA whatever the file stores; `channels` receives the file's
    // own count.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) return fail(stbi_failure_reason());
    // The pixels are copied because stb's buffer has to be released with stbi_image_free.
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    auto t = std::make_shared<Texture>(w, h, std::move(rgba));
    t->name = path;
    return t;
}

bool writePng(const std::string& path, const FramePixels& image, std::string* error) {
    // A negative side makes this number meaningless, but the test below refuses such a picture
    // before comparing it.
    const size_t expected = static_cast<size_t>(image.width) * image.height * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        if (error) *error = "no picture to write to " + path;
        return false;
    }
    // The last argument is the bytes per row: rows follow each other without padding.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) *error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

// The limits of loadTexture are not applied here, so a true result does not mean that loadTexture
// will accept the file.
bool pngSize(const std::string& path, int& width, int& height) {
    int channels = 0;
    return stbi_info(path.c_str(), &width, &height, &channels) == 1;
}

}  // namespace bm
