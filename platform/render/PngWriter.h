#pragma once
// Writes an RGBA8 picture (top row first) to a PNG file, making its folder if needed.
// Returns false (and writes a one-line reason to `error`) when the file cannot be written.
#include <filesystem>
#include <string>

namespace eng {

class Texture;

bool WritePng(const Texture& picture, const std::filesystem::path& path, std::string& error);

}  // namespace eng
