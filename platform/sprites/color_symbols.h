// The colour symbols: one small shape per path colour index (circle, triangle, square, diamond,
// star, cross, ...), so that a player who cannot tell two path colours apart can tell their
// symbols apart. Drawn with Cairo, like the other sprites, as white anti-aliased masks to be tinted
// when drawn, and shaped to differ in outline, not in detail, so that they read at a few pixels.
//
// ColorSymbolSet uploads every symbol once to one renderer; the renderer must outlive the set.
#pragma once

#include <array>
#include <string_view>

#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

inline constexpr int COLOR_SYMBOL_COUNT = 12;

// "circle", "triangle", ... for index 0 (the first path colour) to COLOR_SYMBOL_COUNT - 1;
// "unknown" outside that range.
std::string_view ColorSymbolName(int index);

// The symbol of index `index`, `height` pixels square. Throws std::invalid_argument for an index
// outside 0..COLOR_SYMBOL_COUNT - 1 or a height below 8.
Bitmap DrawColorSymbol(int index, int height);

class ColorSymbolSet {
  public:
    // Throws what drawing or uploading throws.
    explicit ColorSymbolSet(Renderer& renderer, int height = 128);
    ~ColorSymbolSet();
    ColorSymbolSet(const ColorSymbolSet&) = delete;
    ColorSymbolSet& operator=(const ColorSymbolSet&) = delete;

    // The symbol of path colour `value` (1-based, as tips carry it); values past the last symbol
    // start again at the first. Precondition: value >= 1.
    const Sprite& ForColor(int value) const { return sprites_[(value - 1) % COLOR_SYMBOL_COUNT]; }

  private:
    void Release();

    Renderer& renderer_;
    std::array<Sprite, COLOR_SYMBOL_COUNT> sprites_;
};

}  // namespace platform
