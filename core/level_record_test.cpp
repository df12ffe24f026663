/*
 * Checks that level records and stored gameplay steps survive the trip between JSON, their stored
 * structs and the live board, and that a damaged record is refused with a message naming the bad
 * field. The record tests mostly start from one small board, serialized by the factory and written
 * as JSON; the refusal test damages that JSON and parses the text again. Where play matters, a
 * GameplayModel is initialized on the board before the first move. The expected tile ids and list
 * indexes follow from the board pictures, so editing a picture shifts them.
 */
#include "core/level_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/baked_level_config.h"
#include "core/forced_color_tile_model.h"
#include "core/gameplay_event_data_factory.h"
#include "core/gameplay_model.h"
#include "core/json_fields.h"
#include "core/level_factory.h"
#include "core/test_boards.h"
#include "core/warp_tile_model.h"

using VarnFramework::Utils::Math::Point2D;
using Json = nlohmann::ordered_json;

namespace {

// A sound record with every tile kind and a stored solution for tip 0.
SerializedLevelModel SoundRecord() {
    // The first string is the top row, and ids run up each column from the bottom left: on this
    // 5x3 board a cell's id is x * 3 + y. The '#' at (2, 1) uses up id 7 without making a tile, so
    // from there on a tile's list index is one less than its id: the teleport at (2, 2) has id 8
    // and index 7.
    auto level = BoardFromPicture({"a.T.>", "M*#TA", "<1b.B"});
    // Both steps go east from the source at (0, 2): first from tile 2 to tile 5, then from 5 onto
    // teleport 8, whose twin is tile 10.
    StoreSolution(*level, {{0, 'E'}, {0, 'E'}});
    SerializedLevelModel record = LevelFactory::SerializeLevelModel(*level);
    record.stars = 3;
    record.isTutorial = true;
    record.id = 12;
    return record;
}

// Dumped text is compared, not values, so member order and number form count too: hintSize must
// come out as 1.0, not 1. The order can be tested because ordered_json keeps members as they were
// inserted.
TEST(LevelRecord, JsonFormHasTheFieldsInOrder) {
    const Json json = WriteLevelRecord(SoundRecord());
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"stars", "isTutorial", "id", "size", "serializedTiles",
                                        "serializedTips", "serializedHints"}));
    EXPECT_EQ(json["size"].dump(), R"({"x":5,"y":3})");
    // A warp keeps its partner's tile id in parameter1, here 14 for the one at (4, 2), and its
    // direction in parameter2, where 3 is west.
    EXPECT_EQ(json["serializedTiles"][0].dump(),
              R"({"position":{"x":0,"y":0},"id":0,"tileType":7,"parameter1":14,"parameter2":3})");
    EXPECT_EQ(json["serializedTips"][0].dump(), R"({"id":0,"position":{"x":0,"y":2},"value":1})");
    EXPECT_EQ(json["serializedHints"][1].dump(),
              R"({"tipID":0,"sourceID":5,"direction":{"x":1,"y":0},"destinationID":8,)"
              R"("secondaryDestinationID":10,"hintSize":1.0})");
}

TEST(LevelRecord, BakedRecordsStartWithTheCommonFields) {
    BakedLevelConfig baked;
    baked.stars = 2;
    baked.seed = -17;
    baked.parametersID = 4;
    // The tutorial flag was not set above, yet it is written: members at their default are not
    // left out.
    EXPECT_EQ(ToJson(baked).dump(),
              R"({"stars":2,"isTutorial":false,"seed":-17,"parametersID":4})");
    BakedLevelConfig read;
    // The text has no parametersID, which is no error: the member keeps the 0 it was made with.
    FromJson(Json::parse(R"({"seed":99,"isTutorial":true})"), read);
    EXPECT_EQ(read.seed, 99);
    EXPECT_TRUE(read.isTutorial);
    EXPECT_EQ(read.parametersID, 0);
}

TEST(LevelRecord, RoundTripsThroughJsonAndTheLevel) {
    const SerializedLevelModel record = SoundRecord();
    const SerializedLevelModel read = ParseLevelRecord(WriteLevelRecord(record).dump());
    EXPECT_EQ(read, record);
    const auto level = LevelFactory::CreateLevelModel(read);
    SerializedLevelModel again = LevelFactory::SerializeLevelModel(*level);
    // These three are copied across by hand, so the last comparison is about what the level itself
    // carries: size, tiles, tips and hints.
    again.stars = read.stars;
    again.isTutorial = read.isTutorial;
    again.id = read.id;
    EXPECT_EQ(again, record);
}

TEST(LevelFactory, BuildsKindsAndFilesHintsPerTip) {
    SerializedLevelModel record;
    record.size = {3, 1};
    record.serializedTiles = {{{0, 0}, 1, TileType::Source, 4, 0},
                              {{1, 0}, 2, TileType::Warp, 1, 1},
                              {{2, 0}, 3, TileType::Source, 0, 0}};
    // Tip 5 is listed before tip 4 so that the check on the first tip can tell list order from id
    // order.
    record.serializedTips = {{5, {2, 0}, 6}, {4, {0, 0}, 4}};
    // Hints are grouped by tipID alone, in the order the ids are first met. Tip 2's two hints are
    // split by one of tip 1, so the result is 2 with destinations 2 and 3, then 1 with destination
    // 2. Neither id is among the tips above, and the factory still files them.
    record.serializedHints = {
        {2, 1, Point2D::E, 2, -1, 1}, {1, 3, Point2D::W, 2, -1, 2}, {2, 2, Point2D::E, 3, -1, 1}};
    const auto level = LevelFactory::CreateLevelModel(record);
    const TileModel* source = level->GetTile(1);
    EXPECT_EQ(source->tileType, TileType::Source);
    EXPECT_TRUE(source->CanFill(4));
    EXPECT_FALSE(source->CanFill(3));
    EXPECT_EQ(static_cast<const WarpTileModel*>(level->GetTile(2))->warpDirection, Point2D::E);
    // A source stored with colour 0 keeps it: the stored form comes back unchanged.
    EXPECT_EQ(level->GetTile(3)->parameter1(), 0);
    EXPECT_EQ(LevelFactory::SerializeLevelModel(*level).serializedTiles[2].parameter1, 0);
    EXPECT_EQ(level->tips.begin()->first, 5);  // the list order
    // An ASSERT, because the next line indexes the second entry.
    ASSERT_EQ(level->hints[2].size(), 2u);
    EXPECT_EQ(level->hints[2][1].destinationID, 3);
    EXPECT_EQ(level->hints[1][0].hintSize, 2);
    EXPECT_EQ(level->hints.begin()->first, 2);
    EXPECT_FALSE(level->GetTile(1)->IsFilled());  // nothing is filled before play
}

// The records go straight to the factory without passing through ParseLevelRecord, so the throws
// show the factory's own checks.
TEST(LevelFactory, BrokenInvariantsFailTheBuild) {
    SerializedLevelModel record;
    record.size = {2, 1};
    record.serializedTiles = {{{0, 0}, 1, TileType::Standard, 0, 0},
                              {{0, 0}, 2, TileType::Standard, 0, 0}};
    EXPECT_THROW(LevelFactory::CreateLevelModel(record), std::runtime_error);
    // With the second tile gone no cell is shared any more, so the next throw has to come from the
    // tips, which both use id 0.
    record.serializedTiles.pop_back();
    record.serializedTips = {{0, {0, 0}, 1}, {0, {0, 0}, 1}};
    EXPECT_THROW(LevelFactory::CreateLevelModel(record), std::runtime_error);
}

TEST(GameplayEventDataFactory, StoredStepsRoundTrip) {
    auto level = BoardFromPicture({"aT#T"});
    GameplayModel rules(*level);
    rules.Initialize();
    const GameplayEventData step = rules.HandlePlayerMove(0, Point2D::E);
    const SerializedGameplayEventData stored =
        GameplayEventDataFactory::SerializeGameplayEventData(step);
    // On a single row the id is the column, and '#' takes up id 2: the step leaves tile 0, enters
    // the teleport at 1 and has the twin at 3 as its secondary destination.
    EXPECT_EQ(stored, (SerializedGameplayEventData{0, 0, Point2D::E, 1, 3, 1}));
    const GameplayEventData live =
        GameplayEventDataFactory::CreateGameplayEventData(stored, *level);
    // The rebuilt step must point at the same tile objects as the played one, since both belong to
    // this level.
    EXPECT_EQ(live.tip, step.tip);
    EXPECT_EQ(live.source, step.source);
    EXPECT_EQ(live.destination, step.destination);
    EXPECT_EQ(live.secondaryDestination, step.secondaryDestination);
    // An id that matches no tile, be it 77 or the -1 that stands for none, reads back as a null
    // tile instead of failing.
    const GameplayEventData unknown =
        GameplayEventDataFactory::CreateGameplayEventData({0, 77, Point2D::E, -1, -1, 1}, *level);
    EXPECT_EQ(unknown.source, nullptr);
    EXPECT_EQ(unknown.destination, nullptr);
}

// A stored step keeps no warp flag: reading it back finds the warp from the tiles as the rules
// do, and an ordinary step off a warp tile (not in its direction) stays ordinary.
TEST(GameplayEventDataFactory, StoredWarpStepsReadBackAsWarps) {
    // The ids run from 0 to 4. The first move goes from the source at 1 to the warp at 0; the
    // second leaves 0 in that warp's own direction and comes out at 4; the third walks from 4 to
    // 3, off a warp tile but against its direction.
    auto level = BoardFromPicture({"<a.A>"});
    GameplayModel rules(*level);
    rules.Initialize();
    rules.HandlePlayerMove(0, Point2D::W);
    const GameplayEventData warp = rules.HandlePlayerMove(0, Point2D::W);
    ASSERT_TRUE(warp.IsWarp());
    const GameplayEventData ordinary = rules.HandlePlayerMove(0, Point2D::W);
    ASSERT_FALSE(ordinary.IsWarp());
    for (const GameplayEventData& step : {warp, ordinary}) {
        EXPECT_EQ(GameplayEventDataFactory::CreateGameplayEventData(
                      GameplayEventDataFactory::SerializeGameplayEventData(step), *level)
                      .IsWarp(),
                  step.IsWarp());
    }
}

// One way to damage the sound record. breakIt edits its JSON form in place, or replaces it with a
// string to be parsed as raw text. message is only the beginning of the expected error.
struct BrokenCase {
    const char* what;
    std::function<void(Json&)> breakIt;
    const char* message;
};

// Parsing stops at the first error it meets, so a new case should leave nothing else wrong that
// could be reported earlier.
TEST(LevelRecord, BrokenRecordsAreRefusedNamingTheField) {
    // Tiles of the sound record, by index (id): 0 (0) warp W at (0,0), 1 (1) multilayer, 2 (2)
    // source of colour 1 at (0,2), 3 (3) forced colour 1, 5 (5) standard at (1,2), 6 (6) source
    // of colour 2, 7 (8) teleport at (2,2) and 9 (10) its twin, 13 (14) warp E.
    const BrokenCase cases[] = {
        {"not JSON", [](Json& j) { j = "{"; }, "level record: not valid JSON"},
        {"wrong type", [](Json& j) { j["serializedTiles"][3]["parameter2"] = "x"; },
         "level record: serializedTiles[3].parameter2: expected an integer, got a string"},
        {"empty tile", [](Json& j) { j["serializedTiles"][5]["tileType"] = 0; },
         "level record: serializedTiles[5].tileType: tile type 0 (Empty) is no tile"},
        {"unknown tile", [](Json& j) { j["serializedTiles"][5]["tileType"] = 9; },
         "level record: serializedTiles[5].tileType: tile type 9 is unknown"},
        {"warp direction", [](Json& j) { j["serializedTiles"][0]["parameter2"] = 7; },
         "level record: serializedTiles[0].parameter2: warp direction 7 is outside 0-3"},
        {"missing twin", [](Json& j) { j["serializedTiles"][7]["parameter1"] = 99; },
         "level record: serializedTiles[7].parameter1: teleport twin 99 is no tile of the level"},
        {"twin not a teleport", [](Json& j) { j["serializedTiles"][7]["parameter1"] = 1; },
         "level record: serializedTiles[7].parameter1: teleport twin 1 is not a teleport tile"},
        {"one-way twin",
         [](Json& j) {
             // Makes the standard tile 5 a teleport that names tile 8. Tile 8 exists and is a
             // teleport, but its own twin is 10, so only the link back is missing.
             j["serializedTiles"][5] = {{"position", {{"x", 1}, {"y", 2}}},
                                        {"id", 5},
                                        {"tileType", 6},
                                        {"parameter1", 8},
                                        {"parameter2", 0}};
         },
         "level record: serializedTiles[5].parameter1: teleport twin 8 does not name tile 5 back"},
        {"self twin", [](Json& j) { j["serializedTiles"][7]["parameter1"] = 8; },
         "level record: serializedTiles[7].parameter1: teleport twin 8 is the tile itself"},
        {"missing warp partner", [](Json& j) { j["serializedTiles"][0]["parameter1"] = -1; },
         "level record: serializedTiles[0].parameter1: warp partner -1 is no tile of the level"},
        {"two tiles on a cell",
         [](Json& j) {
             // The warp with id 0 already stands there; the error names the tile that comes later
             // in the list.
             j["serializedTiles"][5]["position"] = {{"x", 0}, {"y", 0}};
         },
         "level record: serializedTiles[5].position: cell (0, 0) already holds a tile"},
        {"duplicate tile id", [](Json& j) { j["serializedTiles"][5]["id"] = 1; },
         "level record: serializedTiles[5].id: tile id 1 is used twice"},
        {"tile outside", [](Json& j) { j["serializedTiles"][5]["position"]["x"] = 5; },
         "level record: serializedTiles[5].position: cell (5, 2) is outside the 5x3 grid"},
        {"negative colour", [](Json& j) { j["serializedTiles"][3]["parameter1"] = -2; },
         "level record: serializedTiles[3].parameter1: colour -2 is negative"},
        {"duplicate tip id", [](Json& j) { j["serializedTips"][1]["id"] = 0; },
         "level record: serializedTips[1].id: tip id 0 is used twice"},
        {"tip off a source",
         [](Json& j) {
             // This cell is inside the grid and holds the standard tile 5, so the kind of tile is
             // the only thing wrong.
             j["serializedTips"][1]["position"] = {{"x", 1}, {"y", 2}};
         },
         "level record: serializedTips[1].position: tip 1 at (1, 2) does not stand on a source "
         "tile"},
        {"tip outside",
         [](Json& j) {
             j["serializedTips"][1]["position"] = {{"x", -1}, {"y", 2}};
         },
         "level record: serializedTips[1].position: tip 1 at (-1, 2) is outside the grid"},
        {"tip of another colour", [](Json& j) { j["serializedTips"][1]["value"] = 1; },
         "level record: serializedTips[1].value: tip 1 has colour 1 but its source has 2"},
        {"colourless tip", [](Json& j) { j["serializedTips"][1]["value"] = 0; },
         "level record: serializedTips[1].value: tip 1 has colour 0, not a positive colour"},
        {"two tips on a source",
         [](Json& j) {
             // This is the source tip 0 already stands on.
             j["serializedTips"][1]["position"] = {{"x", 0}, {"y", 2}};
             // Tip 1 had colour 2. Left so, it would also disagree with the colour 1 of its new
             // source, and the case would not be about sharing alone.
             j["serializedTips"][1]["value"] = 1;
         },
         "level record: serializedTips[1].position: tip 1 shares its source (0, 2) with another "
         "tip"},
        {"hint of no tip", [](Json& j) { j["serializedHints"][0]["tipID"] = 4; },
         "level record: serializedHints[0].tipID: tip 4 does not exist"},
        {"hint of no tile", [](Json& j) { j["serializedHints"][1]["secondaryDestinationID"] = 44; },
         "level record: serializedHints[1].secondaryDestinationID: tile 44 does not exist"},
        {"hint direction",
         [](Json& j) {
             j["serializedHints"][0]["direction"] = {{"x", 1}, {"y", 1}};
         },
         "level record: serializedHints[0].direction: direction (1, 1) is not N, E, S or W"},
        {"negative size", [](Json& j) { j["size"]["x"] = -3; },
         "level record: size: size (-3, 3) must be 1-64 on each side"},
        {"absurd size", [](Json& j) { j["size"]["y"] = 65; },
         "level record: size: size (5, 65) must be 1-64 on each side"},
        {"no size", [](Json& j) { j.erase("size"); },
         "level record: size: size (0, 0) must be 1-64 on each side"},
        {"number beyond a double", [](Json& j) { j = R"({"size":{"x":1e400,"y":3}})"; },
         "level record: not valid JSON: number 1e400 at line 1, column 18 is out of range"},
        {"hint size beyond a float", [](Json& j) { j["serializedHints"][0]["hintSize"] = 1e39; },
         "level record: serializedHints[0].hintSize: number 1e+39 is out of range"},
        {"nested too deep",
         [](Json& j) {
             // Far past the limit of 64: a reader that recursed once per bracket could run out of
             // stack here.
             j = R"({"size":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
         },
         "level record: not valid JSON: nested deeper than 64 levels"},
    };
    for (const BrokenCase& c : cases) {
        // Built anew for each case, so the damage of one does not carry over to the next.
        Json json = WriteLevelRecord(SoundRecord());
        c.breakIt(json);
        // A string document is passed on as it stands, since dump() would quote it into valid
        // JSON. The 1e400 case needs this too, as a Json number could not hold that value; its
        // column 18 is where the number's last digit stands.
        const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
        try {
            ParseLevelRecord(text);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const LevelRecordError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(c.message))
                << c.what << ": " << error.what();
        }
    }
}

// The generator stores sources without a colour of their own: such a record reads, plays and
// writes out again with colour 0.
TEST(LevelRecord, SourcesOfColourZeroRoundTripAndPlay) {
    Json json = WriteLevelRecord(SoundRecord());
    // Index 2 is the source of tip 0. The tip keeps its colour 1, so parsing must exempt a source
    // of colour 0 from the rule that a tip has its source's colour.
    json["serializedTiles"][2]["parameter1"] = 0;
    const auto level = LevelFactory::CreateLevelModel(ParseLevelRecord(json.dump()));
    EXPECT_EQ(WriteLevelRecord(LevelFactory::SerializeLevelModel(*level))["serializedTiles"],
              json["serializedTiles"]);
    GameplayModel rules(*level);
    rules.Initialize();
    EXPECT_EQ(level->GetTile(2)->value, 1);  // filled by its tip
    EXPECT_TRUE(rules.CanPlayerMove(0, Point2D::E));
}

}  // namespace
