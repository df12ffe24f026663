/*
 * Keeps pixels in one row-major byte array, four bytes each, and encodes it to PNG. Saving
 * compresses into memory first and only then opens the output file, so a failed encoding leaves an
 * existing file untouched.
 */
#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

Bitmap::Bitmap(int width, int height) : width_(width), height_(height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("Bitmap size must not be negative, got " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

Pixel Bitmap::At(int x, int y) const {
    // With width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, Pixel px) {
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = px.r;
    p[1] = px.g;
    p[2] = px.b;
    p[3] = px.a;
}

void Bitmap::SavePng(const std::string& path) const {
    if (Empty()) {
        throw std::runtime_error("Cannot save '" + path + "': the bitmap is empty");
    }
    // The surface borrows the pixels without copying them, so freeing it leaves them alone.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Data()), width_, height_, 32,
                                           Pitch(), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Encoded in memory and written with every error checked: SDL's file writer does not
    // report a full disk. Filtered rows compress to no more than this, with room to spare.
    std::vector<std::uint8_t> png(static_cast<std::size_t>(height_) * (Pitch() + 1) * 101 / 100 +
                                  4096);
    // A 100 x 50 picture gets 50 * 401 * 101 / 100 + 4096 = 24346 bytes; the 1 added to the pitch
    // is PNG's filter byte per row.
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The 0 keeps the stream open, since its position is still needed for the encoded length.
    if (!surface || !memory || IMG_SavePNG_RW(surface.get(), memory, 0) != 0) {
        if (memory) {
            SDL_RWclose(memory);
        }
        throw std::runtime_error("Cannot save '" + path + "': " + SDL_GetError());
    }
    png.resize(static_cast<std::size_t>(SDL_RWtell(memory)));
    SDL_RWclose(memory);
    std::FILE* out = std::fopen(path.c_str(), "wb");
    const bool written = out && std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // fclose runs even after a short write, and its result counts because buffered bytes may fail
    // only then.
    if (!out || std::fclose(out) != 0 || !written) {
        throw std::runtime_error("Cannot save '" + path + "': " + std::strerror(errno));
    }
}

}  // namespace platform
