#pragma once
// A picture kept in memory as RGBA8 rows, top row first. The renderer uploads it on first use
// and again whenever `version` changes, keyed by `id`, so a texture can be drawn by any number
// of materials and canvases without knowing about the GPU. Headless nothing is uploaded.
#include <cstdint>
#include <vector>

#include "platform/core/NextId.h"

namespace eng {

class Texture {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };

    Texture() : id_(NextId<Texture>()) {}
    Texture(int width, int height) : id_(NextId<Texture>()) { Resize(width, height); }
    // A copy is a different picture for the GPU cache.
    Texture(const Texture& other)
        : filter(other.filter), wrap(other.wrap), mipmaps(other.mipmaps), id_(NextId<Texture>()),
          width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}
    Texture& operator=(const Texture& other) {
        if (this != &other) {
            filter = other.filter;
            wrap = other.wrap;
            mipmaps = other.mipmaps;
            width_ = other.width_;
            height_ = other.height_;
            pixels_ = other.pixels_;
            Touch();
        }
        return *this;
    }

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = false;

    uint64_t id() const { return id_; }
    // Bumped by every change; the renderer re-uploads when it differs from its copy.
    uint32_t version() const { return version_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Clears to transparent black.
    void Resize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
        Touch();
    }
    // Writable pixels; call Touch() when done so the GPU copy follows.
    uint8_t* data() { return pixels_.data(); }
    void Touch() { ++version_; }

    // Out-of-range coordinates are ignored.
    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
        p[0] = r;
        p[1] = g;
        p[2] = b;
        p[3] = a;
    }

private:
    uint64_t id_;
    uint32_t version_ = 1;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace eng
