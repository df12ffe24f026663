/*
 * Builds one known winning play, sends it through JSON or a share code, and compares what comes
 * back or replays it on fresh rules. Winning supplies the record and FinalBoard turns it into tile
 * values, so the read-back is checked both as data and by the board it leads to. The refusal tests
 * damage good input or write bad input by hand, then match part of the PlayRecordError message.
 * The last test covers the letters that stand for a step's direction.
 */
#include "core/play_record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/level_factory.h"
#include "core/test_boards.h"

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;
using VarnFramework::Utils::Math::Point2D;

namespace {

// Tip 0 (colour 1) from the top-left corner east to its destination, tip 1 along the bottom.
const std::vector<std::string> BOARD = {"a..A", "b..B"};

PlayOperation Step(std::int64_t frame, int tip, char compass) {
    return {.frame = frame,
            .kind = PlayOperation::Kind::Step,
            .id = tip,
            .direction = DirectionOf(compass)};
}

// Tip 0 goes east twice, takes one step back and goes east twice more: 2 - 1 + 2 = 3 steps, from
// column 0 to its destination in column 3. Tip 1 then walks its three steps directly. Tests below
// name these operations by index and depend on their frames, so reordering or retiming them
// changes what those tests check.
PlayRecord Winning() {
    auto level = BoardFromPicture(BOARD);
    PlayRecord record{.version = "0.1.0",
                      .level = {.grid = LevelFactory::SerializeLevelModel(*level)},
                      .operations = {Step(10, 0, 'E'),
                                     Step(12, 0, 'E'),
                                     {.frame = 15, .kind = PlayOperation::Kind::Undo, .id = 0},
                                     {.frame = 20, .kind = PlayOperation::Kind::Hint, .id = 1},
                                     Step(30, 0, 'E'),
                                     Step(31, 0, 'E'),
                                     Step(40, 1, 'E'),
                                     Step(41, 1, 'E'),
                                     Step(42, 1, 'E')}};
    return record;
}

// The values of every tile after the record is played on the level it names.
std::vector<int> FinalBoard(const PlayRecord& record, ReplayOutcome* outcome = nullptr) {
    // The record must carry a whole grid: for a catalogue or seeded level this optional is empty,
    // and dereferencing it is undefined.
    auto level = LevelFactory::CreateLevelModel(*record.level.grid);
    // The rules play on level itself, so level has to outlive them, and the tiles read from it
    // below show the board after the replay.
    GameplayModel rules(*level);
    rules.Initialize();
    const ReplayOutcome result = ReplayOnRules(rules, record.operations);
    if (outcome)
        *outcome = result;
    std::vector<int> values;
    // Goes column by column with the bottom row first, so tile (x, y) lands at x * height + y: on
    // the two-row test board, (3, 1) is entry 7.
    for (int x = 0; x < level->size().x; ++x)
        for (int y = 0; y < level->size().y; ++y)
            values.push_back(level->GetTile(x, y)->value);
    return values;
}

TEST(PlayRecord, AWinWrittenAndReadBackReplaysToTheSameBoard) {
    const PlayRecord record = Winning();
    // Passing through dumped text, not the JSON object itself, makes the text parser part of the
    // round trip.
    const PlayRecord read = ParsePlayRecord(WritePlayRecord(record).dump());
    EXPECT_EQ(read.operations, record.operations);
    EXPECT_EQ(read.version, "0.1.0");
    ReplayOutcome outcome;
    // Columns x = 0..3, rows y = 0 (bottom, colour 2) and y = 1 (top, colour 1).
    EXPECT_EQ(FinalBoard(read, &outcome), (std::vector<int>{2, 1, 2, 1, 2, 1, 2, 1}));
    EXPECT_TRUE(outcome.won);
    // The undo and the hint switch count as applied too, so this is 9 although only seven
    // operations are steps.
    EXPECT_EQ(outcome.applied, record.operations.size());
    EXPECT_EQ(outcome.divergedAt, std::nullopt);
}

TEST(PlayRecord, ACodeRoundTripsAndRefusesAlterationsAndCuts) {
    const PlayRecord record = Winning();
    const std::string code = EncodePlayRecordCode(record);
    EXPECT_TRUE(code.starts_with("VR1."));
    EXPECT_EQ(
        code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_."),
        std::string::npos)
        << "URL-safe";
    EXPECT_EQ(DecodePlayRecordCode(code).operations, record.operations);

    std::string altered = code;
    // Index 10 is past the four-character prefix, inside the payload, so the prefix still matches
    // and the change must be caught later. Swapping in B when the character is already A ensures
    // that the text really differs.
    altered[10] = altered[10] == 'A' ? 'B' : 'A';
    // Half a code has lost its checksum, and three characters less leaves the checksum too short.
    // A wrong prefix or an empty text is refused as no code at all. The last entry has an
    // eight-digit checksum but a payload with *, which base64url does not contain.
    const std::pair<std::string, std::string> bad[] = {
        {altered, "altered or cut short"},
        {code.substr(0, code.size() / 2), "cut short"},
        {code.substr(0, code.size() - 3), "cut short"},
        {"VR2." + code.substr(4), "not a play record code"},
        {"", "not a play record code"},
        {"VR1.a*b.00000000", "altered"},
    };
    for (const auto& [text, message] : bad) {
        try {
            DecodePlayRecordCode(text);
            ADD_FAILURE() << text << " was taken";
        } catch (const PlayRecordError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message)) << text;
        }
    }
}

TEST(LevelCode, EachKindOfLevelRoundTripsAndBadCodesAreRefused) {
    EXPECT_EQ(EncodeLevelCode({.catalogue = std::pair(2, 17)}), "VL1.c.2.17");
    // The pair holds the seed first, but the code writes the parameter set first: (-1234, 3)
    // becomes 3.-1234. The minus sign must survive, since seeds may be negative.
    EXPECT_EQ(EncodeLevelCode({.seeded = std::pair(-1234, 3)}), "VL1.s.3.-1234");
    EXPECT_EQ(DecodeLevelCode("VL1.c.2.17").catalogue, std::pair(2, 17));
    EXPECT_EQ(DecodeLevelCode("VL1.s.3.-1234").seeded, (std::pair<std::int32_t, int>(-1234, 3)));
    const SerializedLevelModel grid = *Winning().level.grid;
    const std::string code = EncodeLevelCode({.grid = grid});
    EXPECT_TRUE(code.starts_with("VL1.g."));
    EXPECT_EQ(DecodeLevelCode(code).grid, grid);
    EXPECT_EQ(DecodeShareCode(code).operations.size(), 0u);

    std::string altered = code;
    // The prefix VL1.g. takes six characters, so index 8 falls in the payload.
    altered[8] = altered[8] == 'A' ? 'B' : 'A';
    // Cutting nine characters removes the eight checksum digits and the dot before them. A pack
    // may not be negative, and 99999999999 does not fit the 32-bit seed. VR0 matches neither code
    // family and gets the play record message.
    const std::pair<std::string, std::string> bad[] = {
        {altered, "altered"},
        {code.substr(0, code.size() - 9), "cut short"},
        {"VL1.c.2", "cut short or of no known kind"},
        {"VL1.c.-2.1", "where a number in range belongs"},
        {"VL1.s.0.99999999999", "where a number in range belongs"},
        {"VL1.x.1.2", "of no known kind"},
        {"VR0", "not a play record code"},
    };
    for (const auto& [text, message] : bad) {
        try {
            DecodeShareCode(text);
            ADD_FAILURE() << text << " was taken";
        } catch (const PlayRecordError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message)) << text;
        }
    }
}

TEST(PlayRecord, BrokenRecordsAreRefusedNamingTheField) {
    const Json good = WritePlayRecord(Winning());
    // Replaces the value at one JSON pointer in a fresh copy, so good stays intact and a case
    // carries a single replaced value.
    const auto with = [&](const char* pointer, Json value) {
        Json copy = good;
        copy[Json::json_pointer(pointer)] = std::move(value);
        return copy;
    };
    Json twoLevels = good;
    twoLevels["level"]["seed"] = 5;
    Json noOperations = good;
    noOperations.erase("operations");
    // The "jump" entry also has frame 5, earlier than the 10 before it, yet the unknown kind is
    // expected in the message, so the kind has to be checked before the frame order. The undo at
    // frame 3 is the order case: it follows frame 12.
    const std::pair<Json, std::string> cases[] = {
        {with("/format", 2), "format 2 is from a newer version of the game"},
        {with("/format", "1"), "format: expected number"},
        {with("/level", Json::object()), "level: expected exactly one of pack, seed and grid"},
        {twoLevels, "level: expected exactly one of pack, seed and grid"},
        {with("/level", {{"pack", 0}}), "level.level: missing"},
        {with("/level", {{"pack", -1}, {"level", 0}}), "level.pack: -1 is out of range"},
        {with("/level", {{"seed", 1}, {"parametersID", 1.5}}), "level.parametersID"},
        {with("/level/grid/size/x", 0), "level.grid: level record: size"},
        {noOperations, "operations: missing"},
        {with("/operations/1", Json::array({5, "jump", 0})), "operations[1][1]: unknown operation"},
        {with("/operations/1", Json::array({12, "step", 0})),
         "operations[1]: a step needs a direction"},
        {with("/operations/1", Json::array({12, "step", 0, "up"})), "operations[1][3]"},
        {with("/operations/2", Json::array({15, "undo", 0, "N"})), "only a step has a direction"},
        {with("/operations/3", Json::array({20, "hint", 2})),
         "operations[3][2]: 2 is out of range"},
        {with("/operations/2", Json::array({3, "undo", 0})), "operations[2]: frame 3 comes before"},
        {with("/operations/0", "E"), "operations[0]: expected [frame, kind, id(, direction)]"},
    };
    for (const auto& [json, message] : cases) {
        try {
            ReadPlayRecord(json);
            ADD_FAILURE() << message << ": taken";
        } catch (const PlayRecordError& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
            EXPECT_THAT(e.what(), HasSubstr("play record: "));
        }
    }
    // Text that ends in the middle of a key must surface as PlayRecordError, not as the JSON
    // library's own exception.
    EXPECT_THROW(ParsePlayRecord("{\"format\": 1, \"vers"), PlayRecordError);
}

TEST(PlayRecord, TheReplayStopsWhereTheRulesRefuse) {
    PlayRecord record = Winning();
    // Frame 11 fits between 10 and 12, so only the move is wrong: tip 0 is on the top row, y = 1,
    // and north leads to y = 2. One operation has been applied by then, and the refused one has
    // index 1.
    record.operations.insert(record.operations.begin() + 1, Step(11, 0, 'N'));  // off the board
    ReplayOutcome outcome;
    FinalBoard(record, &outcome);
    EXPECT_EQ(outcome.divergedAt, 1u);
    EXPECT_EQ(outcome.applied, 1u);
    EXPECT_FALSE(outcome.won);

    PlayRecord stranger = Winning();
    stranger.operations = {Step(1, 7, 'E')};  // no tip 7 on this level
    FinalBoard(stranger, &outcome);
    EXPECT_EQ(outcome.divergedAt, 0u);
}

}  // namespace

TEST(PlayRecord, CompassLettersNameTheFourStepsOnly) {
    const std::pair<const char*, Point2D> steps[] = {
        {"N", {0, 1}}, {"E", {1, 0}}, {"S", {0, -1}}, {"W", {-1, 0}}};
    for (const auto& [letter, direction] : steps) {
        EXPECT_EQ(CompassLetter(direction), letter);
        EXPECT_EQ(CompassFromLetter(letter), direction) << letter;
    }
    // The whole text has to match, so lower case, a second letter, an empty text and a trailing
    // space give nothing.
    for (const char* text : {"n", "NE", "", "N "})
        EXPECT_EQ(CompassFromLetter(text), std::nullopt) << "'" << text << "'";
    // A diagonal is no step: its name must not read back as one.
    EXPECT_EQ(CompassFromLetter(CompassLetter({1, 1})), std::nullopt);
}
