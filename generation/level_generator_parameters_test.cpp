/*
 * Tests the loader from single values up to whole folders. Each parsing test starts from ValidSet,
 * changes what it needs and checks either the parsed fields or the error text, since naming the
 * file and the field is part of the loader's contract. The folder tests write real files through
 * the ParameterSetFolder fixture, and the last test loads the shipped sets.
 */
#include "generation/level_generator_parameters.h"
#include "core/test_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using testing::HasSubstr;

// Parsed afresh on each call, so a test may change its copy freely. The set is valid as it stands,
// which means that a refusal comes from the change a test made.
nlohmann::json ValidSet() {
    return nlohmann::json::parse(R"({
        "id": 3, "minXSize": 4, "maxXSize": 5, "maxYSize": 7, "maxPathLength": 3,
        "finishProbability": 0.1, "minColors": 2, "maxColors": 4,
        "standardPriority": 10, "standardProbabilityDrop": 0.05,
        "forcedColorPriority": 1, "forcedColorProbabilityDrop": 0.5, "maxForcedColor": 2,
        "multilayerPriority": 0, "multilayerProbabilityDrop": 0, "maxMultilayer": 0,
        "teleportPriority": 0.5, "warpPriority": 1, "warpProbabilityDrop": 1, "maxWarp": 1,
        "starCount": 2, "maxEmptyTiles": 3, "maxSeedPerLevel": 100})");
}

TEST(LevelGeneratorParameters, ReadsEveryField) {
    // Parsing throws on a missing field, so getting past this line shows that ValidSet names them
    // all. The checks below sample whole numbers and floats.
    const LevelGeneratorParameters p = ParseLevelGeneratorParameters(ValidSet(), "set.json");
    EXPECT_EQ(p.id, 3);
    EXPECT_EQ(p.maxYSize, 7);
    EXPECT_FLOAT_EQ(p.finishProbability, 0.1f);
    EXPECT_FLOAT_EQ(p.teleportPriority, 0.5f);
    EXPECT_EQ(p.maxWarp, 1);
    EXPECT_EQ(p.maxSeedPerLevel, 100);
}

TEST(LevelGeneratorParameters, RefusesBrokenSetsNamingFileAndField) {
    struct Case {
        const char* field;
        nlohmann::json value;  // null removes the field
        const char* message;
    };
    // The range cases lean on ValidSet: maxXSize 3 fails against its minXSize of 4, and maxYSize 4
    // fails against its maxXSize of 5. An id of 256 is the first value past a uint8_t. Messages
    // are matched as substrings, so some leave out the tail.
    const Case cases[] = {
        {"maxColors", nullptr, "set.json: maxColors: missing"},
        {"minXSize", "4", "set.json: minXSize: expected a whole number, got \"4\""},
        {"maxWarp", 1.5, "set.json: maxWarp: expected a whole number, got 1.5"},
        {"finishProbability", true, "set.json: finishProbability: expected a number"},
        {"id", 256, "set.json: id: out of range: 256"},
        {"maxXSize", 3, "set.json: maxXSize: 3 is below minXSize 4"},
        {"maxColors", 1, "set.json: maxColors: 1 is below minColors 2"},
        {"maxYSize", 4, "set.json: maxYSize: 4 is below maxXSize 5"},
        {"maxSeedPerLevel", 0, "set.json: maxSeedPerLevel: must be at least 1"},
        {"finishProbability", 1.5, "set.json: finishProbability: must lie between 0 and 1"},
        {"maxYSize", 65, "set.json: maxYSize: must be at most 64"},
        // A whole number above INT64_MAX is held unsigned and must not wrap to -1.
        {"maxColors", 18446744073709551615u, "set.json: maxColors: out of range"},
        // Beyond a float, the priority would be read as infinity.
        {"warpPriority", 7.99e38, "set.json: warpPriority: out of range: 7.99e+38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        nlohmann::json json = ValidSet();
        if (c.value.is_null())
            json.erase(c.field);
        else
            json[c.field] = c.value;
        try {
            ParseLevelGeneratorParameters(json, "set.json");
            // Records a failure and carries on, so one accepted set does not hide the cases after
            // it.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST(LevelGeneratorParameters, WarpsNeedBoardsAtLeastTwoWide) {
    nlohmann::json json = ValidSet();
    json["minXSize"] = 1;
    EXPECT_THROW(
        {
            try {
                ParseLevelGeneratorParameters(json, "set.json");
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(),
                             "set.json: minXSize: must be at least 2 when warps are enabled");
                // Thrown on so that EXPECT_THROW sees it; swallowed here, the test would report
                // that nothing was thrown.
                throw;
            }
        },
        std::runtime_error);
    // With warps switched off the same one-cell width is accepted.
    json["warpPriority"] = 0;
    EXPECT_EQ(ParseLevelGeneratorParameters(json, "set.json").minXSize, 1);
}

TEST(LevelGeneratorParameters, PrioritiesMustAddUpWithinAFloat) {
    nlohmann::json json = ValidSet();
    // Each value fits a float, whose maximum is about 3.4e38, but their sum of 4e38 does not.
    json["standardPriority"] = 2e38;
    json["forcedColorPriority"] = 2e38;
    try {
        ParseLevelGeneratorParameters(json, "set.json");
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("set.json: standardPriority: the five priorities add "
                                            "up to more than a float can hold"));
    }
    // A priority of 0 or less is switched off and takes nothing from the sum.
    json["forcedColorPriority"] = -2e38;
    // Added as it stands, -2e38 would bring the sum back to about 2e38 and the set would pass.
    // Counted as 0, it leaves 4e38, which is refused.
    json["multilayerPriority"] = 2e38;
    EXPECT_THROW(ParseLevelGeneratorParameters(json, "set.json"), std::runtime_error);
}

class ParameterSetFolder : public testing::Test {
  protected:
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a test loads the file.
        std::ofstream(folder / name) << text;
    }
    // Must be declared before folder, which is initialized from it.
    const TestFolder temp;
    const std::filesystem::path folder = temp.Path();
};

TEST_F(ParameterSetFolder, LoadsSetsOrderedByIdAndRefusesDuplicateIds) {
    nlohmann::json a = ValidSet();
    // The ids run against the file names, so loading in name order alone would give 7, 2 and fail
    // the checks below.
    a["id"] = 7;
    nlohmann::json b = ValidSet();
    b["id"] = 2;
    Write("a.json", a.dump());
    Write("b.json", b.dump());
    Write("notes.txt", "not a set");
    const auto sets = LoadLevelGeneratorParameterSets(folder);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].id, 2);
    EXPECT_EQ(sets[1].id, 7);

    // Files are read in name order, so c.json is the one refused and a.json is named as the
    // earlier owner of id 7.
    Write("c.json", a.dump());
    try {
        LoadLevelGeneratorParameterSets(folder);
        ADD_FAILURE() << "accepted a duplicate id";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("c.json: id: 7 is already used by"));
        EXPECT_THAT(error.what(), HasSubstr("a.json"));
    }
}

TEST_F(ParameterSetFolder, BrokenJsonNamesTheFile) {
    // Cut off after the colon: the parser's own error has to come out as a runtime_error that
    // names the file.
    Write("broken.json", "{\"id\": ");
    EXPECT_THROW(
        {
            try {
                LoadLevelGeneratorParameters(folder / "broken.json");
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), HasSubstr("broken.json: not valid JSON"));
                throw;
            }
        },
        std::runtime_error);
}

TEST(LevelGeneratorParameters, ShippedSetsAllLoad) {
    // One bad file makes this throw, which fails the test.
    const auto sets = LoadLevelGeneratorParameterSets(DefaultParameterSetFolder());
    EXPECT_GE(sets.size(), 8u);
}

}  // namespace
