#pragma once
// PNG files in and out (stb_image, stb_image_write).
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace bm {

// Null with a message in `error` when the file is missing or not a readable image.
std::shared_ptr<Texture> loadTexture(const std::string& path, std::string* error = nullptr);
bool writePng(const std::string& path, const FramePixels& image, std::string* error = nullptr);
// Reads the width and height of a PNG without decoding it; false if it is not one.
bool pngSize(const std::string& path, int& width, int& height);

}  // namespace bm
