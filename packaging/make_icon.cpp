// varn-make-icon FOLDER: draws the game's icon with the game's own sprite shapes and writes it at
// every size the desktop's icon theme asks for, as FOLDER/NxN/apps/varn.png. The picture is a
// level in miniature: a red tip whose path turns the corner to its ring, each on a dark tile.
//
// Each size is drawn four times larger and averaged down, so that even the 16-pixel icon keeps
// its shapes (the sprite code draws nothing under 8 pixels).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/sprites/sprite_shapes.h"

namespace {

using platform::Bitmap;
using platform::Pixel;
using platform::SpriteShape;

constexpr int SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
constexpr int OVERSAMPLE = 4;
constexpr Pixel BACKGROUND{0x1c, 0x1f, 0x2b, 0xff};  // the classic skin's background
constexpr Pixel TILE{0x2a, 0x2e, 0x3f, 0xff};
constexpr Pixel PATH{0xff, 0x3a, 0x14, 0xff};

// The mask turned a quarter turn, for the path's horizontal leg.
Bitmap Turned(const Bitmap& mask) {
    Bitmap turned(mask.Height(), mask.Width());
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            turned.Set(y, x, mask.At(x, y));
    return turned;
}

// Paints `colour` through the white mask, centred on (cx, cy), over what is there.
void Paint(Bitmap& picture, const Bitmap& mask, Pixel colour, int cx, int cy) {
    const int left = cx - mask.Width() / 2, top = cy - mask.Height() / 2;
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            const int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= picture.Width() || py >= picture.Height())
                continue;
            const float a = mask.At(x, y).a / 255.0f * colour.a / 255.0f;
            const Pixel under = picture.At(px, py);
            auto mix = [a](float over, float below) {
                return static_cast<std::uint8_t>(over * a + below * (1 - a) + 0.5f);
            };
            picture.Set(px, py,
                        {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b),
                         mix(255, under.a)});
        }
    }
}

Bitmap DrawIcon(int size) {
    Bitmap icon(size, size);
    const int near = size * 3 / 10, far = size * 7 / 10;
    Paint(icon, platform::DrawSpriteShape(SpriteShape::RoundedSquare, size), BACKGROUND, size / 2,
          size / 2);
    const Bitmap tile = platform::DrawSpriteShape(SpriteShape::RoundedSquare, size * 36 / 100);
    Paint(icon, tile, TILE, near, near);
    Paint(icon, tile, TILE, far, far);
    const int leg = far - near + size / 8;
    const Bitmap down = platform::DrawSpriteShape(SpriteShape::Connection, leg);
    Paint(icon, down, PATH, near, (near + far) / 2);
    Paint(icon, Turned(down), PATH, (near + far) / 2, far);
    Paint(icon, platform::DrawSpriteShape(SpriteShape::Circle, size * 3 / 10), PATH, near, near);
    Paint(icon, platform::DrawSpriteShape(SpriteShape::Ring, size * 3 / 10), PATH, far, far);
    return icon;
}

// Averages each OVERSAMPLE x OVERSAMPLE block, weighting colour by coverage.
Bitmap Shrunk(const Bitmap& big) {
    Bitmap small(big.Width() / OVERSAMPLE, big.Height() / OVERSAMPLE);
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < OVERSAMPLE; ++dy) {
                for (int dx = 0; dx < OVERSAMPLE; ++dx) {
                    const Pixel p = big.At(x * OVERSAMPLE + dx, y * OVERSAMPLE + dy);
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
                }
            }
            auto channel = [a](float sum) {
                return static_cast<std::uint8_t>(a > 0 ? sum / a + 0.5f : 0);
            };
            small.Set(x, y,
                      {channel(r), channel(g), channel(b),
                       static_cast<std::uint8_t>(a / (OVERSAMPLE * OVERSAMPLE) + 0.5f)});
        }
    }
    return small;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: varn-make-icon FOLDER\n");
        return 2;
    }
    try {
        for (const int size : SIZES) {
            const std::string name = std::to_string(size) + "x" + std::to_string(size);
            const std::filesystem::path folder = std::filesystem::path(argv[1]) / name / "apps";
            std::filesystem::create_directories(folder);
            Shrunk(DrawIcon(size * OVERSAMPLE)).SavePng((folder / "varn.png").string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "varn-make-icon: %s\n", e.what());
        return 1;
    }
    return 0;
}
