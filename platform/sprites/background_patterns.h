// The pictures behind the board, one per skin: quiet patterns (dots, stars, waves, leaves,
// sprinkles, hills) drawn with Cairo as white masks whose alpha carries the shading, to be tinted
// faintly over the skin's background colour. Portrait pictures that cover the screen at their own
// shape (CoverScale), cut at the longer sides; our own drawing, nothing loaded from files.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"

namespace platform {

enum class BackgroundPattern { None, Dots, Stars, Waves, Leaves, Sprinkles, Hills };
inline constexpr int BACKGROUND_PATTERN_COUNT = static_cast<int>(BackgroundPattern::Hills) + 1;

// The size the pictures are drawn at: a portrait phone's shape, at half its usual resolution (the
// shapes are soft, so the stretch does not show).
inline constexpr PixelSize BACKGROUND_PATTERN_SIZE{540, 960};

// The scale at which a picture of `pictureWidth` x `pictureHeight` covers a view of `viewWidth` x
// `viewHeight` (any one unit) keeping its shape: the view is filled, the picture cut at the sides
// that overhang it and never stretched.
inline float CoverScale(float pictureWidth, float pictureHeight, float viewWidth,
                        float viewHeight) {
    return std::max(viewWidth / pictureWidth, viewHeight / pictureHeight);
}

// "none", "dots", ...; BackgroundPatternNamed reads it back (nothing for an unknown name).
std::string_view BackgroundPatternName(BackgroundPattern pattern);
std::optional<BackgroundPattern> BackgroundPatternNamed(std::string_view name);
// Every name, for messages: "\"none\", \"dots\", ...".
std::string BackgroundPatternNames();

// Draws `pattern` at `size` (None: a transparent picture). Throws std::invalid_argument for a side
// below 16 pixels.
Bitmap DrawBackgroundPattern(BackgroundPattern pattern, PixelSize size = BACKGROUND_PATTERN_SIZE);

}  // namespace platform
