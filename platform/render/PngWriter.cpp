#include "platform/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/render/Texture.h"

namespace eng {

bool WritePng(const Texture& picture, const std::filesystem::path& path, std::string& error) {
    if (picture.width() == 0 || picture.height() == 0) {
        error = "nothing to write";
        return false;
    }
    // Encoded in memory first, so that every write to the file (and its close, where a full
    // disk often shows) can be checked: stb's own file writer ignores them.
    int length = 0;
    std::unique_ptr<unsigned char, decltype(&std::free)> png(
        stbi_write_png_to_mem(picture.pixels().data(), picture.width() * 4, picture.width(), picture.height(), 4,
                              &length),
        &std::free);
    if (!png || length <= 0) {
        error = "cannot encode the picture for " + path.string();
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    const bool written = std::fwrite(png.get(), 1, static_cast<size_t>(length), f) == static_cast<size_t>(length) &&
                         std::fflush(f) == 0;
    const int failure = errno;
    const bool closed = std::fclose(f) == 0;
    if (written && closed) return true;
    error = "cannot write " + path.string() + " (" + std::strerror(written ? errno : failure) + ")";
    // No half picture left under the name; a device such as /dev/full is not ours to remove.
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return false;
}

}  // namespace eng
