/*
 * Runs whole generation attempts and checks that a seed fixes its level, that random numbers are
 * drawn in the documented order and what an accepted level guarantees. A typical test takes
 * AllKinds, bends a few values towards the case it is after, runs a block of seeds and inspects
 * the levels that come back. A null level is a normal outcome, so tests that skip nulls also
 * demand that some levels got through; otherwise they could pass without checking anything. Levels
 * are compared as text, through Describe or through two walk strings. Tests and generator draw
 * from the same random source on this thread, so the order of seeding and generating matters.
 */
#include "generation/level_generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/level_factory.h"
#include "core/level_record.h"
#include "core/log_capture.h"
#include "core/teleport_tile_model.h"
#include "core/tile_factory.h"
#include "core/warp_tile_model.h"
#include "generation/random_source.h"
#include "progression/level_pack_data.h"

namespace {

using VarnFramework::Utils::Math::Point2D;

// Every special kind enabled, on mid-sized boards that leave room for them.
LevelGeneratorParameters AllKinds() {
    // Filled in directly, so the loader's range checks do not run on it. A test that bends a value
    // has to keep the set one that can be generated from.
    LevelGeneratorParameters p;
    p.minXSize = 5;
    p.maxXSize = 7;
    p.maxYSize = 9;
    // The smallest limit that lets special tiles appear.
    p.maxPathLength = 3;
    p.finishProbability = 0.05f;
    p.minColors = 3;
    p.maxColors = 6;
    p.standardPriority = 4;
    p.standardProbabilityDrop = 0.05f;
    p.forcedColorPriority = 1;
    p.forcedColorProbabilityDrop = 0.3f;
    p.maxForcedColor = 3;
    p.multilayerPriority = 1;
    p.multilayerProbabilityDrop = 0.3f;
    p.maxMultilayer = 1;
    p.teleportPriority = 2;
    p.warpPriority = 2;
    p.warpProbabilityDrop = 0.3f;
    p.maxWarp = 3;
    p.starCount = 2;
    // The largest board here has 7 * 9 = 63 cells, so the limit on empty cells rejects nothing.
    p.maxEmptyTiles = 100;
    p.maxSeedPerLevel = 100;
    return p;
}

// A readable fingerprint of everything a level holds: tiles in x-then-y order, tips in order,
// hints per tip.
std::string Describe(const LevelModel& level) {
    std::ostringstream text;
    text << level.size() << "\n";
    for (int x = 0; x < level.size().x; ++x) {
        for (int y = 0; y < level.size().y; ++y) {
            if (const TileModel* tile = level.GetTile(Point2D{x, y})) {
                // The serialized form brings the data of every kind of tile into the same two
                // parameters, so no kind needs its own case here.
                const SerializedTileModel record = TileFactory::SerializeTileModel(*tile);
                text << "tile " << record.id << " " << static_cast<int>(record.tileType) << " "
                     << record.position << " " << record.parameter1 << " " << record.parameter2
                     << " filled " << tile->IsFilled() << "\n";
            }
        }
    }
    for (const auto& [id, tip] : level.tips)
        text << "tip " << id << " " << tip->value << " " << tip->position << "\n";
    // Moves are written in their recorded order, so two equal boards with different solutions
    // still give different texts.
    for (const auto& [id, moves] : level.hints) {
        for (const SerializedGameplayEventData& m : moves)
            text << "move " << m.tipID << " " << m.sourceID << " " << m.direction << " "
                 << m.destinationID << " " << m.secondaryDestinationID << "\n";
    }
    return text.str();
}

// The pointers belong to the level and are good only while it lives. Empty cells are skipped, and
// the order is x, then y.
std::vector<const TileModel*> TilesOf(const LevelModel& level, TileType kind) {
    std::vector<const TileModel*> tiles;
    for (int x = 0; x < level.size().x; ++x) {
        for (int y = 0; y < level.size().y; ++y) {
            const TileModel* tile = level.GetTile(Point2D{x, y});
            if (tile && tile->tileType == kind)
                tiles.push_back(tile);
        }
    }
    return tiles;
}

// The accepted levels among seeds [0, count).
std::vector<std::unique_ptr<LevelModel>> AcceptedLevels(const LevelGeneratorParameters& p,
                                                        int count) {
    // The clock only feeds the reseed after an attempt, so a constant one leaves the levels as
    // they are and the random source in the same state after each attempt.
    LevelGenerator generator([] { return 0; });
    generator.Initialize(p);
    std::vector<std::unique_ptr<LevelModel>> levels;
    for (int seed = 0; seed < count; ++seed) {
        // Rejected seeds leave no gap, so an index in the result is not a seed.
        if (auto level = generator.Generate(seed))
            levels.push_back(std::move(level));
    }
    return levels;
}

TEST(LevelGenerator, SameSeedGivesTheSameLevelWhateverWasDrawnBefore) {
    LevelGenerator generator;
    generator.Initialize(AllKinds());
    int compared = 0;
    for (int seed = 0; seed < 40; ++seed) {
        const auto first = generator.Generate(seed);
        // Moves the random source to a state that differs from seed to seed before the second
        // attempt, so a generator that drew before seeding itself would be caught.
        SeedRandom(seed * 31 + 7);
        for (int i = 0; i < seed; ++i)
            RandomFloat(0, 1);
        const auto second = generator.Generate(seed);
        // Being rejected must repeat as well: both attempts give a level or neither does.
        ASSERT_EQ(first == nullptr, second == nullptr) << "seed " << seed;
        if (first) {
            EXPECT_EQ(Describe(*first), Describe(*second)) << "seed " << seed;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

// What one attempt must draw on a plain-only set, replayed draw by draw without the generator:
// width, height, colours; per colour the source pick, then per step the finish test, the kind
// pick and the target index; then one draw per star. The expected walk is compared with the
// solution the generator recorded.
std::string ExpectedPlainWalk(const LevelGeneratorParameters& p, int32_t seed) {
    // Reseeds the source shared with the generator, so this may run only between attempts.
    SeedRandom(seed);
    // RandomInt leaves out its upper end, hence the + 1: limits of 2 and 4 give a width of 2, 3 or
    // 4.
    const int w = RandomInt(p.minXSize, p.maxXSize + 1);
    // The width is the lower limit, so it has to be drawn first. A width of 3 with maxYSize 5
    // gives a height of 3, 4 or 5.
    const int h = RandomInt(w, p.maxYSize + 1);
    const int colours = RandomInt(p.minColors, p.maxColors + 1);
    // A blank is an empty cell, 'S' a source, '.' a plain path tile and 'D' a destination.
    std::vector<std::vector<char>> cell(w, std::vector<char>(h, ' '));
    auto inside = [&](Point2D q) { return q.x >= 0 && q.y >= 0 && q.x < w && q.y < h; };
    // Cells off the board count as not empty, so callers need no bounds check of their own.
    auto empty = [&](Point2D q) { return inside(q) && cell[q.x][q.y] == ' '; };
    // The target draw is an index into a list built in this order. With another order the same
    // draw would name another cell.
    const Point2D steps[] = {Point2D::N, Point2D::E, Point2D::S, Point2D::W};
    std::ostringstream walk;
    for (int c = 0; c < colours; ++c) {
        // Filled by x, then y, the order of the generator's cell index, because the source draw is
        // an index into one of these lists. A cell on the edge is never isolated, so a board two
        // cells wide has no isolated cell and falls back to the free ones.
        std::vector<Point2D> free, isolated;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (empty({x, y})) {
                    free.push_back({x, y});
                    bool all = true;
                    for (Point2D d : steps)
                        all = all && empty(Point2D{x, y} + d);
                    if (all)
                        isolated.push_back({x, y});
                }
        // A full board skips the colour without a draw. Drawing here would shift every number
        // after it.
        if (free.empty())
            continue;
        const auto& pick = isolated.empty() ? free : isolated;
        Point2D at = pick[RandomInt(0, static_cast<int32_t>(pick.size()))];
        bool room = false;
        for (Point2D d : steps)
            room = room || empty(at + d);
        // The colour is given up after its source draw has been spent, and the cell stays empty.
        // This can happen only when no cell is isolated, since an isolated one has four empty
        // neighbours.
        if (!room)
            continue;
        cell[at.x][at.y] = 'S';
        walk << "tip " << c << " at " << at << ":";
        while (true) {
            // Drawn at every step, even on the source, where the result cannot end the path
            // because the cell holds 'S' and not '.'. A path therefore has at least one step.
            const float r = RandomFloat(0, 1);
            if (r <= p.finishProbability && cell[at.x][at.y] == '.')
                break;
            std::vector<Point2D> targets;
            for (Point2D d : steps)
                if (empty(at + d))
                    targets.push_back(at + d);
            // A dead end costs the finish draw but no kind or target draw. It cannot happen on the
            // source, which was checked for room above.
            if (targets.empty())
                break;
            RandomFloat(0, 1);  // the kind pick among one unmuted kind; its sum does not matter
            const Point2D next = targets[RandomInt(0, static_cast<int32_t>(targets.size()))];
            walk << " " << next;
            cell[next.x][next.y] = '.';
            at = next;
        }
        // The last plain tile becomes the destination, which also takes it out of the star
        // candidates below.
        cell[at.x][at.y] = 'D';
        walk << "\n";
    }
    std::vector<Point2D> plain;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (cell[x][y] == '.')
                plain.push_back({x, y});
    // Stops without a draw once the plain tiles run out.
    for (int star = 0; star < p.starCount && !plain.empty(); ++star) {
        const int i = RandomInt(0, static_cast<int32_t>(plain.size()));
        walk << "star " << plain[i] << "\n";
        // Erasing keeps the remaining cells in order, which the next index relies on; swapping in
        // the last cell would make later draws name other cells.
        plain.erase(plain.begin() + i);
    }
    return walk.str();
}

// Must print exactly the format of ExpectedPlainWalk, as the two strings are compared whole. A
// skipped colour has no tip and so prints nothing on either side.
std::string RecordedWalk(const LevelModel& level) {
    std::ostringstream walk;
    for (const auto& [id, tip] : level.tips) {
        walk << "tip " << id << " at " << tip->position << ":";
        // Assumes that every tip has a recorded solution; Find's result is used unchecked.
        for (const SerializedGameplayEventData& move : *level.hints.Find(id))
            walk << " " << level.GetTile(move.destinationID)->position;
        walk << "\n";
    }
    for (const TileModel* star : level.starTiles)
        walk << "star " << star->position << "\n";
    return walk.str();
}

TEST(LevelGenerator, DrawsInTheDocumentedOrder) {
    LevelGeneratorParameters p = AllKinds();
    p.minXSize = 2;
    p.maxXSize = 4;
    p.maxYSize = 5;
    // Allows plain tiles only, so the special priorities left over from AllKinds play no part and
    // the replay need not model those kinds.
    p.maxPathLength = 2;
    p.finishProbability = 0.2f;
    p.minColors = 1;
    p.maxColors = 3;
    p.starCount = 2;
    LevelGenerator generator;
    generator.Initialize(p);
    int compared = 0;
    for (int seed = 0; seed < 60; ++seed) {
        const auto level = generator.Generate(seed);
        // A rejected seed leaves no recorded walk to compare with.
        if (!level)
            continue;
        // The level is complete by now, so the reseeding inside ExpectedPlainWalk cannot disturb
        // it.
        EXPECT_EQ(RecordedWalk(*level), ExpectedPlainWalk(p, seed)) << "seed " << seed;
        ++compared;
    }
    EXPECT_GT(compared, 5);
}

TEST(LevelGenerator, ReseedsFromTheClockAfterEveryAttempt) {
    // Wider than 32 bits on purpose: the reseed is expected to keep the low half, 0x56789ABC,
    // which is what the seeding below uses.
    int64_t now = 0x1234'5678'9ABCLL;
    LevelGenerator generator([&] { return now; });
    generator.Initialize(AllKinds());
    SeedRandom(static_cast<int32_t>(0x5678'9ABC));
    // The first number a source seeded that way gives. Drawing the same number after an attempt
    // shows that the reseed took place.
    const int32_t expected = RandomInt(0, 1 << 30);
    for (int seed = 0; seed < 5; ++seed) {
        // The result is ignored, because the reseed is due whether or not the level is accepted.
        generator.Generate(seed);
        EXPECT_EQ(RandomInt(0, 1 << 30), expected) << "seed " << seed;
    }
}

TEST(LevelGenerator, AcceptedLevelsKeepTheirPromises) {
    const auto levels = AcceptedLevels(AllKinds(), 300);
    ASSERT_GT(levels.size(), 10u);
    for (const auto& level : levels) {
        SCOPED_TRACE(Describe(*level));
        const Point2D size = level->size();
        EXPECT_GE(size.y, size.x);
        // The insert catches duplicates. With none, a largest id of size - 1 leaves no gap: 12
        // tiles must carry the ids 0 to 11.
        std::set<int> ids;
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                if (const TileModel* tile = level->GetTile(Point2D{x, y})) {
                    // The generator fills tiles as it grows the paths, so this checks that the
                    // board was emptied again.
                    EXPECT_FALSE(tile->IsFilled());
                    EXPECT_TRUE(ids.insert(tile->id).second) << "duplicate id " << tile->id;
                }
            }
        }
        // Ids are handed out from 0 in creation order and replacements keep theirs.
        EXPECT_EQ(*ids.rbegin(), static_cast<int>(ids.size()) - 1);
        for (const auto& [id, tip] : level->tips) {
            // A tip's value is its id plus one, while a source carries 0. Destinations and
            // forced-colour tiles hold the value, which is why the checks below subtract 1 to get
            // back to the id.
            EXPECT_EQ(tip->value, id + 1);
            const TileModel* source = level->GetTile(tip->position);
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->tileType, TileType::Source);
            EXPECT_EQ(source->parameter1(), 0);
            ASSERT_NE(level->hints.Find(id), nullptr);
            // The first move of a solution has to leave from the tip's own source.
            EXPECT_EQ(level->hints.Find(id)->front().sourceID, source->id);
        }
        for (const TileModel* destination : TilesOf(*level, TileType::Destination))
            EXPECT_TRUE(level->tips.Contains(destination->parameter1() - 1));
        // Together with the loop above: as many destinations as tips, and none for an unknown tip.
        EXPECT_EQ(TilesOf(*level, TileType::Destination).size(), level->tips.size());
        EXPECT_EQ(level->starTiles.size(), 2u);
        for (const TileModel* forced : TilesOf(*level, TileType::ForcedColor))
            EXPECT_TRUE(level->tips.Contains(forced->parameter1() - 1));
    }
}

TEST(LevelGenerator, AtMostOneTeleportPair) {
    LevelGeneratorParameters p = AllKinds();
    // Against 4, 1, 1 and 2 for the other kinds, 50 takes 50 of 58 parts, about 86 percent, while
    // all five are open and no drop has applied. A second pair would then soon show up if it were
    // allowed.
    p.teleportPriority = 50;
    int withPair = 0;
    for (const auto& level : AcceptedLevels(p, 200)) {
        const auto teleports = TilesOf(*level, TileType::Teleport);
        ASSERT_TRUE(teleports.empty() || teleports.size() == 2u);
        if (teleports.size() == 2u) {
            ++withPair;
            // A teleport's first parameter holds the id of its twin, so the link is checked from
            // both ends.
            EXPECT_EQ(teleports[0]->parameter1(), teleports[1]->id);
            EXPECT_EQ(teleports[1]->parameter1(), teleports[0]->id);
        }
    }
    EXPECT_GT(withPair, 0);
}

TEST(LevelGenerator, WarpPairsLieOnOppositeEdgesAndPointOffTheBoard) {
    LevelGeneratorParameters p = AllKinds();
    p.warpPriority = 50;
    p.warpProbabilityDrop = 0;
    int pairs = 0;
    for (const auto& level : AcceptedLevels(p, 200)) {
        for (const TileModel* tile : TilesOf(*level, TileType::Warp)) {
            // TilesOf has already selected by tile type, which this unchecked cast depends on.
            const auto* warp = static_cast<const WarpTileModel*>(tile);
            const auto* twin = static_cast<const WarpTileModel*>(level->GetTile(warp->targetID));
            ASSERT_NE(twin, nullptr);
            EXPECT_EQ(twin->targetID, warp->id);
            EXPECT_EQ(twin->warpDirection, warp->warpDirection.Opposite());
            // The warp direction leaves the board at the tile, and the twin is across the board.
            EXPECT_FALSE(level->ValidatePosition(warp->position + warp->warpDirection));
            // On a board 5 wide, a warp at x 0 pointing to -x has its twin at x 4: the difference
            // is (4, 0), its direction is the opposite of the warp's, and its length is the span
            // of 5 - 1 = 4.
            const Point2D across = twin->position - warp->position;
            EXPECT_EQ(across.Normalize(), warp->warpDirection.Opposite());
            const int span = across.x != 0 ? level->size().x - 1 : level->size().y - 1;
            EXPECT_EQ(std::abs(across.x) + std::abs(across.y), span);
            // Counts warp tiles, so a pair adds two.
            ++pairs;
        }
    }
    EXPECT_GT(pairs, 0);
}

// Seed 0 of this set ends a path on a special tile, which already sinks the attempt; the checks
// still run and say what they find.
TEST(LevelGenerator, TheChecksRunAndLogWhenAPathEndedOnASpecialTile) {
    LevelGenerator generator;
    // What seed 0 does hangs on the values in AllKinds and on the draw order; a change to either
    // may call for another seed here.
    generator.Initialize(AllKinds());
    // Has to exist before the attempt, whose log lines it collects.
    LogCapture log;
    EXPECT_EQ(generator.Generate(0), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MAP NOT WINNABLE!"));
}

TEST(LevelGenerator, TheReseedClockCountsToTheLocalTime) {
    const char* zone = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv returned. Afterwards zone is used
    // only to tell an unset variable from an empty one.
    const std::string saved = zone ? zone : "";
    // In this notation the number is what is added to local time to reach UTC, so a zone east of
    // Greenwich has a minus sign.
    setenv("TZ", "<+03>-3", 1);  // three hours east of Greenwich
    tzset();
    using namespace std::chrono;
    const int64_t utc = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const int64_t local = SystemClockMilliseconds();
    if (zone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    // Makes the C library read the restored zone, so later tests are not left three hours off.
    tzset();
    // Three hours are 10,800,000 milliseconds; the tolerance of one second covers the time between
    // the two clock readings.
    EXPECT_NEAR(static_cast<double>(local - utc), 3 * 3600 * 1000.0, 1000);
}

TEST(LevelGenerator, PathLengthLimitOnlyDistinguishesOneTwoAndMore) {
    struct Case {
        int maxPathLength;
        bool anyAccepted;
        bool specialsAllowed;
    };
    // With 1, each path ends on its source and no level passes. With 2, levels pass but hold plain
    // paths only. From 3 on, special tiles appear.
    const Case cases[] = {{1, false, false}, {2, true, false}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxPathLength);
        LevelGeneratorParameters p = AllKinds();
        p.maxPathLength = c.maxPathLength;
        const auto levels = AcceptedLevels(p, 150);
        EXPECT_EQ(!levels.empty(), c.anyAccepted);
        bool anySpecial = false;
        for (const auto& level : levels) {
            for (TileType kind :
                 {TileType::ForcedColor, TileType::Multilayer, TileType::Teleport, TileType::Warp})
                anySpecial = anySpecial || !TilesOf(*level, kind).empty();
        }
        EXPECT_EQ(anySpecial, c.specialsAllowed);
    }

    // Every step is tested with a path count of 1, so a long limit plays exactly like 3.
    LevelGeneratorParameters three = AllKinds();
    LevelGeneratorParameters forty = AllKinds();
    forty.maxPathLength = 40;
    const auto a = AcceptedLevels(three, 60);
    const auto b = AcceptedLevels(forty, 60);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(Describe(*a[i]), Describe(*b[i]));
}

TEST(LevelGenerator, SkippedColoursKeepTheirIds) {
    // Tiny boards with many colours: later colours often find no room.
    LevelGeneratorParameters p = AllKinds();
    p.minXSize = 2;
    p.maxXSize = 3;
    p.maxYSize = 3;
    p.minColors = 2;
    p.maxColors = 5;
    p.starCount = 0;
    p.warpPriority = 0;
    bool gap = false;
    for (const auto& level : AcceptedLevels(p, 400)) {
        // The lowest id the next tip may have. Ids 0 and 2 reveal a gap, as 1 was expected when 2
        // came, and their values stay 1 and 3. Colours skipped after the last tip go unnoticed.
        int expectedNext = 0;
        for (const auto& [id, tip] : level->tips) {
            EXPECT_EQ(tip->value, id + 1);
            EXPECT_GE(id, expectedNext);
            gap = gap || id != expectedNext;
            expectedNext = id + 1;
        }
    }
    EXPECT_TRUE(gap) << "no accepted level skipped a colour";
}

TEST(LevelGenerator, NoLevelHasFewerPathsThanTheLeastColourCount) {
    // Five colours drawn on boards of at most nine cells: most attempts skip some of them.
    LevelGeneratorParameters p = AllKinds();
    p.minXSize = 2;
    p.maxXSize = 3;
    p.maxYSize = 3;
    // A path covers at least two cells, its source and its destination, so three need six. Boards
    // of 2 by 2 can hold two paths at most and have to be rejected.
    p.minColors = 3;
    p.maxColors = 5;
    p.starCount = 0;
    p.warpPriority = 0;
    const auto levels = AcceptedLevels(p, 400);
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels)
        EXPECT_GE(level->tips.size(), 3u) << Describe(*level);
}

TEST(LevelGenerator, FewerPlainTilesThanStarsIsRejected) {
    LevelGeneratorParameters p = AllKinds();
    // Far more than the 63 cells of the largest board, so no attempt can place them all.
    p.starCount = 1000;
    EXPECT_TRUE(AcceptedLevels(p, 50).empty());
}

// The first seed the shipped catalogue holds for each set, where the search below starts (a
// search from 0 on the large sets' blocks would take most of this test's time).
std::map<int, int32_t> FirstCatalogueSeeds() {
    const LevelPackCatalogue catalogue =
        ReadLevelPackCatalogue(std::string(VARN_SOURCE_CONTENT_DIR) + "/levels/catalogue.json");
    std::map<int, int32_t> seeds;
    // emplace keeps the first seed noted for a set, so the order of the packs decides, with the
    // star pack last. Levels that are not baked have no seed and are passed over.
    auto note = [&seeds](const LevelPackData& pack) {
        for (int l = 0; l < pack.NumLevels(); ++l)
            if (const auto* baked = std::get_if<BakedLevelConfig>(&pack.GetLevel(l)->record))
                seeds.emplace(baked->parametersID, baked->seed);
    };
    for (const LevelPackData& pack : catalogue.levelPacks)
        note(pack);
    note(catalogue.starPack);
    return seeds;
}

TEST(LevelGenerator, ShippedSetsGiveLevelsThatSurviveAsStoredRecords) {
    const std::map<int, int32_t> firstSeeds = FirstCatalogueSeeds();
    for (const LevelGeneratorParameters& set :
         LoadLevelGeneratorParameterSets(DefaultParameterSetFolder())) {
        SCOPED_TRACE(static_cast<int>(set.id));
        LevelGenerator generator;
        generator.Initialize(set);
        std::unique_ptr<LevelModel> level;
        const auto known = firstSeeds.find(set.id);
        // A set that the catalogue does not use is searched from 0.
        const int32_t from = known == firstSeeds.end() ? 0 : known->second;
        // Ends at the first accepted level, or after maxSeedPerLevel seeds.
        for (int32_t seed = from; !level && seed < from + set.maxSeedPerLevel; ++seed)
            level = generator.Generate(seed);
        ASSERT_NE(level, nullptr);
        SerializedLevelModel record = LevelFactory::SerializeLevelModel(*level);
        // The record's star count is set here from the generated level, before the record is
        // written out as text.
        record.stars = static_cast<int>(level->starTiles.size());
        // Sources are stored without a colour of their own; the record still reads and plays.
        const SerializedLevelModel read = ParseLevelRecord(WriteLevelRecord(record).dump());
        const auto rebuilt = LevelFactory::CreateLevelModel(read);
        EXPECT_EQ(rebuilt->starTiles.size(), level->starTiles.size());
        // Run on the rebuilt level, so it judges what came through the text and not the level
        // still in memory.
        EXPECT_TRUE(LevelWinnableValidator().Validate(*rebuilt, 0));
    }
}

}  // namespace
