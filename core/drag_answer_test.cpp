/*
 * Runs one table of drags through AnswerDrag and ApplyDrag. Each case builds a board from a
 * picture, plays its scripted drags to reach a position, asks what one more drag means, and then
 * applies that drag. The answer, the records and the tip's final place are compared with the
 * table, so a new rule can be covered by adding a row.
 */
#include "core/drag_answer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "core/test_boards.h"

namespace {

using Kind = DragAnswer::Kind;
using VarnFramework::Utils::Math::Point2D;

// One row of the table. A field left out keeps its default and is still checked, so a push that
// names no record count must yield none; tipAfter is the exception, as the tip's place is compared
// only when it is given.
struct DragCase {
    const char* name = "";
    // Rows run from north to south: in {"a.", ".A"} the A lies at offset (1, -1) from the a.
    std::vector<std::string> picture = {};
    std::vector<ScriptedStep> before = {};  // drags made first
    int tipID = 0;
    Point2D offset = {};
    Kind kind = Kind::Nothing;
    bool throughWarp = false;
    std::optional<Point2D> back = std::nullopt;  // where an undo returns the tip
    // What ApplyDrag then gives: how many records, what the first one says, where the tip ends.
    size_t records = 0;
    bool warp = false, teleport = false, layer2 = false;
    std::optional<Point2D> tipAfter = std::nullopt;
};

const Point2D E = Point2D::E, W = Point2D::W, S = Point2D::S;

// Two boards worth tracing. In "<Aa.>" the tip starts at x = 2, two steps east bring it to the
// warp at x = 4, and a third leaves over the edge and lands at x = 0; dragging west from there
// returns it to 4. In "aT#T.A" the first step east enters the teleport at x = 1 and ends on its
// twin at x = 3, so undoing the step from 3 to 4 yields two records and ends at x = 0.
const DragCase CASES[] = {
    {.name = "a step onto an empty tile",
     .picture = {"a..A"},
     .offset = E,
     .kind = Kind::Step,
     .records = 1,
     .tipAfter = Point2D{1, 0}},
    {.name = "a push against the board's edge",
     .picture = {"a..A"},
     .offset = W,
     .kind = Kind::Push},
    {.name = "a push against another path's tile",
     .picture = {"ab.", "AB."},
     .offset = E,
     .kind = Kind::Push},
    {.name = "a push against a tile of another colour",
     .picture = {"a2A"},
     .offset = E,
     .kind = Kind::Push},
    {.name = "a tip on its destination goes no further",
     .picture = {"a.A."},
     .before = {{0, 'E'}, {0, 'E'}},
     .offset = E,
     .kind = Kind::Push},
    {.name = "a diagonal is nothing",
     .picture = {"a.", ".A"},
     .offset = Point2D(1, -1),
     .kind = Kind::Nothing},
    {.name = "two steps at once are nothing",
     .picture = {"a..A"},
     .offset = Point2D(2, 0),
     .kind = Kind::Nothing},
    {.name = "no offset is nothing",
     .picture = {"a..A"},
     .offset = Point2D::zero,
     .kind = Kind::Nothing},
    {.name = "an unknown tip is nothing",
     .picture = {"a..A"},
     .tipID = 4,
     .offset = E,
     .kind = Kind::Nothing},
    {.name = "back over the last step is an undo",
     .picture = {"a..A"},
     .before = {{0, 'E'}, {0, 'E'}},
     .offset = W,
     .kind = Kind::Undo,
     .back = Point2D{1, 0},
     .records = 1,
     .tipAfter = Point2D{1, 0}},
    {.name = "onto the path's own tiles is a push",
     .picture = {"...", "a.A"},
     .before = {{0, 'E'}, {0, 'N'}, {0, 'W'}},
     .offset = S,
     .kind = Kind::Push},
    {.name = "off the edge through a warp is a step",
     .picture = {"<Aa.>"},
     .before = {{0, 'E'}, {0, 'E'}},
     .offset = E,
     .kind = Kind::Step,
     .throughWarp = true,
     .records = 1,
     .warp = true,
     .tipAfter = Point2D{0, 0}},
    {.name = "through a warp whose other end is taken is a push",
     .picture = {"<bBAa>"},
     .before = {{1, 'W'}, {0, 'E'}},
     .offset = E,
     .kind = Kind::Push},
    {.name = "back out over the edge a warp came in by",
     .picture = {"<Aa.>"},
     .before = {{0, 'E'}, {0, 'E'}, {0, 'E'}},
     .offset = W,
     .kind = Kind::WarpUndo,
     .back = Point2D{4, 0},
     .records = 1,
     .warp = true,
     .tipAfter = Point2D{4, 0}},
    {.name = "onto a teleport is a step to its twin",
     .picture = {"aT#T.A"},
     .offset = E,
     .kind = Kind::Step,
     .records = 1,
     .teleport = true,
     .tipAfter = Point2D{3, 0}},
    {.name = "back onto a teleport's exit takes the teleport back too",
     .picture = {"aT#T.A"},
     .before = {{0, 'E'}, {0, 'E'}},
     .offset = W,
     .kind = Kind::Undo,
     .back = Point2D{3, 0},
     .records = 2,
     .tipAfter = Point2D{0, 0}},
    {.name = "a teleport step is not taken back by dragging",
     .picture = {"aT#T.A"},
     .before = {{0, 'E'}},
     .offset = W,
     .kind = Kind::Push},
    {.name = "the second path over a multilayer tile fills layer 2",
     .picture = {".b.", "aMA", ".B."},
     .before = {{0, 'E'}, {0, 'E'}},
     .tipID = 1,
     .offset = S,
     .kind = Kind::Step,
     .records = 1,
     .layer2 = true,
     .tipAfter = Point2D{1, 1}},
};

class Drags : public ::testing::TestWithParam<DragCase> {};

TEST_P(Drags, AnswerAndApply) {
    const DragCase& c = GetParam();
    auto level = BoardFromPicture(c.picture);
    GameplayModel rules(*level);
    // Fills the tiles the tips start on and gives each tip an empty history; the scripted drags
    // need both.
    rules.Initialize();
    for (const auto& [tipID, compass] : c.before) {
        // A scripted drag that turns out to be a push or nothing gives no records; the case stops
        // here rather than test the wrong position.
        ASSERT_FALSE(ApplyDrag(rules, tipID, DirectionOf(compass)).records.empty())
            << tipID << compass;
    }

    const DragAnswer answer = AnswerDrag(rules, c.tipID, c.offset);
    EXPECT_EQ(answer.kind, c.kind);
    EXPECT_EQ(answer.throughWarp, c.throughWarp);
    // An ASSERT, because the pointer is dereferenced just below.
    ASSERT_EQ(answer.back != nullptr, c.back.has_value());
    if (c.back) {
        EXPECT_EQ(answer.back->position, *c.back);
    }

    const AppliedDrag applied = ApplyDrag(rules, c.tipID, c.offset);
    // ApplyDrag asks again, so the same kind here also shows that asking alone left the rules as
    // they were.
    EXPECT_EQ(applied.answer.kind, c.kind);
    ASSERT_EQ(applied.records.size(), c.records);
    // Only the first record is looked into; the second one of a teleport undo is covered by the
    // count and by where the tip ends.
    if (!applied.records.empty()) {
        EXPECT_EQ(applied.records[0].IsWarp(), c.warp);
        EXPECT_EQ(applied.records[0].IsTeleport(), c.teleport);
        EXPECT_EQ(applied.records[0].layer2, c.layer2);
    }
    if (c.tipAfter) {
        // Read from the level, since the rules model moves the level's own tips.
        EXPECT_EQ(level->GetTip(c.tipID)->position, *c.tipAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(, Drags, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 // GoogleTest does not accept spaces or punctuation in these
                                 // names, so "a diagonal is nothing" becomes "adiagonalisnothing";
                                 // two names must not become equal this way. The cast is needed
                                 // because isalnum is undefined for negative char values.
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             }
                             return name;
                         });

}  // namespace
