#include "apps/varn-levels/replay.h"

#include <charconv>

#include "apps/varn-levels/command.h"
#include "core/multilayer_tile_model.h"

using VarnFramework::Utils::Math::Point2D;

namespace {

std::optional<int> ParseId(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<Point2D> ParseCompass(std::string_view text) {
    if (text == "N")
        return Point2D::N;
    if (text == "E")
        return Point2D::E;
    if (text == "S")
        return Point2D::S;
    if (text == "W")
        return Point2D::W;
    return std::nullopt;
}

nlohmann::ordered_json Pair(Point2D p) {
    return nlohmann::ordered_json::array({p.x, p.y});
}

}  // namespace

Operation ParseOperation(const std::string& text) {
    const auto colon = text.find(':');
    const std::string head = text.substr(0, colon);
    const std::string tail = colon == std::string::npos ? "" : text.substr(colon + 1);
    const auto bad = [&](const std::string& why) {
        return UsageError("'" + text + "' " + why +
                          " (expected TIP:D with D one of N E S W, undo:TIP or click:TILE)");
    };
    if (colon == std::string::npos)
        throw bad("has no ':'");
    if (head == "undo" || head == "click") {
        const auto id = ParseId(tail);
        if (!id)
            throw bad("does not end in an id");
        return {head == "undo" ? Operation::Kind::Undo : Operation::Kind::Click, *id,
                Point2D::zero};
    }
    const auto tip = ParseId(head);
    if (!tip)
        throw bad("does not start with a tip id");
    const auto direction = ParseCompass(tail);
    if (!direction)
        throw bad("has no direction N, E, S or W");
    return {Operation::Kind::Step, *tip, *direction};
}

std::vector<Operation> ParseOperations(const std::string& list) {
    std::vector<Operation> operations;
    if (list.empty())
        return operations;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        const std::string item = list.substr(start, comma - start);
        try {
            operations.push_back(ParseOperation(item));
        } catch (const UsageError& error) {
            throw UsageError("--moves: operation " + std::to_string(operations.size()) + ": " +
                             error.what());
        }
        if (comma == std::string::npos)
            return operations;
        start = comma + 1;
    }
}

bool Apply(GameplayModel& rules, const Operation& operation) {
    switch (operation.kind) {
        case Operation::Kind::Step:
            if (!rules.CanPlayerMove(operation.id, operation.direction))
                return false;
            rules.HandlePlayerMove(operation.id, operation.direction);
            return true;
        case Operation::Kind::Undo:
            return !rules.HandlePlayerUndo(operation.id).empty();
        case Operation::Kind::Click:
            return rules.CanChainUndo(operation.id) && !rules.HandleChainUndo(operation.id).empty();
    }
    return false;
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
    for (int x = 0; x < level.size().x; ++x) {
        for (int y = 0; y < level.size().y; ++y) {
            const TileModel* tile = level.GetTile(x, y);
            if (!tile)
                continue;
            nlohmann::ordered_json entry{{"id", tile->id}, {"value", tile->value}};
            if (const auto* layered = dynamic_cast<const MultilayerTileModel*>(tile))
                entry["value2"] = layered->value2;
            board["tiles"].push_back(entry);
        }
    }
    board["refused"] = refused;
    return board;
}

nlohmann::ordered_json HintJson(const std::optional<HintData>& hint) {
    if (!hint)
        return nullptr;
    return {{"targetTileID", hint->targetTileID},
            {"direction", Pair(hint->direction)},
            {"size", hint->size}};
}
