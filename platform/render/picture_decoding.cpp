/*
 * Turns the bytes of a PNG or JPEG into an RGBA bitmap. The size is first read straight from the
 * header by hand and held to the side limit; only then does SDL_image decode the whole picture,
 * and its result must match that size. Each failure leaves as a std::runtime_error.
 */
#include "platform/render/picture_decoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

struct Size {
    long width, height;
};

// Does no bounds check, so callers first make sure at + count lies within the bytes. The bytes
// 0x02 0x80 give 2 * 256 + 128 = 640.
long BigEndian(std::string_view bytes, size_t at, int count) {
    long value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool IsPng(std::string_view bytes) {
    // 24 bytes reach to the end of the height, so StatedSize can read both sides without another
    // check.
    return bytes.size() >= 24 && bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n" &&
           bytes.substr(12, 4) == "IHDR";
}

bool IsJpeg(std::string_view bytes) {
    return bytes.size() >= 4 && bytes.substr(0, 3) == "\xff\xd8\xff";
}

// The size in the first start-of-frame segment; none when the segments end before one.
std::optional<Size> JpegSize(std::string_view bytes) {
    size_t at = 2;
    // A frame's height and width end at byte at + 8, hence the nine bytes asked for.
    while (at + 9 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff)
            return std::nullopt;
        const int marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        // These three markers lie in the same range but start no frame, so they carry no size.
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame)
            return Size{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next at 20.
        at += 2 + static_cast<size_t>(BigEndian(bytes, at + 2, 2));
    }
    return std::nullopt;
}

Size StatedSize(std::string_view bytes) {
    if (IsPng(bytes))
        return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    if (!IsJpeg(bytes))
        throw std::runtime_error("not a PNG or JPEG picture");
    if (const std::optional<Size> size = JpegSize(bytes))
        return *size;
    throw std::runtime_error("the JPEG picture states no size");
}

}  // namespace

Bitmap DecodePicture(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(INT32_MAX))
        throw std::runtime_error("the picture is too large to read");
    const Size size = StatedSize(bytes);
    if (size.width <= 0 || size.height <= 0 || size.width > MAX_PICTURE_SIDE ||
        size.height > MAX_PICTURE_SIDE)
        throw std::runtime_error("the picture is " + std::to_string(size.width) + " x " +
                                 std::to_string(size.height) + " pixels; at most " +
                                 std::to_string(MAX_PICTURE_SIDE) + " a side is read");
    // The stream reads the caller's bytes in place; the size check above keeps the cast to int
    // exact.
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has IMG_Load_RW close the stream, even when decoding fails.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> decoded(
        memory ? IMG_Load_RW(memory, 1) : nullptr, SDL_FreeSurface);
    if (!decoded)
        throw std::runtime_error(std::string("the picture cannot be decoded: ") + IMG_GetError());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w != size.width || rgba->h != size.height)
        throw std::runtime_error("the picture cannot be decoded to its stated size");
    Bitmap bitmap(rgba->w, rgba->h);
    // Copied row by row because the two pitches may differ.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            bitmap.Data() + static_cast<size_t>(y) * bitmap.Pitch(),
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(bitmap.Pitch()));
    return bitmap;
}

}  // namespace platform
