/*
 * Turns the present state of a game into one JSON object. ScriptReport reads the game through a
 * const reference, and small helpers turn single parts of it into JSON values: tips and tiles from
 * the board's level model, the hint, the buttons and the editor's cells. The JSON type keeps
 * insertion order, so the order of the assignments is the order in the printed text. Without rules
 * the tips and tiles are empty lists, while the editor key is left out when no editor is shown.
 */
#include "apps/varn/script/script_report.h"

#include <cmath>

#include "core/multilayer_tile_model.h"
#include "progression/level_utils.h"

namespace varn {
namespace {

using Json = nlohmann::ordered_json;
using VarnFramework::Utils::Math::Point2D;

Json Pair(Point2D p) {
    return Json::array({p.x, p.y});
}

Json Tips(const LevelModel& level) {
    Json tips = Json::array();
    for (const auto& [tipID, tip] : level.tips) {
        tips.push_back({{"id", tipID}, {"cell", Pair(tip->position)}});
    }
    return tips;
}

Json Tiles(const LevelModel& level) {
    Json tiles = Json::array();
    for (int x = 0; x < level.size().x; ++x) {
        for (int y = 0; y < level.size().y; ++y) {
            const TileModel* tile = level.GetTile(x, y);
            // A position without a tile gives no entry, so the list can be shorter than width
            // times height.
            if (!tile) {
                continue;
            }
            Json entry{{"id", tile->id}, {"cell", Pair(tile->position)}, {"value", tile->value}};
            if (const auto* layered = dynamic_cast<const MultilayerTileModel*>(tile)) {
                entry["value2"] = layered->value2;
            }
            tiles.push_back(entry);
        }
    }
    return tiles;
}

Json Hint(const std::optional<HintData>& hint) {
    if (!hint) {
        return nullptr;
    }
    return {{"targetTileID", hint->targetTileID}, {"direction", Pair(hint->direction)}};
}

// A share of the screen, to four places: enough to press at, short enough to read.
double Fraction(float pixels, float screen) {
    // Dividing as double and rounding to a whole number of ten-thousandths gives short decimals: 1
    // of 3 pixels gives 3333 and prints 0.3333, and 900 of 1000 prints 0.9 without the digits a
    // float would add.
    return std::round(static_cast<double>(pixels) / screen * 10000) / 10000;
}

Json Buttons(const ScriptedGame& game) {
    const platform::Vector2 screen = game.ScreenSize();
    Json buttons = Json::array();
    for (const ScriptedGame::ShownButton& button : game.Buttons()) {
        const platform::RectF& r = button.rect;
        // The inner braces hold four numbers and no string-led pairs, so they become an array and
        // not an object.
        buttons.push_back({{"name", button.name},
                           {"rect",
                            {Fraction(r.x, screen.x), Fraction(r.y, screen.y),
                             Fraction(r.w, screen.x), Fraction(r.h, screen.y)}},
                           {"interactable", button.interactable}});
    }
    return buttons;
}

Json Editor(const ScriptedGame::EditorState& editor) {
    Json cells = Json::array();
    for (const auto& cell : editor.cells) {
        cells.push_back({{"x", cell.position.x},
                         {"y", cell.position.y},
                         {"type", cell.type},
                         {"parameter1", cell.parameter1}});
    }
    return {{"name", editor.name},
            {"levelID", editor.levelID},
            {"value", editor.value},
            {"size", Pair(editor.size)},
            {"cells", cells}};
}

}  // namespace

Json ScriptReport(const ScriptedGame& game) {
    const GameplayModel* rules = game.Rules();
    const std::optional<ScriptedGame::Level> level = game.CurrentLevel();
    // One branch is a temporary, so the result is one too; the const reference keeps it alive
    // until the function ends.
    const std::optional<GameplayModel::Points>& points =
        rules ? rules->points() : std::optional<GameplayModel::Points>();
    Json report;
    report["scene"] = game.SceneName();
    // The name is what players read, levelID the raw pair: (2,7) is named 3-8 and listed as [2,7].
    report["level"] = level ? Json(LevelUtils::GetLevelName(*level)) : Json(nullptr);
    report["levelID"] = level ? Json::array({level->first(), level->second()}) : Json(nullptr);
    report["won"] = rules && rules->gameplayWon();
    report["reported"] = game.WinReported();
    report["stars"] = points ? Json::array({points->first(), points->second()}) : Json{0, 0};
    report["tips"] = rules ? Tips(rules->levelModel()) : Json::array();
    report["tiles"] = rules ? Tiles(rules->levelModel()) : Json::array();
    report["hint"] = Hint(game.ShownHint());
    const std::optional<int> hints = game.Hints();
    report["hints"] = hints ? Json(*hints) : Json(nullptr);
    report["skin"] = game.Skin();
    const std::optional<std::string> tab = game.Tab();
    report["tab"] = tab ? Json(*tab) : Json(nullptr);
    report["windows"] = game.Windows();
    report["buttons"] = Buttons(game);
    report["texts"] = game.Texts();
    if (const auto editor = game.Editor()) {
        report["editor"] = Editor(*editor);
    }
    report["frames"] = game.FrameCount();
    return report;
}

}  // namespace varn
