// show: draws the board and plays it as text, one command a line, until the level is won, the
// player quits or the input ends. Works the same from a terminal and from a pipe.
#include <istream>
#include <memory>
#include <ostream>

#include "apps/varn-levels/board_picture.h"
#include "apps/varn-levels/command.h"
#include "apps/varn-levels/level_input.h"
#include "apps/varn-levels/replay.h"
#include "core/hints_model.h"
#include "core/level_factory.h"
#include "core/warp_tile_model.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// Printed twice over: under the opening board, and again after a line that ParseOperation rejects.
constexpr std::string_view COMMANDS_HELP =
    "commands: TIP:D step a tip (D is N, E, S or W, e.g. 0:E)   undo:TIP take its last step back\n"
    "          click:ID cut a path back to tile ID   ids show tile ids   hint   quit\n";

// Why CanPlayerMove said no, in the player's words.
std::string ExplainRefusedStep(const GameplayModel& rules, const Operation& step) {
    // The checks below run from the tip outwards and the first match answers, so each message may
    // take it that the earlier reasons are ruled out. The order matters for pointers too: tip is
    // tested for null before its position is used to find the tile it stands on.
    const LevelModel& level = rules.levelModel();
    const TipModel* tip = level.GetTip(step.id);
    if (!tip)
        return "There is no tip " + std::to_string(step.id) + ".";
    const std::string who = "Tip " + std::to_string(step.id);
    const TileModel* here = level.GetTile(tip->position);
    // Tested before any direction is looked at, because this answer holds whichever way the player
    // tried to go.
    if (here && here->tileType == TileType::Destination)
        return who + " has reached its destination; undo:" + std::to_string(step.id) +
               " takes its last step back.";
    const std::string where = who + " cannot step " + CompassLetter(step.direction) + ": ";
    // The cast relies on tileType Warp meaning that the object is a WarpTileModel. The test stands
    // before the neighbour lookup, so a step along the warp's own direction gets the warp's
    // message and not one about a neighbouring tile.
    if (here && here->tileType == TileType::Warp &&
        static_cast<const WarpTileModel*>(here)->warpDirection == step.direction)
        return where + "the other end of the warp is taken.";
    const TileModel* next = level.GetTileByPositionAndConnection(tip->position, step.direction);
    if (!next)
        return where + "there is no tile there.";
    if (next->IsFilled())
        return where + "that tile is already filled.";
    // Reached by elimination: the tile exists and is empty, so its colour is the reason left to
    // give.
    return where + "that tile takes colour " + ColourName(next->parameter1()) + " only.";
}

// Called after ApplyPlayOperation has returned false. It doesn't repeat the rule check; it reads
// the board as it stands then and works out which reason fits.
std::string ExplainRefusal(const GameplayModel& rules, const Operation& operation) {
    switch (operation.kind) {
        case Operation::Kind::Step:
            return ExplainRefusedStep(rules, operation);
        case Operation::Kind::Undo:
            // A tip that exists can be refused an undo for want of steps, so finding the tip is
            // enough to choose the message.
            return rules.levelModel().GetTip(operation.id)
                       ? "Tip " + std::to_string(operation.id) + " has no step to take back."
                       : "There is no tip " + std::to_string(operation.id) + ".";
        case Operation::Kind::Cut: {
            const TileModel* tile = rules.levelModel().GetTile(operation.id);
            if (!tile)
                return "There is no tile " + std::to_string(operation.id) +
                       " (type ids to see them).";
            // LastTipID is -1 on a tile without a path. For any other value the refusal means a
            // tip stands right there: after 0:S on the first level, click:3 names tile 3, where
            // tip 0 now is, and there is nothing beyond it to cut.
            if (tile->LastTipID() == -1)
                return "Tile " + std::to_string(operation.id) + " holds no path.";
            return "Tip " + std::to_string(tile->LastTipID()) + " stands on tile " +
                   std::to_string(operation.id) + "; click a tile behind it.";
        }
        case Operation::Kind::Hint:  // the rules take every hint switch
            break;
    }
    // Reached from the Hint case, the one case that breaks out of the switch instead of returning.
    return "Not allowed.";
}

// Turns a hint, which names a tile and a direction, into a command the player can type. An empty
// hint means nothing is left to advise.
std::string DescribeHint(const GameplayModel& rules, const std::optional<HintData>& hint) {
    if (!hint)
        return "No hint: every path already follows its solution to the end.";
    // The lookup may find nothing. Then the position is left out of the text, and the tip search
    // below matches no tip.
    const TileModel* tile = rules.levelModel().GetTile(hint->targetTileID);
    const std::string at = tile ? " at " + tile->position.ToString() : "";
    // A zero direction marks a cut, not a step. After 0:E,0:E on the first level the hint is tile
    // 4 with direction (0, 0), which reads as click:4 at (0, 4).
    if (hint->direction == Point2D::zero)
        return "Hint: a path went astray; click:" + std::to_string(hint->targetTileID) + at +
               " cuts it back.";
    // The hint carries no tip ID, so the tip is found by its position. Tile 4 with direction (0,
    // -1) at the start becomes 0:S, because tip 0 stands at (0, 4).
    for (const auto& [tipID, tip] : rules.levelModel().tips)
        if (tile && tip->position == tile->position)
            return "Hint: " + std::to_string(tipID) + ":" + CompassLetter(hint->direction) +
                   " (step tip " + std::to_string(tipID) + at + " " +
                   CompassLetter(hint->direction) + ").";
    // Used when no tip stands on the hinted tile or the tile wasn't found, so no TIP:D command can
    // be given.
    return "Hint: step " + CompassLetter(hint->direction) + " from tile " +
           std::to_string(hint->targetTileID) + at + ".";
}

// Draws one mark for each star, covered ones first: 1 of 3 without colour gives "1/3 *--". A level
// with no stars gets "0/0" and no row of marks.
std::string Victory(const GameplayModel& rules, bool colour) {
    const int covered = rules.points()->first();
    const int total = rules.points()->second();
    std::string stars;
    for (int i = 0; i < total; ++i)
        stars += i < covered ? (colour ? "\u2605" : "*") : (colour ? "\u2606" : "-");
    std::string text = "You won! Stars: " + std::to_string(covered) + "/" + std::to_string(total);
    return total > 0 ? text + " " + stars + "\n" : text + "\n";
}

}  // namespace

int ShowCommand(const CommandContext& context) {
    if (context.args.size() != 1)
        throw UsageError("show takes one level file");
    const SerializedLevelModel record = ReadLevelArgument(context.args[0], context.in);
    // Level, rules and hints are each built from the one before. As locals they are destroyed in
    // reverse order, so the level outlives the rules and the rules outlive the hints.
    const auto level = LevelFactory::CreateLevelModel(record);
    GameplayModel rules(*level);
    rules.Initialize();
    const HintsModel hints(rules);
    std::ostream& out = context.out;

    out << "Bring every tip to the destination of its colour (its capital letter)."
        << (record.isTutorial ? " A tutorial: hints are on.\n" : "\n")
        << DrawBoard(rules, context.colour) << DrawLegend(rules, context.colour) << COMMANDS_HELP;
    if (record.isTutorial)
        out << DescribeHint(rules, hints.GetNextHint()) << "\n";
    std::string line;
    // The prompt has no line end, so it is flushed by hand to be seen before the read waits. A
    // failed read, as at the end of the input, ends the loop.
    while (out << "> " << std::flush && std::getline(context.in, line)) {
        if (line.empty())
            continue;
        // The plain words are handled before ParseOperation, which knows operations only.
        if (line == "quit" || line == "q")
            return EXIT_OK;
        if (line == "hint") {
            out << DescribeHint(rules, hints.GetNextHint()) << "\n";
            continue;
        }
        if (line == "ids") {
            out << DrawTileIds(*level);
            continue;
        }
        Operation operation;
        try {
            // A typing mistake must not end the session, so the error is caught here, the help is
            // shown and the loop goes on.
            operation = ParseOperation(line);
        } catch (const UsageError& error) {
            out << "Unknown command " << error.what() << "\n" << COMMANDS_HELP;
            continue;
        }
        // A refused operation gets its reason and the next prompt, without a new drawing of the
        // board.
        if (!ApplyPlayOperation(rules, operation)) {
            out << ExplainRefusal(rules, operation) << "\n";
            continue;
        }
        out << DrawBoard(rules, context.colour);
        // Tested after an operation that was applied, and before the tutorial hint, so a won board
        // is not followed by more advice.
        if (rules.gameplayWon()) {
            out << Victory(rules, context.colour);
            return EXIT_OK;
        }
        // Tutorial levels keep the next step in view, as the game's hint display does.
        if (record.isTutorial)
            out << DescribeHint(rules, hints.GetNextHint()) << "\n";
    }
    // The input ended just after a prompt; this finishes that line. Leaving without a win still
    // counts as success.
    out << "\n";
    return EXIT_OK;
}
