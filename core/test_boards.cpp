/*
 * Turns text pictures into levels and scripted moves into stored solutions. BoardFromPicture first
 * lists all cells, then creates a tile for each one that is not a hole, and adds the tips last.
 * StoreSolution plays its steps through the real game rules on a clone and writes each resulting
 * event to the given level as a hint. Tile ids follow one formula throughout, x * height + y,
 * which lets a tile refer to a partner that has not been created yet.
 */
#include "core/test_boards.h"

#include <algorithm>
#include <stdexcept>

#include "core/gameplay_event_data_factory.h"
#include "core/gameplay_model.h"
#include "core/tile_factory.h"

using VarnFramework::Utils::Math::DirectionTetra;
using VarnFramework::Utils::Math::Point2D;

namespace {

struct Cell {
    Point2D position;
    char symbol;
};

// Callers pass only the four warp symbols, so the default case stands for '<'.
int WarpDirection(char symbol) {
    switch (symbol) {
        case '^':
            return static_cast<int>(DirectionTetra::N);
        case '>':
            return static_cast<int>(DirectionTetra::E);
        case 'v':
            return static_cast<int>(DirectionTetra::S);
        default:
            return static_cast<int>(DirectionTetra::W);
    }
}

// A warp pairs with the symbol pointing the opposite way; the default case stands for '<'.
char WarpPartnerSymbol(char symbol) {
    switch (symbol) {
        case '^':
            return 'v';
        case 'v':
            return '^';
        case '>':
            return '<';
        default:
            return '>';
    }
}

// The id of the partner of the cell at `position`: for teleports (own == partner) the other cell
// with the same letter, for warps the partner symbol's cell of the same rank.
int PartnerId(const std::vector<Cell>& cells, char own, char partner, Point2D position,
              int height) {
    std::vector<Point2D> mine, theirs;
    for (const Cell& cell : cells) {
        if (cell.symbol == own)
            mine.push_back(cell.position);
        if (cell.symbol == partner)
            theirs.push_back(cell.position);
    }
    // The rank of this cell among those with its own symbol. The second '>' has index 1 and takes
    // the second '<'; with no such partner, at() throws std::out_of_range.
    const auto index = std::find(mine.begin(), mine.end(), position) - mine.begin();
    // Teleport twins: the other cell of the same letter.
    const Point2D found = own == partner ? mine.at(index == 0 ? 1 : 0) : theirs.at(index);
    // Must match the id formula in BoardFromPicture. On a board 2 high, a partner at (4, 0) has id
    // 8.
    return found.x * height + found.y;
}

}  // namespace

std::unique_ptr<LevelModel> BoardFromPicture(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width; a shorter row below it makes at() throw std::out_of_range, as
    // does an empty picture.
    const int width = static_cast<int>(rows.at(0).size());
    std::vector<Cell> cells;
    // x outer and y inner visits cells in rising id order, which also fixes the ranks used to pair
    // warps. Row 0 is the northmost, so y is flipped: with height 2, y = 1 reads rows[0].
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            cells.push_back({{x, y}, rows.at(height - 1 - y).at(x)});

    auto level = std::make_unique<LevelModel>(Point2D{width, height});
    std::vector<std::pair<int, Point2D>> tips;  // (colour, cell)
    for (const Cell& cell : cells) {
        const char c = cell.symbol;
        const int id = cell.position.x * height + cell.position.y;
        TileType kind = TileType::Standard;
        int parameter1 = 0, parameter2 = 0;
        // A hole gets no tile, but its id stays unused, so the other ids do not shift.
        if (c == '#')
            continue;
        if (c == '*') {
            kind = TileType::Star;
        } else if (c == 'M') {
            kind = TileType::Multilayer;
        } else if (c >= 'a' && c <= 'i') {
            kind = TileType::Source;
            parameter1 = c - 'a' + 1;
            tips.emplace_back(parameter1, cell.position);
        } else if (c >= 'A' && c <= 'I') {
            kind = TileType::Destination;
            parameter1 = c - 'A' + 1;
        } else if (c >= '1' && c <= '9') {
            kind = TileType::ForcedColor;
            parameter1 = c - '0';
        } else if (c == 'T' || c == 'U' || c == 'V') {
            // These capitals lie outside A-I, so they never clash with destinations; lower-case
            // 'v' is a warp.
            kind = TileType::Teleport;
            parameter1 = PartnerId(cells, c, c, cell.position, height);
        } else if (c == '>' || c == '<' || c == '^' || c == 'v') {
            kind = TileType::Warp;
            parameter1 = PartnerId(cells, c, WarpPartnerSymbol(c), cell.position, height);
            parameter2 = WarpDirection(c);
        } else if (c != '.') {
            throw std::invalid_argument(std::string("unknown board symbol '") + c + "'");
        }
        level->AddTile(
            TileFactory::CreateTileModel(kind, id, cell.position, parameter1, parameter2));
    }
    // Orders tips by colour, not place: in "b.a" the tip of 'a' gets id 0 although 'b' comes
    // first. The stable sort keeps tips of equal colour in cell order.
    std::stable_sort(tips.begin(), tips.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int tipID = 0;
    for (const auto& [colour, position] : tips)
        level->AddTip(std::make_unique<TipModel>(TipModel{tipID++, position, colour}));
    return level;
}

int TileIdAt(const LevelModel& level, int x, int y) {
    return x * level.size().y + y;
}

Point2D DirectionOf(char compass) {
    switch (compass) {
        case 'N':
            return Point2D::N;
        case 'E':
            return Point2D::E;
        case 'S':
            return Point2D::S;
        case 'W':
            return Point2D::W;
    }
    throw std::invalid_argument(std::string("unknown direction '") + compass + "'");
}

void StoreSolution(LevelModel& level, const std::vector<ScriptedStep>& steps) {
    // Moves change the board, so they are made on a clone and the tips of the given level stay at
    // their start cells.
    const auto copy = level.DeepClone();
    GameplayModel play(*copy);
    play.Initialize();
    for (const auto& [tipID, compass] : steps) {
        // Asking first makes a bad script fail at the step that is wrong, with the tip and
        // direction in the message. Hints from earlier steps have already been added by then.
        if (!play.CanPlayerMove(tipID, DirectionOf(compass)))
            throw std::logic_error("scripted step not allowed: tip " + std::to_string(tipID) + " " +
                                   compass);
        const GameplayEventData step = play.HandlePlayerMove(tipID, DirectionOf(compass));
        // The event belongs to the clone, which is gone when this function returns; the serialized
        // form holds ids, which fit the given level too.
        level.AddHint(GameplayEventDataFactory::SerializeGameplayEventData(step));
    }
}
