#include "platform/sprites/color_symbols.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace platform {
namespace {

using ::testing::HasSubstr;

// The share of pixels solid in one picture and clear in the other.
double Disagreement(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x)
            differing += (a.At(x, y).a > 127) != (b.At(x, y).a > 127);
    }
    return static_cast<double>(differing) / (a.Width() * a.Height());
}

// Symbols are drawn about a fifth of a tile wide: at 20 pixels every two of them must still
// differ in a good part of their outline, not in a detail that the filtering blurs away.
TEST(ColorSymbols, EveryTwoDifferInOutlineAtASmallSize) {
    constexpr int SMALL = 20;
    std::vector<Bitmap> symbols;
    for (int i = 0; i < COLOR_SYMBOL_COUNT; ++i)
        symbols.push_back(DrawColorSymbol(i, SMALL));
    for (int i = 0; i < COLOR_SYMBOL_COUNT; ++i) {
        for (int j = i + 1; j < COLOR_SYMBOL_COUNT; ++j)
            EXPECT_GE(Disagreement(symbols[i], symbols[j]), 0.08)
                << ColorSymbolName(i) << " and " << ColorSymbolName(j);
    }
}

TEST(ColorSymbols, WhiteMasksWithAClearRimAndSolidInside) {
    constexpr int H = 64;
    std::set<std::string_view> names;
    for (int i = 0; i < COLOR_SYMBOL_COUNT; ++i) {
        SCOPED_TRACE(std::string(ColorSymbolName(i)));
        names.insert(ColorSymbolName(i));
        const Bitmap image = DrawColorSymbol(i, H);
        ASSERT_EQ(image.Width(), H);
        ASSERT_EQ(image.Height(), H);
        int solid = 0, rim = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < H; ++x) {
                const Pixel p = image.At(x, y);
                ASSERT_EQ(p.r + p.g + p.b, 3 * 255);
                solid += p.a == 255;
                rim += (x == 0 || y == 0 || x == H - 1 || y == H - 1) && p.a > 0;
            }
        }
        EXPECT_EQ(rim, 0);
        EXPECT_GT(solid, H * H / 8) << "too thin to read";
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(COLOR_SYMBOL_COUNT));
    EXPECT_EQ(ColorSymbolName(COLOR_SYMBOL_COUNT), "unknown");
}

TEST(ColorSymbols, RefusesUnknownSymbolsAndTinyPictures) {
    EXPECT_THAT([] { DrawColorSymbol(COLOR_SYMBOL_COUNT, 32); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("does not exist")));
    EXPECT_THAT([] { DrawColorSymbol(-1, 32); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("-1")));
    EXPECT_THAT([] { DrawColorSymbol(0, 7); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("'circle'")));
}

}  // namespace
}  // namespace platform
