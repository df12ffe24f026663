/*
 * Checks line breaking, measuring, alignment and drawing against real fonts, taking the expected
 * pixel values from SDL_ttf at run time instead of fixed numbers. Most tests pass a text through
 * LayoutText, and those about drawing hand the result to RasterizeText and scan the alpha of the
 * picture for ink. The DejaVu fonts must be present in the default folder, or the fixture's own
 * construction throws.
 */
#include "platform/text/text_layout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/text/font_library.h"
#include "platform/text/right_to_left.h"

namespace platform {
namespace {

class TextLayoutTest : public testing::Test {
  protected:
    int Width(const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    }

    // Must stay declared before font, whose initializer calls it: members are initialized in
    // declaration order.
    FontLibrary fonts;
    TTF_Font* font = fonts.Get(FontStyle::Regular, 24);
};

TEST_F(TextLayoutTest, BreaksLines) {
    // Tests the limit to the pixel: a line exactly as wide as maxWidth still fits, and one pixel
    // less pushes "two" onto the next line.
    const int twoWords = Width("one two");
    struct Case {
        const char* text;
        int maxWidth;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", twoWords, {"one two", "three"}},
        {"one two three", twoWords - 1, {"one", "two", "three"}},
        {"unbreakable", 5, {"unbreakable"}},  // a long word stays whole
        {"one\n\ntwo", 0, {"one", "", "two"}},
        {"one\n", 0, {"one"}},  // a closing line break adds no empty line
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        const TextLayout layout = LayoutText(font, c.text, c.maxWidth);
        EXPECT_EQ(layout.lines, c.lines) << c.text << " in " << c.maxWidth;
    }
}

TEST_F(TextLayoutTest, WrapsShapedRightToLeftTextFromItsRightEnd) {
    // Three Arabic words, read right to left: the first two must stay on the first line.
    const std::string w1 = "\u0633\u0644\u0627\u0645", w2 = "\u0645\u0631\u062D\u0628\u0627",
                      w3 = "\u0628\u0643";
    // Shaping puts the three words in display order w3 w2 w1, so wrapping from the left would put
    // w3 on the first line. The limit is the width of the first two words shaped together, which
    // leaves w3 alone on the second.
    const std::string firstTwo = ShapeRightToLeft(w1 + " " + w2);
    const TextLayout layout =
        LayoutText(font, ShapeRightToLeft(w1 + " " + w2 + " " + w3), Width(firstTwo));
    EXPECT_EQ(layout.lines, (std::vector<std::string>{firstTwo, ShapeRightToLeft(w3)}));
}

TEST_F(TextLayoutTest, MeasuresLinesAndSpacing) {
    const TextLayout one = LayoutText(font, "Varn\nis fun", 0);
    const TextLayout spaced = LayoutText(font, "Varn\nis fun", 0, 2);
    EXPECT_EQ(one.widths, (std::vector<int>{Width("Varn"), Width("is fun")}));
    EXPECT_EQ(one.width, Width("is fun"));
    // The second line starts one skip down and adds its own height. Doubling the spacing doubles
    // the skip but not that last height.
    EXPECT_EQ(one.height, TTF_FontLineSkip(font) + TTF_FontHeight(font));
    EXPECT_EQ(spaced.height, 2 * TTF_FontLineSkip(font) + TTF_FontHeight(font));
}

// Columns holding ink in the rows of line `index`.
std::pair<int, int> InkSpan(const Bitmap& image, const TextLayout& layout, int index) {
    // These starting values make a line without ink come back as {width, -1}.
    int first = image.Width(), last = -1;
    // The last line's band may reach past the bottom of the picture, hence the second bound.
    for (int y = index * layout.lineSkip; y < (index + 1) * layout.lineSkip && y < image.Height();
         ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Faint antialiased edge pixels are left out, so the span follows the solid part of
            // the glyphs.
            if (image.At(x, y).a > 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

TEST_F(TextLayoutTest, AlignsShortLinesWithinTheWidest) {
    const TextLayout layout = LayoutText(font, "i\nwide line", 0);
    // The free space beside "i" within the wider second line. Centring moves the line by half of
    // it, rounded down as RasterizeText does, and right alignment by all of it.
    const int slack = layout.width - layout.widths[0];
    struct Case {
        TextAlign align;
        int shift;
    } cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, slack / 2}, {TextAlign::Right, slack}};
    const auto left = InkSpan(RasterizeText(font, layout, TextAlign::Left), layout, 0);
    ASSERT_LT(left.second, layout.widths[0]);
    for (const Case& c : cases) {
        const Bitmap image = RasterizeText(font, layout, c.align);
        EXPECT_EQ(image.Width(), layout.width);
        EXPECT_EQ(InkSpan(image, layout, 0).first, left.first + c.shift);
        // Samples halfway down the second line, one column in from its first ink. The colour must
        // be full white even where a glyph covers a pixel only partly, as coverage belongs in the
        // alpha alone.
        const Pixel ink = image.At(InkSpan(image, layout, 1).first + 1, layout.lineSkip * 1.5);
        EXPECT_EQ(ink.r + ink.g + ink.b, 3 * 255);  // glyphs are white, to be tinted
    }
    EXPECT_TRUE(RasterizeText(font, LayoutText(font, "", 0), TextAlign::Left).Empty());
}

// The lowest row holding any ink, or -1.
int LowestInkRow(const Bitmap& image) {
    // Goes upwards from the bottom, so the first hit is the lowest row. Unlike in InkSpan even the
    // faintest alpha counts, since a cut-off soft edge would matter here.
    for (int y = image.Height() - 1; y >= 0; --y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y).a > 0)
                return y;
    return -1;
}

// Arabic marks and letters reach below the font's descent: the picture of the text still holds
// the last line whole, down to the lowest ink of that line as the font library draws it alone,
// and lines stand far enough apart not to run into each other.
TEST_F(TextLayoutTest, KeepsTheLastLineWholeBelowTheFontsDescent) {
    const std::string privacy = ShapeRightToLeft(
        "\u0627\u0642\u0631\u0623 \u0646\u0635 \u0627\u0644\u062E\u0635\u0648\u0635\u064A\u0629");
    const std::string contacts =
        ShapeRightToLeft("\u0623\u064A \u0634\u064A\u0621 \u0645\u0646 \u062C\u0647\u0627\u062A");
    // A Latin line, an Arabic line alone, and an Arabic line below a Latin one, where the last
    // line's top is no longer 0.
    struct Case {
        std::string text, lastLine;
    } cases[] = {{"gjpqy", "gjpqy"}, {privacy, privacy}, {"Varn\n" + contacts, contacts}};
    for (TTF_Font* sized :
         {font, fonts.Get(FontStyle::Regular, 46), fonts.Get(FontStyle::Bold, 56)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.lastLine + " at " + std::to_string(TTF_FontHeight(sized)));
            const TextLayout layout = LayoutText(sized, c.text, 0);
            const Bitmap image = RasterizeText(sized, layout, TextAlign::Left);
            std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> alone(
                TTF_RenderUTF8_Blended(sized, c.lastLine.c_str(), {255, 255, 255, 255}),
                SDL_FreeSurface);
            ASSERT_TRUE(alone);
            // The scan below takes the top byte of each 32-bit pixel as alpha, which holds only
            // for this format.
            ASSERT_EQ(alone->format->format, SDL_PIXELFORMAT_ARGB8888);
            int lowest = -1;
            // The pitch is in bytes, so a quarter of it is the step between rows in pixels, which
            // can be more than the width. Rows are visited downwards, so the last hit is the
            // lowest.
            for (int y = 0; y < alone->h; ++y)
                for (int x = 0; x < alone->w; ++x)
                    if (static_cast<const Uint32*>(alone->pixels)[y * alone->pitch / 4 + x] >> 24)
                        lowest = y;
            ASSERT_GE(lowest, 0);
            // The same position RasterizeText gives the last line: 0 for one line, one lineSkip
            // for two.
            const int lastTop = static_cast<int>(layout.lines.size() - 1) * layout.lineSkip;
            EXPECT_EQ(LowestInkRow(image), lastTop + lowest);
            EXPECT_GE(image.Height(), lastTop + alone->h);
            EXPECT_GE(layout.lineSkip, alone->h) << "lines drawn into each other";
        }
    }
}

// The constructor accepts a missing folder, because a file is opened only in Get. FAIL is reached
// only if nothing was thrown, and just the start of the message is compared, as the rest is
// SDL_ttf's own wording.
TEST(FontLibrary, NamesTheFileItCannotOpen) {
    FontLibrary fonts("/no/such/fonts");
    try {
        fonts.Get(FontStyle::Bold, 12);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(
            "Cannot open the font '/no/such/fonts/DejaVuSans-Bold.ttf'"))
            << e.what();
    }
}

}  // namespace
}  // namespace platform
