#include "engine/render/ImageFile.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace bm {

std::shared_ptr<Texture> loadTexture(const std::string& path, std::string* error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = "cannot read the image " + path + ": " + stbi_failure_reason();
        return nullptr;
    }
    std::vector<uint8_t> rgba(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    auto t = std::make_shared<Texture>(w, h, std::move(rgba));
    t->name = path;
    return t;
}

bool writePng(const std::string& path, const FramePixels& image, std::string* error) {
    const size_t expected = static_cast<size_t>(image.width) * image.height * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        if (error) *error = "no picture to write to " + path;
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) *error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

bool pngSize(const std::string& path, int& width, int& height) {
    int channels = 0;
    return stbi_info(path.c_str(), &width, &height, &channels) == 1;
}

}  // namespace bm
