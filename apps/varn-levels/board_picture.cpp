/*
 * Draws a level as plain text: the board, its legend and a map of tile ids. Cell picks one symbol
 * per position in a fixed order of precedence, and Paint wraps it in colour codes when asked. Rows
 * run from the highest y down to 0, so y grows upwards on the screen. The symbols in Cell and the
 * wording in DrawLegend have to change together.
 */
#include "apps/varn-levels/board_picture.h"

#include <algorithm>
#include <string_view>

#include "core/multilayer_tile_model.h"
#include "core/warp_tile_model.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// ANSI foreground codes for colour values 1, 2, ...; repeats after the last.
constexpr int PALETTE[] = {31, 32, 33, 34, 35, 36, 91, 92, 93, 94, 95, 96};

std::string Paint(char symbol, int value, bool colour, bool asTip = false) {
    // Value 0 and below means no colour, which also keeps the palette index below from going
    // negative.
    if (!colour || value <= 0)
        return std::string(1, symbol);
    // Value 1 takes 31 and value 13 takes 31 again. Adding 10 turns a foreground code into its
    // background, so a tip of colour 1 is styled 1;30;41. Each painted symbol ends in a reset, so
    // no colour runs into the next cell.
    const int code = PALETTE[(value - 1) % std::size(PALETTE)];
    // A tip is drawn on its colour, a path in it.
    const std::string style =
        asTip ? "1;30;" + std::to_string(code + 10) : "1;" + std::to_string(code);
    return "\x1b[" + style + "m" + symbol + "\x1b[0m";
}

char Letter(int value, bool upper) {
    // 1 to 26 map to a to z; other values have no letter.
    if (value <= 0 || value > 26)
        return '?';
    return static_cast<char>((upper ? 'A' : 'a') + value - 1);
}

char WarpSymbol(const WarpTileModel& warp) {
    if (warp.warpDirection == Point2D::N)
        return '^';
    if (warp.warpDirection == Point2D::E)
        return '>';
    if (warp.warpDirection == Point2D::S)
        return 'v';
    return '<';
}

char TipSymbol(int tipID) {
    return tipID >= 0 && tipID < 10 ? static_cast<char>('0' + tipID) : '@';
}

// The pointer still belongs to the level; null means that no tip sits there.
const TipModel* TipAt(const LevelModel& level, Point2D position) {
    for (const auto& [tipID, tip] : level.tips)
        if (tip->position == position)
            return tip.get();
    return nullptr;
}

std::string Cell(const LevelModel& level, Point2D position, bool colour) {
    const TileModel* tile = level.GetTile(position);
    if (!tile)
        return " ";
    // A tip hides the tile beneath it. After that a layer or a filling colour wins over the tile's
    // type, so a star covered by a path shows the path's letter and the type symbols appear on
    // unfilled tiles alone.
    if (const TipModel* tip = TipAt(level, position))
        return Paint(TipSymbol(tip->id), tip->value, colour, true);
    if (const auto* layered = dynamic_cast<const MultilayerTileModel*>(tile)) {
        // With both layers filled, the one changed last gives the colour.
        if (layered->IsFilled())
            return Paint('+', layered->lastChangedLayer2 ? layered->value2 : layered->value,
                         colour);
        // At most one layer is filled here, so the nonzero value is the one to show.
        const int one = layered->value != 0 ? layered->value : layered->value2;
        return one != 0 ? Paint(Letter(one, false), one, colour) : "M";
    }
    if (tile->value != 0)
        return Paint(Letter(tile->value, false), tile->value, colour);
    switch (tile->tileType) {
        case TileType::Star:
            return colour ? "\x1b[93m*\x1b[0m" : "*";
        case TileType::Teleport:
            return "T";
        case TileType::Warp:
            // The cast is unchecked: a tile of type Warp has to be a WarpTileModel.
            return std::string(1, WarpSymbol(static_cast<const WarpTileModel&>(*tile)));
        case TileType::Destination:
            return Paint(Letter(tile->parameter1(), true), tile->parameter1(), colour);
        case TileType::ForcedColor:
            return Paint('!', tile->parameter1(), colour);
        default:
            return ".";
    }
}

}  // namespace

std::string ColourName(int value) {
    return std::string(1, Letter(value, false));
}

std::string DrawBoard(const GameplayModel& rules, bool colour) {
    const LevelModel& level = rules.levelModel();
    const Point2D size = level.size();
    // Three blanks match the width of the row labels below. Each column is a blank and one
    // character, hence only the last digit of x: column 12 is headed 2.
    std::string text = "   ";
    for (int x = 0; x < size.x; ++x)
        text += " " + std::to_string(x % 10);
    text += "\n";
    for (int y = size.y - 1; y >= 0; --y) {
        std::string label = std::to_string(y);
        text += std::string(3 - std::min<size_t>(3, label.size()), ' ') + label;
        for (int x = 0; x < size.x; ++x)
            text += " " + Cell(level, {x, y}, colour);
        text += "\n";
    }
    text += "stars " + std::to_string(rules.points()->first()) + "/" +
            std::to_string(rules.points()->second()) + "\n";
    return text;
}

std::string DrawLegend(const GameplayModel& rules, bool colour) {
    const LevelModel& level = rules.levelModel();
    std::string text =
        "legend: 0-9 tip   a-z filled by that colour   . empty   * star   M multilayer\n"
        "        T teleport   ^ > v < warp   A-Z destination   ! forced colour   (blank) hole\n"
        "tips:  ";
    for (const auto& [tipID, tip] : level.tips)
        text += " " + Paint(TipSymbol(tipID), tip->value, colour, true) + " tip " +
                std::to_string(tipID) + " colour " + ColourName(tip->value) + " at " +
                tip->position.ToString() + ";";
    // Turns the last tip's semicolon into the line end, or, without tips, the last blank after
    // "tips:".
    text.back() = '\n';
    for (int x = 0; x < level.size().x; ++x)
        for (int y = 0; y < level.size().y; ++y)
            if (const TileModel* tile = level.GetTile(x, y);
                tile && tile->tileType == TileType::ForcedColor)
                text += "forced colour " + ColourName(tile->parameter1()) + " at " +
                        Point2D(x, y).ToString() + "\n";
    return text;
}

std::string DrawTileIds(const LevelModel& level) {
    std::string text;
    for (int y = level.size().y - 1; y >= 0; --y) {
        for (int x = 0; x < level.size().x; ++x) {
            const TileModel* tile = level.GetTile(x, y);
            std::string id = tile ? std::to_string(tile->id) : "";
            // Cells are five wide: id 12 gets three blanks and a hole gives five, which keeps the
            // columns aligned. Capping the size at 4 leaves at least one blank before longer ids.
            text += std::string(5 - std::min<size_t>(4, id.size()), ' ') + id;
        }
        text += "\n";
    }
    return text;
}
