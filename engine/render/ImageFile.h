#pragma once
// PNG files in and out (stb_image, stb_image_write).
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace bm {

// The largest width or height loadTexture accepts.
inline constexpr int kMaxImageSide = 8192;
// Null with a message in `error` when the file is missing, not a readable image, or larger
// than kMaxImageSide on a side.
std::shared_ptr<Texture> loadTexture(const std::string& path, std::string* error = nullptr);
bool writePng(const std::string& path, const FramePixels& image, std::string* error = nullptr);
// Reads the width and height of a PNG without decoding it; false if it is not one.
bool pngSize(const std::string& path, int& width, int& height);

}  // namespace bm
