/*
 * Turns the text of an operation list into Operation values, and a played board or a hint into
 * JSON. The list is cut at commas, and each item is split at its first colon, where the part
 * before the colon decides the kind of operation. Parsing never looks at a board, so an id that no
 * tip or tile has still parses here. Malformed text ends in a UsageError that quotes the item and
 * gives its position. The JSON functions only read the models they are given.
 */
#include "apps/varn-levels/replay.h"

#include <charconv>

#include "apps/varn-levels/command.h"
#include "core/multilayer_tile_model.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

// The whole text must be one number that fits an int: "12" and "-3" are accepted, while "12x",
// "+3", an empty text and an overflowing number give nullopt.
std::optional<int> ParseId(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

nlohmann::ordered_json Pair(Point2D p) {
    return nlohmann::ordered_json::array({p.x, p.y});
}

}  // namespace

Operation ParseOperation(const std::string& text) {
    const auto colon = text.find(':');
    const std::string head = text.substr(0, colon);
    // Without a colon, colon + 1 would wrap round to 0 and the tail would be the whole text, hence
    // the separate case.
    const std::string tail = colon == std::string::npos ? "" : text.substr(colon + 1);
    const auto bad = [&](const std::string& why) {
        return UsageError("'" + text + "' " + why +
                          " (expected TIP:D with D one of N E S W, undo:TIP or click:TILE)");
    };
    if (colon == std::string::npos)
        throw bad("has no ':'");
    // The two words are tested before the head is read as a tip id. "undo:3" carries a tip id,
    // while "click:12" becomes a Cut carrying a tile id.
    if (head == "undo" || head == "click") {
        const auto id = ParseId(tail);
        if (!id)
            throw bad("does not end in an id");
        return {.kind = head == "undo" ? Operation::Kind::Undo : Operation::Kind::Cut, .id = *id};
    }
    const auto tip = ParseId(head);
    if (!tip)
        throw bad("does not start with a tip id");
    const auto direction = CompassFromLetter(tail);
    if (!direction)
        throw bad("has no direction N, E, S or W");
    return {.kind = Operation::Kind::Step, .id = *tip, .direction = *direction};
}

std::vector<Operation> ParseOperations(const std::string& list) {
    std::vector<Operation> operations;
    // An empty list is valid and means no operations; in the loop it would become one empty item
    // and be refused.
    if (list.empty())
        return operations;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        // For the last item comma is npos and the count is huge, which substr cuts to the end of
        // the text. "0:N,1:E" gives "0:N" from 0 and "1:E" from 4.
        const std::string item = list.substr(start, comma - start);
        try {
            operations.push_back(ParseOperation(item));
        } catch (const UsageError& error) {
            // The failed item was not added, so the size is its zero-based position, counted like
            // the refused list of the play command.
            throw UsageError("--moves: operation " + std::to_string(operations.size()) + ": " +
                             error.what());
        }
        if (comma == std::string::npos)
            return operations;
        // After a trailing comma one empty item remains, which ParseOperation refuses.
        start = comma + 1;
    }
}

nlohmann::ordered_json BoardJson(const GameplayModel& rules, const std::vector<int>& refused) {
    const LevelModel& level = rules.levelModel();
    nlohmann::ordered_json board;
    board["won"] = rules.gameplayWon();
    board["points"] = {rules.points()->first(), rules.points()->second()};
    board["tips"] = nlohmann::ordered_json::array();
    for (const auto& [tipID, tip] : level.tips)
        board["tips"].push_back({{"id", tipID}, {"position", Pair(tip->position)}});
    board["tiles"] = nlohmann::ordered_json::array();
    // Tiles are listed column by column and holes are left out, so an entry is identified by its
    // id and not by its place in the array.
    for (int x = 0; x < level.size().x; ++x) {
        for (int y = 0; y < level.size().y; ++y) {
            const TileModel* tile = level.GetTile(x, y);
            if (!tile)
                continue;
            nlohmann::ordered_json entry{{"id", tile->id}, {"value", tile->value}};
            // The cast gives null for other tile types, so value2 appears only on multilayer
            // tiles.
            if (const auto* layered = dynamic_cast<const MultilayerTileModel*>(tile))
                entry["value2"] = layered->value2;
            board["tiles"].push_back(entry);
        }
    }
    board["refused"] = refused;
    return board;
}

nlohmann::ordered_json HintJson(const std::optional<HintData>& hint) {
    // Becomes a JSON null, so the hint command prints "null" when there is no hint.
    if (!hint)
        return nullptr;
    return {{"targetTileID", hint->targetTileID},
            {"direction", Pair(hint->direction)},
            {"size", hint->size}};
}
