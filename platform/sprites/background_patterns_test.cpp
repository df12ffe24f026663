#include "platform/sprites/background_patterns.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

// The share of the picture's pixels that are not transparent, and of those that are opaque.
struct Coverage {
    double covered = 0, solid = 0;
};

Coverage Measure(const Bitmap& picture) {
    int covered = 0, solid = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel p = picture.At(x, y);
            covered += p.a > 0;
            solid += p.a == 255;
        }
    }
    const double all = static_cast<double>(picture.Width()) * picture.Height();
    return {covered / all, solid / all};
}

// A pattern is a white mask, quiet enough to sit behind a board: it marks the picture, and
// leaves most of it clear (hills fill the bottom, so they may take more).
TEST(DrawBackgroundPattern, EachPatternIsAWhiteMaskThatLeavesMostOfThePictureClear) {
    for (int i = 1; i < BACKGROUND_PATTERN_COUNT; ++i) {
        const auto pattern = static_cast<BackgroundPattern>(i);
        SCOPED_TRACE(std::string(BackgroundPatternName(pattern)));
        const Bitmap picture = DrawBackgroundPattern(pattern, {135, 240});
        ASSERT_EQ(picture.Width(), 135);
        ASSERT_EQ(picture.Height(), 240);
        const Coverage coverage = Measure(picture);
        EXPECT_GT(coverage.covered, 0.01);
        EXPECT_LT(coverage.covered, pattern == BackgroundPattern::Hills ? 0.45 : 0.3);
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Pixel p = picture.At(x, y);
                if (p.a > 0) {
                    ASSERT_EQ((Pixel{255, 255, 255, p.a}), p) << x << "," << y;
                }
            }
        }
    }
    EXPECT_EQ(Measure(DrawBackgroundPattern(BackgroundPattern::None, {32, 32})).covered, 0);
}

TEST(BackgroundPatternNamed, ReadsEveryNameBackAndNothingElse) {
    for (int i = 0; i < BACKGROUND_PATTERN_COUNT; ++i) {
        const auto pattern = static_cast<BackgroundPattern>(i);
        EXPECT_EQ(BackgroundPatternNamed(BackgroundPatternName(pattern)), pattern);
    }
    for (const char* name : {"", "Dots", "plaid"})
        EXPECT_EQ(BackgroundPatternNamed(name), std::nullopt) << name;
    EXPECT_EQ(BackgroundPatternNames().rfind("\"none\", \"dots\", ", 0), 0u);
}

TEST(DrawBackgroundPattern, RefusesTinyPictures) {
    EXPECT_THROW(DrawBackgroundPattern(BackgroundPattern::Dots, {15, 100}), std::invalid_argument);
    EXPECT_THROW(DrawBackgroundPattern(BackgroundPattern::Dots, {100, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace platform
