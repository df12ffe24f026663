/*
 * Colours are decoded from sRGB to linear RGB, multiplied by the 3x3 matrix of the chosen vision,
 * clamped and encoded back. Single colours do this in floating point, and a difference is measured
 * by converting both simulated results to CIELAB first. Whole pictures take the same route through
 * two lookup tables, built on first use and then only read, so their bytes can differ slightly
 * from the exact result. Grey pictures reuse the picture loop with a luminance matrix.
 */
#include "board/color_vision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ColorVision {
namespace {

constexpr double PI = 3.14159265358979323846;

using Row = std::array<double, 3>;
using Matrix = std::array<Row, 3>;

// Each row gives one output channel from linear red, green and blue. Rows add up to 1 within
// rounding, which keeps greys grey: 0.114503 + 0.786281 + 0.099216 = 1. The enumerator's value is
// the index, so the matrices must stay in the order of Vision.
const Matrix& VisionMatrix(Vision vision) {
    static const std::array<Matrix, 4> MATRICES = {{
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{{0.152286, 1.052583, -0.204868},
          {0.114503, 0.786281, 0.099216},
          {-0.003882, -0.048116, 1.051998}}},
        {{{0.367322, 0.860646, -0.227968},
          {0.280085, 0.672501, 0.047413},
          {-0.011820, 0.042940, 0.968881}}},
        {{{1.255528, -0.076749, -0.178779},
          {-0.078411, 0.930809, 0.147602},
          {0.004733, 0.691367, 0.303900}}},
    }};
    return MATRICES[static_cast<int>(vision)];
}

double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double ToSrgb(double c) {
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

Row Linear(platform::Color color) {
    return {ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
}

// Pictures go through tables: 8-bit sRGB to linear, and linear in 1/4096 steps back to 8-bit sRGB.
constexpr int LINEAR_STEPS = 4096;

const std::array<double, 256>& LinearOfByte() {
    static const std::array<double, 256> TABLE = [] {
        std::array<double, 256> table;
        for (int i = 0; i < 256; ++i)
            table[i] = ToLinear(i / 255.0);
        return table;
    }();
    return TABLE;
}

// Entry i holds the byte for the linear value i / 4096, and 1.0 needs an entry of its own, hence
// the + 1. Near black one step moves the result by 12.92 * 255 / 4096 = 0.80 of a byte level; with
// half the steps some dark levels would be skipped.
const std::array<std::uint8_t, LINEAR_STEPS + 1>& ByteOfLinear() {
    static const std::array<std::uint8_t, LINEAR_STEPS + 1> TABLE = [] {
        std::array<std::uint8_t, LINEAR_STEPS + 1> table;
        for (int i = 0; i <= LINEAR_STEPS; ++i)
            table[i] = static_cast<std::uint8_t>(ToSrgb(i / double(LINEAR_STEPS)) * 255 + 0.5);
        return table;
    }();
    return TABLE;
}

// Every pixel of `picture` through the linear-RGB matrix `m`.
platform::Bitmap MapPicture(const platform::Bitmap& picture, const Matrix& m) {
    const auto& linear = LinearOfByte();
    const auto& byte = ByteOfLinear();
    // Matrix results can leave 0 to 1, so clamping must come before the lookup to keep the index
    // within the table. A linear 0.2126 gives 871.3, so entry 871, which holds 127.
    const auto encode = [&byte](double c) {
        return byte[static_cast<int>(std::clamp(c, 0.0, 1.0) * LINEAR_STEPS + 0.5)];
    };
    platform::Bitmap out(picture.Width(), picture.Height());
    const std::uint8_t* from = picture.Data();
    std::uint8_t* to = out.Data();
    // The loop covers whole rows by pitch and uses one offset for both buffers, so `out` must have
    // the same pitch as `picture`, with four bytes per pixel and alpha last.
    const std::size_t bytes = static_cast<std::size_t>(picture.Pitch()) * picture.Height();
    for (std::size_t i = 0; i < bytes; i += 4) {
        const double r = linear[from[i]], g = linear[from[i + 1]], b = linear[from[i + 2]];
        for (int c = 0; c < 3; ++c)
            to[i + c] = encode(m[c][0] * r + m[c][1] * g + m[c][2] * b);
        to[i + 3] = from[i + 3];
    }
    return out;
}

double Degrees(double radians) {
    return radians * 180 / PI;
}

double Radians(double degrees) {
    return degrees * PI / 180;
}

// The hue angle in degrees, 0 to 360; 0 for a neutral colour.
double Hue(double a, double b) {
    if (a == 0 && b == 0)
        return 0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

}  // namespace

const char* VisionName(Vision vision) {
    switch (vision) {
        case Vision::Normal:
            return "normal vision";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    return "unknown vision";
}

platform::Color Simulate(platform::Color color, Vision vision) {
    const Matrix& m = VisionMatrix(vision);
    const Row in = Linear(color);
    float out[3];
    for (int i = 0; i < 3; ++i) {
        const double linear = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
        out[i] = static_cast<float>(ToSrgb(std::clamp(linear, 0.0, 1.0)));
    }
    return {out[0], out[1], out[2], color.a};
}

Lab ToLab(platform::Color color) {
    const Row rgb = Linear(color);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // The cube root and the straight line meet at t = 216 / 24389, where both give 6/29. For black
    // f(0) is 16/116, which brings L to 0.
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE2000(Lab first, Lab second) {
    // Chroma with the a* axis stretched for nearly neutral colours.
    const double meanC = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
    // For two greys c7 is 0 and the added 25^7 keeps the quotient defined; g is then 0.5, its
    // largest value.
    const double c7 = std::pow(meanC, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double c1 = std::hypot(a1, first.b), c2 = std::hypot(a2, second.b);
    const double h1 = Hue(a1, first.b), h2 = Hue(a2, second.b);

    const double dL = second.L - first.L;
    const double dC = c2 - c1;
    // Hue difference by the short way round: from 350 to 10 degrees is -340, corrected to 20. A
    // neutral colour has no hue to compare, so dh stays 0.
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));

    const double meanL = (first.L + second.L) / 2;
    const double meanCp = (c1 + c2) / 2;
    // The mean must lie on the same short arc: 355 and 3 are 352 apart and add up to 358, so the
    // result is 359, not 179. If one colour is neutral its hue is 0, and the plain sum is already
    // the other's hue.
    double meanH = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanH /= 2;
        else
            meanH = meanH < 360 ? (meanH + 360) / 2 : (meanH - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) +
                     0.24 * std::cos(Radians(2 * meanH)) + 0.32 * std::cos(Radians(3 * meanH + 6)) -
                     0.20 * std::cos(Radians(4 * meanH - 63));
    // Peaks at 30 for a mean hue of 275 degrees, in the blues, where rT becomes -0.866 * rC; far
    // from there rT fades to almost 0.
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double cp7 = std::pow(meanCp, 7);
    const double rC = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double lShift = std::pow(meanL - 50, 2);
    const double sL = 1 + 0.015 * lShift / std::sqrt(20 + lShift);
    const double sC = 1 + 0.045 * meanCp;
    const double sH = 1 + 0.015 * meanCp * t;
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;

    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double Difference(platform::Color first, platform::Color second, Vision vision) {
    return DeltaE2000(ToLab(Simulate(first, vision)), ToLab(Simulate(second, vision)));
}

double RelativeLuminance(platform::Color color) {
    const Row rgb = Linear(color);
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

platform::Bitmap SimulatePicture(const platform::Bitmap& picture, Vision vision) {
    return MapPicture(picture, VisionMatrix(vision));
}

platform::Bitmap GreyPicture(const platform::Bitmap& picture) {
    constexpr Row LUMINANCE = {0.2126, 0.7152, 0.0722};
    // Equal rows give red, green and blue the same value, and weights adding up to 1 keep white
    // white.
    return MapPicture(picture, {LUMINANCE, LUMINANCE, LUMINANCE});
}

}  // namespace ColorVision
