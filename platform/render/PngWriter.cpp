#include "platform/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/render/Texture.h"

namespace eng {

bool WritePng(const Texture& picture, const std::filesystem::path& path, std::string& error) {
    if (picture.width() == 0 || picture.height() == 0) {
        error = "nothing to write";
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!stbi_write_png(path.string().c_str(), picture.width(), picture.height(), 4, picture.pixels().data(),
                        picture.width() * 4)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace eng
