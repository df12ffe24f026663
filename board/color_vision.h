// How far apart two colours look, to people with normal colour vision and with the three
// dichromacies: the measure the skins are checked with, and the simulation the colour-blind
// screenshots are made with, also applied to whole pictures.
//
// Dichromacy is simulated after Machado, Oliveira and Fernandes (2009) at full severity, applied to
// linear RGB and clamped; colour difference is CIEDE2000 in CIELAB (D65 white). Pure functions.
#pragma once

#include <array>

#include "platform/render/bitmap.h"
#include "platform/render/geometry.h"

namespace ColorVision {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> VISIONS = {Vision::Normal, Vision::Protanopia,
                                                  Vision::Deuteranopia, Vision::Tritanopia};
const char* VisionName(Vision vision);

struct Lab {
    double L = 0, a = 0, b = 0;
};

// `color` as seen with `vision`, in sRGB; alpha is kept.
platform::Color Simulate(platform::Color color, Vision vision);

// An sRGB colour in CIELAB; alpha is ignored.
Lab ToLab(platform::Color color);

// The CIEDE2000 difference (kL = kC = kH = 1) as Sharma, Wu and Dalal (2005) write it down.
double DeltaE2000(Lab first, Lab second);

// The CIEDE2000 difference of the two colours as seen with `vision`.
double Difference(platform::Color first, platform::Color second, Vision vision);

// WCAG relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(platform::Color color);

// A picture as seen with `vision`: every pixel through Simulate (to within one step of 255).
platform::Bitmap SimulatePicture(const platform::Bitmap& picture, Vision vision);

// A picture in grey: every pixel's relative luminance as an sRGB grey; alpha is kept.
platform::Bitmap GreyPicture(const platform::Bitmap& picture);

}  // namespace ColorVision
