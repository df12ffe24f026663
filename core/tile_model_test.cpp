/*
 * Exercises tiles through the factory and directly: which colours they accept, how they survive a
 * round trip through a record, and what filling and emptying leave behind. The multilayer tests
 * follow two colours and their tip ids through fills and unfills in different orders. LogCapture
 * collects the logged errors, since misuse of a tile is reported in the log and not by an
 * exception.
 */
#include "core/tile_model.h"

#include <gtest/gtest.h>

#include "core/forced_color_tile_model.h"
#include "core/log_capture.h"
#include "core/multilayer_tile_model.h"
#include "core/tile_factory.h"
#include "core/warp_tile_model.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// A source of colour 3 accepts 3 and refuses 2, and once filled refuses even 3. A star takes any
// colour while empty.
TEST(TileModel, KindsAcceptWhatTheyShould) {
    auto source = TileFactory::CreateTileModel(TileType::Source, 1, {0, 0}, 3, 0);
    EXPECT_EQ(source->tileType, TileType::Source);
    EXPECT_NE(dynamic_cast<ForcedColorTileModel*>(source.get()), nullptr);
    EXPECT_TRUE(source->CanFill(3));
    EXPECT_FALSE(source->CanFill(2));
    source->Fill(3, 0);
    EXPECT_FALSE(source->CanFill(3));

    auto star = TileFactory::CreateTileModel(TileType::Star, 2, {0, 1}, 0, 0);
    EXPECT_TRUE(star->CanFill(1));
    EXPECT_TRUE(star->CanFill(7));
    star->Fill(7, 4);
    EXPECT_TRUE(star->IsFilled());
    EXPECT_EQ(star->LastTipID(), 4);
    EXPECT_FALSE(star->CanFill(1));
}

TEST(TileModel, FactoryBuildsEveryKindAndNothingElse) {
    const std::pair<TileType, bool> kinds[] = {
        {TileType::Empty, false},
        {TileType::Standard, true},
        {TileType::Source, true},
        {TileType::Destination, true},
        {TileType::Multilayer, true},
        {TileType::ForcedColor, true},
        {TileType::Teleport, true},
        {TileType::Warp, true},
        {TileType::Star, true},
        {static_cast<TileType>(9), false},
        {static_cast<TileType>(-1), false},
    };
    // Parameters 1 and 1 suit every kind, since 1 is also a valid warp direction. The kind's
    // number is streamed so that a failure tells which entry broke.
    for (auto [kind, built] : kinds) {
        auto tile = TileFactory::CreateTileModel(kind, 5, {1, 2}, 1, 1);
        EXPECT_EQ(tile != nullptr, built) << static_cast<int>(kind);
        if (tile) {
            EXPECT_EQ(tile->tileType, kind);
        }
    }
}

TEST(TileModel, SerializingGivesTheParametersBack) {
    // Unused parameters are 0 here because the getters of those kinds return 0; any other number
    // would be lost and the records would differ.
    const SerializedTileModel records[] = {
        {{1, 2}, 5, TileType::Warp, 9, 1},        {{0, 0}, 1, TileType::Teleport, 2, 0},
        {{3, 3}, 7, TileType::ForcedColor, 4, 0}, {{2, 0}, 8, TileType::Destination, 6, 0},
        {{4, 1}, 3, TileType::Multilayer, 0, 0},  {{0, 4}, 2, TileType::Star, 0, 0},
    };
    for (const auto& record : records)
        EXPECT_EQ(TileFactory::SerializeTileModel(*TileFactory::CreateTileModel(record)), record);

    auto warp = TileFactory::CreateTileModel(TileType::Warp, 5, {1, 2}, 9, 1);
    EXPECT_EQ(static_cast<WarpTileModel&>(*warp).warpDirection, Point2D::E);
}

// Direction 7 is outside 0 to 3, so the warp is built with the zero direction. That has no number
// to store, and the error appears only on serializing.
TEST(TileModel, WarpWithABrokenDirectionCannotBeSerialized) {
    auto warp = TileFactory::CreateTileModel(TileType::Warp, 5, {1, 2}, 9, 7);
    EXPECT_EQ(static_cast<WarpTileModel&>(*warp).warpDirection, Point2D::zero);
    EXPECT_THROW(TileFactory::SerializeTileModel(*warp), std::runtime_error);
}

TEST(TileModel, UnFillWithTheWrongTipKeepsTheTipAndLogs) {
    LogCapture log;
    TileModel tile(TileType::Standard, 1, {0, 0});
    tile.Fill(2, 7);
    // Tip 8 did not fill the tile: the colour is still cleared, but tip 7 stays recorded and one
    // error is logged.
    tile.UnFill(2, 8, false);
    EXPECT_EQ(tile.value, 0);
    EXPECT_EQ(tile.LastTipID(), 7);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], (LogLine{LogLevel::Error, "Wrong tip id!"}));

    tile.Fill(2, 7);
    // With force the same mismatch clears the tip id too, and the log stays at the one earlier
    // line.
    tile.UnFill(2, 8, true);
    EXPECT_EQ(tile.LastTipID(), -1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(TileModel, DeepCloneIsAnEmptyTileOfTheSameLayout) {
    auto tile = TileFactory::CreateTileModel(TileType::Destination, 4, {2, 3}, 5, 0);
    tile->Fill(5, 1);
    auto copy = tile->DeepClone();
    EXPECT_NE(copy.get(), tile.get());
    // Records hold no fill state, so the filled original and the empty copy compare equal.
    EXPECT_EQ(TileFactory::SerializeTileModel(*copy), TileFactory::SerializeTileModel(*tile));
    EXPECT_FALSE(copy->IsFilled());
    EXPECT_EQ(copy->LastTipID(), -1);
}

// Colour 2 goes to the first layer and 5 to the second; the tile counts as filled only when both
// are taken.
TEST(MultilayerTileModel, LayersKeepColoursAndTipIdsStack) {
    LogCapture log;
    MultilayerTileModel tile(1, {0, 0});
    tile.Fill(2, 7);
    EXPECT_FALSE(tile.IsFilled());
    EXPECT_FALSE(tile.lastChangedLayer2);
    tile.Fill(5, 9);
    EXPECT_TRUE(tile.IsFilled());
    EXPECT_FALSE(tile.CanFill(1));
    EXPECT_EQ(tile.LastTipID(), 9);
    EXPECT_TRUE(tile.lastChangedLayer2);

    // Layers can be emptied in either order: removing colour 2 takes tip 7 out from beneath tip 9,
    // which stays the last tip.
    tile.UnFill(2, 7, false);
    EXPECT_EQ(tile.value, 0);
    EXPECT_EQ(tile.value2, 5);
    EXPECT_EQ(tile.LastTipID(), 9);
    EXPECT_FALSE(tile.lastChangedLayer2);

    // The new colour goes into the freed first layer, and tip 11 becomes the last tip: the order
    // of filling decides, not the layer.
    tile.Fill(4, 11);
    EXPECT_EQ(tile.value, 4);
    EXPECT_EQ(tile.LastTipID(), 11);
    EXPECT_TRUE(log.Lines().empty());
}

// With colour 6 in both layers the colour alone cannot tell them apart. The second layer is
// emptied first, which undoes the later fill and leaves tip 1 as the last one.
TEST(MultilayerTileModel, SameColourInBothLayersEmptiesLayerTwoFirst) {
    MultilayerTileModel tile(1, {0, 0});
    tile.Fill(6, 1);
    tile.Fill(6, 2);
    tile.UnFill(6, 2, false);
    EXPECT_EQ(tile.value, 6);
    EXPECT_EQ(tile.value2, 0);
    EXPECT_TRUE(tile.lastChangedLayer2);
    EXPECT_EQ(tile.LastTipID(), 1);
}

// Each of the three wrong calls logs one message: a third fill, a colour in neither layer, and
// colour 3 with tip 5, which never filled the tile.
TEST(MultilayerTileModel, MisuseIsLoggedAndForcedUnFillClearsAll) {
    LogCapture log;
    MultilayerTileModel tile(1, {0, 0});
    tile.Fill(2, 1);
    tile.Fill(3, 2);
    tile.Fill(4, 3);
    tile.UnFill(8, 1, false);
    tile.UnFill(3, 5, false);
    std::vector<std::string> messages;
    for (const auto& [level, text] : log.Lines()) {
        EXPECT_EQ(level, LogLevel::Error);
        messages.push_back(text);
    }
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Already filled!", "Cant unfill not filled value!",
                                        "Cannot unfill not filled tipID!"}));

    // Set by hand so that the final check starts from a known flag. Colour 0 and tip 0 match
    // nothing in the tile, which shows that force ignores both.
    tile.lastChangedLayer2 = true;
    tile.UnFill(0, 0, true);
    EXPECT_EQ(tile.value, 0);
    EXPECT_EQ(tile.value2, 0);
    EXPECT_EQ(tile.LastTipID(), -1);
    EXPECT_TRUE(tile.lastChangedLayer2);  // a forced unfill leaves the flag alone
}

}  // namespace
