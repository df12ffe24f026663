// The colour symbols on a board: on every tip, source, destination and forced-colour tile, shown
// and hidden at once by the switch, one symbol per colour, in an ink that stands out.
#include "board/color_symbol_mark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "board/board_test_driver.h"
#include "board/color_vision.h"
#include "board/varn_api.h"
#include "core/tile_type.h"

namespace {

const std::filesystem::path CONTENT(VARN_SOURCE_CONTENT_DIR);
// "6-25": ten colours on a large board, with forced-colour tiles.
const VarnApi::Level TEN_COLOURS{5, 24};

class ColorSymbols : public ::testing::Test {
  protected:
    void SetUp() override {
        VarnApi::SetSafeArea({40, 160, 1000, 1500});
        VarnApi::currentSkin = "default";  // the classic skin
        content.clock = [] { return int64_t{777}; };
    }
    void TearDown() override {
        VarnApi::SetColorSymbols(false);
        VarnApi::SetSafeArea({});
        VarnApi::currentSkin.clear();
    }

    static const ColorSymbolMark* MarkOn(const platform::GameObject& object) {
        return object.GetComponentInChildren<ColorSymbolMark>();
    }

    // Marked views by kind, each with the colour value it stands for.
    struct Marked {
        std::map<int, const ColorSymbolMark*> tips;  // tip value -> mark
        std::vector<const ColorSymbolMark*> tiles;
        int sources = 0, destinations = 0, forced = 0;
    };
    Marked FindMarks(const BoardTestDriver& board) {
        Marked marked;
        for (const auto& [id, tip] : board.levelModel().tips) {
            const TipView* view = board.levelView().tips.at(id);
            marked.tips[tip->value] = MarkOn(view->spriteRenderer->gameObject());
        }
        for (const auto& [id, view] : board.levelView().tiles) {
            const TileType type = board.levelModel().GetTile(id)->tileType;
            if (type != TileType::Source && type != TileType::Destination &&
                type != TileType::ForcedColor)
                continue;
            marked.sources += type == TileType::Source;
            marked.destinations += type == TileType::Destination;
            marked.forced += type == TileType::ForcedColor;
            marked.tiles.push_back(MarkOn(view->allGraphicsTransform->gameObject()));
        }
        return marked;
    }

    BoardContent content = LoadBoardContent(CONTENT);
};

TEST_F(ColorSymbols, FollowTheSwitchAtOnceWithoutReloadingTheLevel) {
    BoardTestDriver board(content);
    board.LoadLevel(TEN_COLOURS);
    ASSERT_TRUE(board.WaitForBoard());
    const LevelView* view = &board.levelView();
    const Marked marked = FindMarks(board);
    ASSERT_EQ(marked.tips.size(), 10u);
    EXPECT_EQ(marked.sources, 10);
    EXPECT_EQ(marked.destinations, 10);
    EXPECT_GT(marked.forced, 0);

    std::vector<const ColorSymbolMark*> all = marked.tiles;
    for (const auto& [value, mark] : marked.tips)
        all.push_back(mark);
    const auto drawn = [&](const ColorSymbolMark* mark) {
        return mark && board.DrawnRect(*mark->symbol).w > 0;
    };
    for (const ColorSymbolMark* mark : all)
        EXPECT_FALSE(drawn(mark)) << "a symbol is drawn while the switch is off";

    VarnApi::SetColorSymbols(true);
    board.StepFrames(1);
    ASSERT_EQ(&board.levelView(), view) << "the level was rebuilt";
    for (const ColorSymbolMark* mark : all)
        EXPECT_TRUE(drawn(mark));

    VarnApi::SetColorSymbols(false);
    board.StepFrames(1);
    for (const ColorSymbolMark* mark : all)
        EXPECT_FALSE(drawn(mark));
}

TEST_F(ColorSymbols, EachColourHasItsOwnSymbolAndEveryMarkOfItUsesIt) {
    VarnApi::SetColorSymbols(true);
    BoardTestDriver board(content);
    board.LoadLevel(TEN_COLOURS);
    ASSERT_TRUE(board.WaitForBoard());
    const Marked marked = FindMarks(board);
    std::set<platform::TextureId> textures;
    for (const auto& [value, mark] : marked.tips)
        textures.insert(mark->symbol->sprite.texture);
    EXPECT_EQ(textures.size(), marked.tips.size());
    // Every source, destination and forced tile shows the symbol of its tip's colour.
    for (const auto& [id, tileView] : board.levelView().tiles) {
        const TileModel& tile = *board.levelModel().GetTile(id);
        int value = 0;
        if (tile.tileType == TileType::Source)
            value = tile.value;
        else if (tile.tileType == TileType::Destination || tile.tileType == TileType::ForcedColor)
            value = tile.parameter1();
        if (value == 0)
            continue;
        const ColorSymbolMark* mark = MarkOn(tileView->allGraphicsTransform->gameObject());
        ASSERT_NE(mark, nullptr) << "tile " << id;
        EXPECT_EQ(mark->symbol->sprite.texture, marked.tips.at(value)->symbol->sprite.texture)
            << "tile " << id;
    }
}

TEST_F(ColorSymbols, TheTipsSymbolBurstsAwayWithTheTip) {
    VarnApi::SetColorSymbols(true);
    BoardTestDriver board(content);
    board.LoadLevel(VarnApi::Level{0, 2});
    ASSERT_TRUE(board.WaitForBoard());
    board.PlaySolution();
    ASSERT_TRUE(board.gameplayModel().gameplayWon());
    board.StepFrames(120);
    for (const auto& [id, tip] : board.levelView().tips)
        EXPECT_EQ(MarkOn(tip->spriteRenderer->gameObject())->symbol->color.a, 0) << "tip " << id;
}

// The picture at half its width and height, each pixel the mean of four.
platform::Bitmap HalfSize(const platform::Bitmap& picture) {
    platform::Bitmap half(picture.Width() / 2, picture.Height() / 2);
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            const platform::Pixel p[] = {picture.At(2 * x, 2 * y), picture.At(2 * x + 1, 2 * y),
                                         picture.At(2 * x, 2 * y + 1),
                                         picture.At(2 * x + 1, 2 * y + 1)};
            const auto mean = [&p](auto channel) {
                return static_cast<std::uint8_t>(
                    (p[0].*channel + p[1].*channel + p[2].*channel + p[3].*channel + 2) / 4);
            };
            half.Set(x, y,
                     {mean(&platform::Pixel::r), mean(&platform::Pixel::g),
                      mean(&platform::Pixel::b), mean(&platform::Pixel::a)});
        }
    }
    return half;
}

// The ten-colour level with symbols on, part played, as players with each dichromacy see it and in
// grey, at half the phone's resolution (kept by CI in the build's board/screenshots folder): one
// must be able to play it from the symbols alone.
TEST_F(ColorSymbols, Screenshots) {
    const std::filesystem::path folder =
        std::filesystem::path(VARN_TEST_OUTPUT_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    VarnApi::SetColorSymbols(true);
    BoardTestDriver board(content);
    board.LoadLevel(TEN_COLOURS);
    ASSERT_TRUE(board.WaitForBoard());
    int played = 0;
    for (const auto& [id, tip] : board.levelModel().tips) {
        if (played++ % 3 == 0)
            board.PlayTip(id, 2);
    }
    const platform::Bitmap frame = HalfSize(board.DrawFrame());
    frame.SavePng((folder / "color_symbols.png").string());
    for (ColorVision::Vision vision :
         {ColorVision::Vision::Protanopia, ColorVision::Vision::Deuteranopia,
          ColorVision::Vision::Tritanopia}) {
        ColorVision::SimulatePicture(frame, vision)
            .SavePng((folder /
                      ("color_symbols_" + std::string(ColorVision::VisionName(vision)) + ".png"))
                         .string());
    }
    ColorVision::GreyPicture(frame).SavePng((folder / "color_symbols_grey.png").string());
}

// Which colour symbol the grey picture shows in `rect` on path colour `path`: the pixels nearer
// the ink's grey than the colour's are the symbol's, compared with each symbol drawn at that size.
int ReadSymbol(const platform::Bitmap& grey, platform::RectF rect, platform::Color path) {
    const auto greyOf = [](platform::Color color) {
        platform::Bitmap one(1, 1);
        const auto byte = [](float c) { return static_cast<std::uint8_t>(c * 255 + 0.5f); };
        one.Set(0, 0, {byte(color.r), byte(color.g), byte(color.b), 255});
        return static_cast<int>(ColorVision::GreyPicture(one).At(0, 0).r);
    };
    const int ink = greyOf(ColorSymbolMark::InkFor(path)), under = greyOf(path);
    const int size = static_cast<int>(std::lround(rect.h));
    const int left = static_cast<int>(std::lround(rect.x)),
              top = static_cast<int>(std::lround(rect.y));
    int best = -1, bestDiffering = size * size + 1;
    for (int symbol = 0; symbol < platform::COLOR_SYMBOL_COUNT; ++symbol) {
        const platform::Bitmap shape = platform::DrawColorSymbol(symbol, size);
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int g = grey.At(left + x, top + y).r;
                differing += (std::abs(g - ink) < std::abs(g - under)) != (shape.At(x, y).a > 127);
            }
        }
        if (differing < bestDiffering) {
            best = symbol;
            bestDiffering = differing;
        }
    }
    return best;
}

// A ten-colour level must be playable from the symbols alone: on a grey picture of the board,
// every tip, destination and forced-colour tile reads as its own colour's symbol.
TEST_F(ColorSymbols, ATenColourBoardReadsFromItsSymbolsInGrey) {
    VarnApi::SetColorSymbols(true);
    BoardTestDriver board(content);
    board.LoadLevel(TEN_COLOURS);
    ASSERT_TRUE(board.WaitForBoard());
    board.StepFrames(10);
    const platform::Bitmap grey = ColorVision::GreyPicture(board.DrawFrame());
    const ColorConfig& colors = *board.levelView().colorConfig;
    const auto expectReads = [&](const ColorSymbolMark* mark, int value, const char* what, int id) {
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(ReadSymbol(grey, board.DrawnRect(*mark->symbol), colors.ColorOf(value)),
                  value - 1)
            << what << " " << id;
    };
    for (const auto& [id, tip] : board.levelModel().tips)
        expectReads(MarkOn(board.levelView().tips.at(id)->spriteRenderer->gameObject()), tip->value,
                    "tip", id);
    for (const auto& [id, view] : board.levelView().tiles) {
        const TileModel& tile = *board.levelModel().GetTile(id);
        if (tile.tileType == TileType::Destination || tile.tileType == TileType::ForcedColor)
            expectReads(MarkOn(view->allGraphicsTransform->gameObject()), tile.parameter1(), "tile",
                        id);
    }
}

TEST(ColorSymbolInk, DarkOnLightColoursAndLightOnDarkOnes) {
    struct Case {
        platform::Color path;
        bool dark;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, true},
        {{1, 0.9f, 0.2f, 1}, true},         // white, yellow
        {{0.2f, 1, 0.24f, 1}, true},        // bright green
        {{0.31f, 0.04f, 0.76f, 1}, false},  // deep violet
        {{0.04f, 0.24f, 0.6f, 1}, false},   // navy
        {{0.7f, 0.2f, 0.2f, 1}, false},     // brick red
    };
    for (const Case& c : cases) {
        const platform::Color ink = ColorSymbolMark::InkFor(c.path);
        EXPECT_EQ(ink.r < 0.5f, c.dark) << c.path.r << "," << c.path.g << "," << c.path.b;
    }
}

// WCAG asks 3:1 of graphical objects. The ink is blended over the path colour as the renderer
// blends, and both are seen through each dichromacy, for every colour of every shipped skin.
TEST(ColorSymbolInk, StandsOutFromEveryPathColourUnderEveryVision) {
    const auto contrast = [](platform::Color a, platform::Color b) {
        const double la = ColorVision::RelativeLuminance(a), lb = ColorVision::RelativeLuminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    for (const ColorConfig& config : ReadColorConfigContainer(CONTENT / "skins").colorConfigs) {
        SCOPED_TRACE(config.name);
        for (size_t i = 0; i < config.tileDedicatedColors.size(); ++i) {
            const platform::Color path = config.tileDedicatedColors[i];
            const platform::Color ink = ColorSymbolMark::InkFor(path);
            const platform::Color drawn = platform::Lerp(path, ink.WithAlpha(1), ink.a);
            for (ColorVision::Vision vision : ColorVision::VISIONS) {
                EXPECT_GE(contrast(ColorVision::Simulate(drawn, vision),
                                   ColorVision::Simulate(path, vision)),
                          3)
                    << "colour " << i + 1 << " under " << ColorVision::VisionName(vision);
            }
        }
    }
}

}  // namespace
