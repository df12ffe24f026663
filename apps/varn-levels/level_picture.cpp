/*
 * Draws a level together with its stored hint moves, either as a character grid or as an SVG
 * document. For each tip the hint moves are turned into a list of cells, and the tip values are
 * then indexed by cell, so that a tile being drawn can look up which paths run over it. The text
 * form needs only that index, while the SVG form walks the cell lists again to draw the lines. The
 * level is only read and no result is kept between calls. Level rows count upward and both outputs
 * run downward, so each of them flips y.
 */
#include "apps/varn-levels/level_picture.h"

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "core/warp_tile_model.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// Cells a tip passes through, in order; a step to a cell that is not a neighbour is a jump
// (teleport or warp).
std::vector<Point2D> SolutionPath(const LevelModel& level, const TipModel& tip) {
    // The tip's own cell comes first, so a tip without hints still marks one cell in PathValues,
    // while DrawPath draws no line for it.
    std::vector<Point2D> cells = {tip.position};
    const auto* moves = level.hints.Find(tip.id);
    if (!moves)
        return cells;
    for (const SerializedGameplayEventData& move : *moves) {
        // One move can add up to two cells, in this order; an id for which GetTile finds no tile
        // adds none.
        for (int id : {move.destinationID, move.secondaryDestinationID}) {
            if (const TileModel* tile = level.GetTile(id))
                cells.push_back(tile->position);
        }
    }
    return cells;
}

// std::map needs a strict ordering of its keys: x decides first and y breaks ties, so (1,5) sorts
// before (2,0).
struct CellOrder {
    bool operator()(Point2D a, Point2D b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};
using CellValues = std::map<Point2D, std::vector<int>, CellOrder>;

// Tip values of the paths through each cell, in tip order.
CellValues PathValues(const LevelModel& level) {
    CellValues values;
    for (const auto& [id, tip] : level.tips) {
        // A path that enters a cell twice adds its value twice. Entries come into being only
        // together with a value, so no stored list is empty; LevelSvg relies on that when it calls
        // front().
        for (Point2D cell : SolutionPath(level, *tip))
            values[cell].push_back(tip->value);
    }
    return values;
}

// One character per value keeps the grid aligned: 9 gives '9', 10 gives 'a', 35 gives 'z'. The
// range check also keeps the array index valid.
char ValueSymbol(int value) {
    static const char SYMBOLS[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    return value >= 0 && value < 36 ? SYMBOLS[value] : '?';
}

// Every case returns exactly three characters, otherwise the columns of LevelText would shift. At
// most two path values can show, the second only on a multilayer tile.
std::string TextCell(const TileModel& tile, const std::vector<int>& values) {
    const char first = values.empty() ? ' ' : ValueSymbol(values[0]);
    const char second = values.size() > 1 ? ValueSymbol(values[1]) : ' ';
    switch (tile.tileType) {
        case TileType::Source:
            return {'(', first, ')'};
        case TileType::Destination:
            return {'[', first, ']'};
        case TileType::Star:
            return {'*', first, ' '};
        case TileType::ForcedColor:
            // Shows the tile's own parameter rather than the path value, so the symbol is the same
            // whether or not a path crosses the cell.
            return {'!', ValueSymbol(tile.parameter1()), ' '};
        case TileType::Multilayer:
            return {first, '/', second};
        case TileType::Teleport:
            return {'@', first, ' '};
        case TileType::Warp: {
            static const char ARROWS[] = "^>v<";
            // The mask keeps the index within the four arrows: 1 gives '>', and 5 would give '>'
            // as well.
            return {ARROWS[tile.parameter2() & 3], first, ' '};
        }
        default:
            return {' ', values.empty() ? '+' : first, ' '};
    }
}

const std::array<const char*, 12> PALETTE = {"#e6194b", "#3cb44b", "#4363d8", "#f58231",
                                             "#911eb4", "#42d4f4", "#f032e6", "#bfef45",
                                             "#fabed4", "#469990", "#9a6324", "#800000"};

const char* Colour(int value) {
    // Value 1 takes the first colour, 12 the last, and 13 wraps round to the first. Zero and
    // negative values get grey, which also keeps a negative number out of the unsigned conversion.
    return value > 0 ? PALETTE[static_cast<size_t>(value - 1) % PALETTE.size()] : "#999999";
}

constexpr int CELL = 40;

struct SvgCanvas {
    std::ostringstream out;
    int height;

    double X(Point2D p) const { return p.x * CELL + CELL / 2.0; }
    // SVG y grows downward. With a height of 5, row 0 has its centre at 4 * 40 + 20 = 180 and row
    // 4 at 20.
    double Y(Point2D p) const { return (height - 1 - p.y) * CELL + CELL / 2.0; }
};

// The grey square must be written first, because later SVG elements paint over earlier ones. The
// path value matters only for the ring of a destination.
void DrawTile(SvgCanvas& svg, const TileModel& tile, int pathValue) {
    const Point2D p = tile.position;
    const double x = svg.X(p), y = svg.Y(p);
    svg.out << "<rect x='" << x - 18 << "' y='" << y - 18
            << "' width='36' height='36' rx='6' fill='#e4e4e4'/>\n";
    switch (tile.tileType) {
        case TileType::ForcedColor:
            svg.out << "<rect x='" << x - 15 << "' y='" << y - 15
                    << "' width='30' height='30' rx='4' fill='none' stroke='"
                    << Colour(tile.parameter1()) << "' stroke-width='4'/>\n";
            break;
        case TileType::Multilayer:
            svg.out << "<path d='M" << x - 14 << " " << y << "h28M" << x << " " << y - 14
                    << "v28' stroke='#777' stroke-width='3'/>\n";
            break;
        case TileType::Teleport:
            svg.out << "<circle cx='" << x << "' cy='" << y
                    << "' r='13' fill='none' stroke='#555' stroke-width='3' "
                       "stroke-dasharray='4 3'/>\n";
            break;
        case TileType::Warp: {
            // The cast is unchecked: it relies on every tile of type Warp being a WarpTileModel.
            const Point2D d = static_cast<const WarpTileModel&>(tile).warpDirection;
            // A triangle pointing the way the warp leaves the board (north is up).
            const double dx = d.x, dy = -d.y;
            // The first point lies 15 pixels ahead and the other two 9 pixels to either side of
            // the centre. For direction (0,1), dx is 0 and dy is -1, giving (x, y-15), (x+9, y)
            // and (x-9, y).
            svg.out << "<polygon points='" << x + dx * 15 << "," << y + dy * 15 << " " << x - dy * 9
                    << "," << y + dx * 9 << " " << x + dy * 9 << "," << y - dx * 9
                    << "' fill='#555'/>\n";
            break;
        }
        case TileType::Star: {
            svg.out << "<polygon points='";
            for (int i = 0; i < 10; ++i) {
                // Ten points alternate between the outer and inner radius, which makes five
                // spikes. Point 0 has the angle -pi/2, straight up in SVG.
                const double radius = i % 2 ? 6 : 14;
                const double angle = 3.14159265 * (i / 5.0 - 0.5);
                svg.out << x + radius * std::cos(angle) << "," << y + radius * std::sin(angle)
                        << " ";
            }
            svg.out << "' fill='none' stroke='#d4a017' stroke-width='2.5'/>\n";
            break;
        }
        case TileType::Destination:
            svg.out << "<circle cx='" << x << "' cy='" << y << "' r='11' fill='none' stroke='"
                    << Colour(pathValue) << "' stroke-width='5'/>\n";
            break;
        default:
            break;
    }
}

void DrawPath(SvgCanvas& svg, const std::vector<Point2D>& cells, int value) {
    for (size_t i = 1; i < cells.size(); ++i) {
        const Point2D a = cells[i - 1], b = cells[i];
        // Only cells sharing an edge are at distance 1: (2,3) to (2,4) is solid, (0,3) to (5,3) is
        // dashed.
        const bool jump = std::abs(a.x - b.x) + std::abs(a.y - b.y) != 1;
        svg.out << "<line x1='" << svg.X(a) << "' y1='" << svg.Y(a) << "' x2='" << svg.X(b)
                << "' y2='" << svg.Y(b) << "' stroke='" << Colour(value)
                << (jump ? "' stroke-width='3' stroke-dasharray='5 5' opacity='0.5'/>\n"
                         : "' stroke-width='12' stroke-linecap='round' opacity='0.35'/>\n");
    }
}

}  // namespace

std::string LevelText(const LevelModel& level) {
    const auto values = PathValues(level);
    std::ostringstream out;
    for (int y = level.size().y - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < level.size().x; ++x) {
            const TileModel* tile = level.GetTile(Point2D{x, y});
            const auto found = values.find({x, y});
            // A named empty list lets both branches of the conditional refer to an existing
            // vector, so no list is copied per cell.
            static const std::vector<int> NONE;
            row += tile ? TextCell(*tile, found == values.end() ? NONE : found->second) : " . ";
            row += x + 1 < level.size().x ? " " : "";
        }
        out << row << "\n";
    }
    out << "(c) source  [c] destination  *c star  !c forced colour  c/d multilayer  @c teleport  "
           "^>v< warp  . hole\n";
    return out.str();
}

std::string LevelSvg(const LevelModel& level) {
    SvgCanvas svg{{}, level.size().y};
    const auto values = PathValues(level);
    svg.out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << level.size().x * CELL
            << "' height='" << level.size().y * CELL << "' viewBox='0 0 " << level.size().x * CELL
            << " " << level.size().y * CELL << "'>\n"
            << "<rect width='100%' height='100%' fill='#202428'/>\n";
    for (int x = 0; x < level.size().x; ++x) {
        for (int y = 0; y < level.size().y; ++y) {
            if (const TileModel* tile = level.GetTile(Point2D{x, y})) {
                const auto found = values.find({x, y});
                // A tile without a path passes 0, which Colour turns into grey.
                DrawTile(svg, *tile, found == values.end() ? 0 : found->second.front());
            }
        }
    }
    // Lines go over the finished tiles, and the tip discs follow in a loop of their own so that no
    // path covers them.
    for (const auto& [id, tip] : level.tips)
        DrawPath(svg, SolutionPath(level, *tip), tip->value);
    for (const auto& [id, tip] : level.tips)
        svg.out << "<circle cx='" << svg.X(tip->position) << "' cy='" << svg.Y(tip->position)
                << "' r='14' fill='" << Colour(tip->value) << "'/>\n";
    svg.out << "</svg>\n";
    return svg.out.str();
}
