// An RGBA picture in memory, 8 bits a channel, straight alpha, rows top to bottom. Sprites are
// rasterized into bitmaps before they become textures; screenshots are read back into one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Pixel&) const = default;
};

class Bitmap {
  public:
    Bitmap() = default;
    // A transparent picture; throws std::invalid_argument for a negative size.
    Bitmap(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    int Pitch() const { return width_ * 4; }
    std::uint8_t* Data() { return pixels_.data(); }
    const std::uint8_t* Data() const { return pixels_.data(); }

    // Precondition: 0 <= x < Width(), 0 <= y < Height().
    Pixel At(int x, int y) const;
    void Set(int x, int y, Pixel p);

    // Writes a PNG; throws std::runtime_error naming the path and the reason on failure.
    void SavePng(const std::string& path) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
