#include "platform/text/right_to_left.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ShapeRightToLeft, JoinsLettersAndReordersForDisplay) {
    struct Case {
        const char* name;
        std::string logical, visual;
    } cases[] = {
        // "salaam": seen initial, lam-alef ligature in its final form, meem alone; read from the
        // right, so stored the other way round.
        {"word", "\u0633\u0644\u0627\u0645", "\uFEE1\uFEFC\uFEB3"},
        // Digits inside keep their own order: "level 12".
        {"digits", "\u0645\u0631\u062D\u0644\u0629 12", "12 \uFE94\uFEE0\uFEA3\uFEAE\uFEE3"},
        // Brackets are mirrored so they still open towards their content.
        {"mirrored", "(\u0628)", "(\uFE8F)"},
        // A vowel mark stays just before its letter in display order: the line is drawn left to
        // right and the font sets the mark over the glyph drawn after it ("ya, damma, hah").
        {"marked", "\u064A\u064F\u062D", "\uFEA2\u064F\uFEF3"},
        {"empty", "", ""},
        // Two lines come out last one first, each reordered.
        {"lines", "\u0628\u0627\n\u0645", "\uFEE1\n\uFE8E\uFE91"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapeRightToLeft(c.logical), c.visual) << c.name;
    }
}

TEST(ReadsRightToLeft, FollowsTheFirstStrongCharacter) {
    EXPECT_TRUE(ReadsRightToLeft(ShapeRightToLeft("\u0633\u0644\u0627\u0645")));
    EXPECT_TRUE(ReadsRightToLeft("12 \u0645 abc"));
    EXPECT_FALSE(ReadsRightToLeft("Level 12"));
    EXPECT_FALSE(ReadsRightToLeft("12"));
}

}  // namespace
}  // namespace platform
