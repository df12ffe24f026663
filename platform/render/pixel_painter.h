// Paints a textured quad into 32-bit pixels ourselves (0xAARRGGBB words, straight alpha), for the
// renderers that draw in software: SDL's software blitter takes a slow generic path for every
// quad that is tinted, or scaled and blended, and most of a board's quads are both. Sampling is
// bilinear with pixel centres aligned (as SDL's linear stretch), clamped to the source rectangle;
// the tint multiplies each channel; blending is "over" with straight alpha. Every step is integer
// arithmetic rounded to the nearest byte, so a picture is the same bytes on every run.
//
// A painter keeps the sampling tables of the last quad: one painter per renderer, one thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Rows of pixels; `stride` is the distance from one row to the next, in pixels.
struct PixelSpan {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct PixelQuad {
    PixelRect source;                 // within the source picture
    PixelRect dest;                   // in the target; may reach past its edges
    std::uint32_t tint = 0xffffffff;  // RGBA bytes, red in the top byte
    float angle = 0;                  // degrees clockwise
    float pivotX = 0, pivotY = 0;     // the turning point, relative to dest's corner
    // A source every pixel of which is opaque: shown untinted, unturned and at its size, its rows
    // are copied.
    bool opaqueSource = false;
    // What the target holds under an upright quad that covers all of it: each row is cleared to
    // it as it is painted over, one pass over the target instead of two.
    std::optional<std::uint32_t> under{};
};

class PixelPainter {
  public:
    // Paints `quad` from `source` over `target`; what lies outside the target is left out.
    void Paint(const PixelSpan& target, const PixelSpan& source, const PixelQuad& quad);

    // What Paint() would lay over a transparent picture, unturned, in `out`: dest.w x dest.h
    // texels sampled and tinted, not blended. Painted untinted at that size, they show what the
    // quad shows.
    void Prepare(const PixelSpan& source, const PixelQuad& quad, std::vector<std::uint32_t>& out);

    static void Fill(const PixelSpan& target, std::uint32_t argb);

  private:
    // `blend` false: the texels replace what was there.
    void PaintUpright(const PixelSpan& target, const PixelSpan& source, const PixelQuad& quad,
                      bool blend);
    void PaintTurned(const PixelSpan& target, const PixelSpan& source, const PixelQuad& quad);
    // One source row stretched across `n` painted columns, by the column table.
    void StretchRow(std::uint32_t* to, const std::uint32_t* from, int n, int sourceWidth) const;
    // Two source rows, `bottom` weighing wy of 256, mixed and stretched as one.
    void StretchRows(std::uint32_t* to, const std::uint32_t* top, const std::uint32_t* bottom,
                     std::uint32_t wy, int n, int sourceWidth) const;

    // For each painted column (row): the first source texel's index and the weight of the next
    // one, 0..256.
    std::vector<int> columns_, rows_;
    std::vector<std::uint16_t> columnWeights_, rowWeights_;
    // Per column, 256 - weight four times then the weight four times.
    std::vector<std::uint16_t> columnLanes_;
    // Source rows stretched across, and their mix.
    std::vector<std::uint32_t> upper_, lower_, mixed_;
};

}  // namespace platform
