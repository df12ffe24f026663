/*
 * Decides whether a generated level is kept. MakeLevelValidators builds the checks from the
 * generator's parameters, and RunLevelValidators asks them in turn and stops at the first refusal.
 * The seed check reads only the seed; the others read the board, its tips, its stars or its
 * recorded hints. The replay stands last, so the clone and the playthrough are paid for only by
 * levels that passed the seven scans before it.
 */
#include "generation/level_validators.h"

#include <algorithm>

#include "core/log.h"

using VarnFramework::Utils::Math::Point2D;

const std::vector<int> NotBannedSeedValidator::BANNED_SEEDS = {};

bool NotBannedSeedValidator::Validate(const LevelModel& /*levelModel*/, int parameter) {
    // While the list is empty, find returns end for every seed and nothing is refused.
    return std::find(BANNED_SEEDS.begin(), BANNED_SEEDS.end(), parameter) == BANNED_SEEDS.end();
}

bool LevelDimensionsValidator::Validate(const LevelModel& levelModel, int /*parameter*/) {
    // Measures the cells that hold tiles, not the model's own size, so empty margins do not count.
    // A square area passes.
    const Point2D contentSize = levelModel.FindRealContentSizeAndShift().first();
    return contentSize.y >= contentSize.x;
}

bool MultilayerValidator::Validate(const LevelModel& levelModel, int /*parameter*/) {
    auto isMultilayer = [&](Point2D position) {
        const TileModel* tile = levelModel.GetTile(position);
        // An empty cell gives null, so the pointer is tested before the type is read.
        return tile && tile->tileType == TileType::Multilayer;
    };
    for (int x = 0; x < levelModel.size().x; ++x) {
        for (int y = 0; y < levelModel.size().y; ++y) {
            if (!isMultilayer({x, y}))
                continue;
            const auto neighbours = levelModel.GetAdjacentPositions({x, y});
            if (std::any_of(neighbours.begin(), neighbours.end(), isMultilayer))
                return false;
        }
    }
    return true;
}

bool EmptyTilesValidator::Validate(const LevelModel& levelModel, int /*parameter*/) {
    int empty = 0;
    for (int x = 0; x < levelModel.size().x; ++x) {
        for (int y = 0; y < levelModel.size().y; ++y)
            empty += levelModel.GetTile(Point2D{x, y}) == nullptr;
    }
    // Strictly below: a count equal to the limit is refused.
    return empty < maxEmptyTiles;
}

bool StarNumberValidator::Validate(const LevelModel& levelModel, int /*parameter*/) {
    return static_cast<int>(levelModel.starTiles.size()) == starCount;
}

bool ColorCountValidator::Validate(const LevelModel& levelModel, int /*parameter*/) {
    return static_cast<int>(levelModel.tips.size()) >= minColors;
}

bool SourceNearDestinationValidator::Validate(const LevelModel& levelModel, int /*parameter*/) {
    for (const auto& [tipID, tip] : levelModel.tips) {
        for (Point2D position : levelModel.GetAdjacentPositions(tip->position)) {
            const TileModel* tile = levelModel.GetTile(position);
            // The destination's parameter1 is compared with the tip's value, not its id; a
            // neighbouring destination of another colour is allowed.
            if (tile && tile->tileType == TileType::Destination && tile->parameter1() == tip->value)
                return false;
        }
    }
    return true;
}

bool LevelWinnableValidator::Validate(const LevelModel& levelModel, int /*parameter*/) {
    // Both members are replaced on each call, so afterwards they show the latest replay only.
    replayedLevel = levelModel.DeepClone();
    gameplayModel = std::make_unique<GameplayModel>(*replayedLevel);
    gameplayModel->Initialize();
    // A step the rules would not allow counts as a lost replay: applying it unchecked could
    // leave the board or overwrite another path.
    bool legal = true;
    // Moves are replayed one tip's list after another, each list in its recorded order.
    for (const auto& [tipID, moves] : levelModel.hints) {
        for (const SerializedGameplayEventData& move : moves) {
            // After one refusal `legal` stays false, and the short circuit keeps later steps from
            // being asked about or applied.
            legal = legal && gameplayModel->CanPlayerMove(move.tipID, move.direction);
            if (legal)
                gameplayModel->HandlePlayerMove(move.tipID, move.direction);
        }
    }
    // Legal steps alone are not enough: a path that stops short of its destination fails here.
    if (legal && gameplayModel->CheckVictoryConditions())
        return true;
    LogError("MAP NOT WINNABLE!");
    return false;
}

LevelValidators MakeLevelValidators(const LevelGeneratorParameters& parameters) {
    LevelValidators validators;
    validators.push_back(std::make_unique<NotBannedSeedValidator>());
    validators.push_back(std::make_unique<LevelDimensionsValidator>());
    validators.push_back(std::make_unique<MultilayerValidator>());
    validators.push_back(std::make_unique<EmptyTilesValidator>(parameters.maxEmptyTiles));
    validators.push_back(std::make_unique<StarNumberValidator>(parameters.starCount));
    validators.push_back(std::make_unique<ColorCountValidator>(parameters.minColors));
    validators.push_back(std::make_unique<SourceNearDestinationValidator>());
    validators.push_back(std::make_unique<LevelWinnableValidator>());
    return validators;
}

bool RunLevelValidators(const LevelValidators& validators, const LevelModel& levelModel, int seed) {
    for (const auto& validator : validators) {
        // Every check receives the seed, though only the banned-seed check reads it.
        if (!validator->Validate(levelModel, seed))
            return false;
    }
    return true;
}
