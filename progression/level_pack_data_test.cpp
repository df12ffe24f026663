/*
 * Checks how the catalogue is read, written and reported when broken, and how a file is replaced.
 * The tests work on small files in a temporary folder and go through the public functions. The
 * catalogue text comes from one template whose first pack takes the entries under test, while its
 * star pack stays fixed. One test goes through LevelPacksConfig and sets an environment variable
 * and a static member; both outlive a test, so it clears them itself.
 */
#include "progression/level_pack_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/level_record.h"
#include "core/test_folder.h"
#include "progression/level_packs_config.h"

namespace {

using testing::HasSubstr;

// One star and a tutorial, values the first test counts on. Two hints lead along one column, from
// tile 0 to 1 and from 1 to 2.
const char* GRID = R"({"stars": 1, "isTutorial": true, "id": 0, "size": {"x": 1, "y": 3},
  "serializedTiles": [
    {"position": {"x": 0, "y": 0}, "id": 0, "tileType": 2, "parameter1": 1, "parameter2": 0},
    {"position": {"x": 0, "y": 1}, "id": 1, "tileType": 8, "parameter1": 0, "parameter2": 0},
    {"position": {"x": 0, "y": 2}, "id": 2, "tileType": 3, "parameter1": 1, "parameter2": 0}],
  "serializedTips": [{"id": 0, "position": {"x": 0, "y": 0}, "value": 1}],
  "serializedHints": [
    {"tipID": 0, "sourceID": 0, "direction": {"x": 0, "y": 1}, "destinationID": 1,
     "secondaryDestinationID": -1, "hintSize": 1},
    {"tipID": 0, "sourceID": 1, "direction": {"x": 0, "y": 1}, "destinationID": 2,
     "secondaryDestinationID": -1, "hintSize": 1}]})";

class CatalogueFiles : public testing::Test {
  protected:
    // Lies beside the catalogues written later, which is where a file entry is looked up.
    void SetUp() override { Write("grid.json", GRID); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of the statement, so the text is written out
        // before a reader opens the path.
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    // firstLevels goes between the brackets as raw text, so it may hold several entries or broken
    // ones. The star pack has no colour, which also covers the default.
    std::string Catalogue(const std::string& firstLevels) {
        return R"({"levelPacks": [{"title": "Pack.First.Title", "color": {"r": 0.5, "g": 1, "b": 1, "a": 1},
                   "levels": [)" +
               firstLevels + R"(]}],
                 "starPack": {"title": "Pack.Star.Title", "starsToUnlock": [0, 4],
                   "levels": [{"stars": 3, "isTutorial": false, "seed": 77, "parametersID": 8}]}})";
    }
    const TestFolder temp;
    const std::filesystem::path folder = temp.Path();
};

TEST_F(CatalogueFiles, ReadsEveryKindOfEntryAndWritesItBackUnchanged) {
    const std::string levels =
        std::string(R"({"file": "grid.json"}, null, )") + GRID +
        R"(, {"stars": 2, "isTutorial": false, "seed": -5, "parametersID": 1})";
    const LevelPackCatalogue config =
        ReadLevelPackCatalogue(Write("catalogue.json", Catalogue(levels)));
    ASSERT_EQ(config.NumPacks(), 1);
    const LevelPackData& pack = config.levelPacks[0];
    EXPECT_EQ(pack.title, "Pack.First.Title");
    EXPECT_FLOAT_EQ(pack.color.r, 0.5f);
    ASSERT_EQ(pack.NumLevels(), 4);
    EXPECT_EQ(pack.GetLevel(0)->file, "grid.json");
    EXPECT_TRUE(pack.GetLevel(0)->IsTutorial());
    EXPECT_TRUE(pack.GetLevel(1)->IsEmpty());
    // The same grid came once from its file and once inline, so both routes must give equal
    // records.
    EXPECT_EQ(std::get<SerializedLevelModel>(pack.GetLevel(2)->record),
              std::get<SerializedLevelModel>(pack.GetLevel(0)->record));
    EXPECT_EQ(std::get<BakedLevelConfig>(pack.GetLevel(3)->record).seed, -5);
    // File grid 1, inline grid 1, seeded record 2; the null entry adds nothing.
    EXPECT_EQ(pack.TotalStars(), 1 + 1 + 2);
    // The star pack's level offers 3 stars, yet they are not in this sum.
    EXPECT_EQ(config.TotalStars(), 4);
    EXPECT_EQ(config.GetPack(StarPackData::ID)->NumLevels(), 1);
    EXPECT_EQ(config.starPack.GetNumStarsToUnlock(1), 4);
    EXPECT_EQ(config.starPack.GetNumStarsToUnlock(2), 2147483647);
    EXPECT_EQ(config.GetLevel(1, 0), nullptr);
    EXPECT_EQ(config.GetLevel(0, 4), nullptr);

    const std::string text = WriteLevelPackCatalogue(config);
    EXPECT_THAT(text, HasSubstr("\n        {\"file\":\"grid.json\"},\n        null,\n"));
    const LevelPackCatalogue again = ReadLevelPackCatalogue(Write("again.json", text));
    // A second round trip must give the same text, which catches anything the writer puts out but
    // the reader drops.
    EXPECT_EQ(WriteLevelPackCatalogue(again), text);
}

// The game's asset takes the catalogue the start-up read for its own check rather than reading the
// file again, once and only for that very file; any other load reads the file.
TEST_F(CatalogueFiles, TheAssetTakesACatalogueAlreadyReadOnlyForThatFileAndOnlyOnce) {
    std::filesystem::create_directories(folder / "levels");
    const std::filesystem::path file = folder / "levels" / "catalogue.json";
    std::ofstream(file) << Catalogue(
        R"({"stars": 2, "isTutorial": false, "seed": 3, "parametersID": 1})");
    setenv("VARN_CONTENT_DIR", folder.c_str(), 1);
    LevelPackCatalogue alreadyRead;
    // Three empty packs against the single pack in the file, so the count tells which source was
    // used.
    alreadyRead.levelPacks.resize(3);
    const nlohmann::ordered_json asset = {{"catalogue", "catalogue.json"}};
    using VarnFramework::LevelPacks::LevelPacksConfig;
    struct Case {
        const char* name;
        std::filesystem::path readFile;
        int packs;
    };
    const Case cases[] = {{"the same file", file, 3}, {"another file", folder / "other.json", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // alreadyRead is copied in, because the first case moves the offered catalogue out.
        LevelPacksConfig::readBeforeStart = {c.readFile, alreadyRead};
        LevelPacksConfig config;
        config.Load(asset, "LevelPacksConfig");
        EXPECT_EQ(config.NumPacks(), c.packs);
        LevelPacksConfig next;
        next.Load(asset, "LevelPacksConfig");
        EXPECT_EQ(next.NumPacks(), 1) << "a later load reads the file";
        // In the second case nothing takes the offer, and the static member would carry it into
        // other tests.
        LevelPacksConfig::readBeforeStart.reset();
    }
    unsetenv("VARN_CONTENT_DIR");
}

TEST_F(CatalogueFiles, BrokenEntriesAreNamedByFileAndPath) {
    struct Case {
        std::string levels;
        const char* message;
    };
    // The absent file's message is checked only up to the entry's path, since the grid file's full
    // path follows.
    const Case cases[] = {
        {R"({"seed": 4})", "levelPacks[0].levels[0]: parametersID: missing"},
        {R"(null, {"seed": "x", "parametersID": 0})",
         "levelPacks[0].levels[1]: seed: expected an integer"},
        {R"({"file": "absent.json"})", "levelPacks[0].levels[0]: "},
        {R"(3)", "levelPacks[0].levels[0]: expected a level record or null"},
        {R"({"stars": 1})", "levelPacks[0].levels[0]: neither a seeded record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        try {
            ReadLevelPackCatalogue(Write("broken.json", Catalogue(c.levels)));
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("broken.json: "));
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(CatalogueFiles, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const auto file = Write("out.json", "old");
    WriteFileAtomically(file, "new text");
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "new text");
    EXPECT_FALSE(std::filesystem::exists(folder / "out.json.tmp"));
    // The temporary would go into the same missing folder, so opening it already fails.
    EXPECT_THROW(WriteFileAtomically(folder / "no_such_folder" / "x.json", "text"),
                 std::runtime_error);
}

}  // namespace
