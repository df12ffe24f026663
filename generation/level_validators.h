// The checks a generated level must pass before it is kept, in the order the generator runs them.
// Each check answers Validate(level, seed); the first refusal ends the run and the attempt gives
// no level. The checks never change the level they are given: the replay check plays a copy.
#pragma once

#include <memory>
#include <vector>

#include "core/gameplay_model.h"
#include "core/level_model.h"
#include "generation/level_generator_parameters.h"

class LevelValidator {
  public:
    explicit LevelValidator(std::vector<int> parameters = {}) : parameters(std::move(parameters)) {}
    virtual ~LevelValidator() = default;

    // `parameter` is the attempt's seed.
    virtual bool Validate(const LevelModel& levelModel, int parameter) = 0;

    const std::vector<int> parameters;
};

// Refuses the seeds of BANNED_SEEDS (none so far).
class NotBannedSeedValidator : public LevelValidator {
  public:
    static const std::vector<int> BANNED_SEEDS;
    bool Validate(const LevelModel& levelModel, int parameter) override;
};

// The area holding tiles is at least as tall as it is wide.
class LevelDimensionsValidator : public LevelValidator {
  public:
    bool Validate(const LevelModel& levelModel, int parameter) override;
};

// No two multilayer tiles share an edge.
class MultilayerValidator : public LevelValidator {
  public:
    bool Validate(const LevelModel& levelModel, int parameter) override;
};

// Fewer than maxEmptyTiles cells without a tile.
class EmptyTilesValidator : public LevelValidator {
  public:
    explicit EmptyTilesValidator(int maxEmptyTiles) : maxEmptyTiles(maxEmptyTiles) {}
    bool Validate(const LevelModel& levelModel, int parameter) override;

    const int maxEmptyTiles;
};

// Exactly starCount star tiles (the generator places fewer when plain tiles run short).
class StarNumberValidator : public LevelValidator {
  public:
    explicit StarNumberValidator(int starCount) : starCount(starCount) {}
    bool Validate(const LevelModel& levelModel, int parameter) override;

    const int starCount;
};

// At least minColors paths: the generator skips a colour that finds no room on the board, so a
// drawn colour count is no promise.
class ColorCountValidator : public LevelValidator {
  public:
    explicit ColorCountValidator(int minColors) : minColors(minColors) {}
    bool Validate(const LevelModel& levelModel, int parameter) override;

    const int minColors;
};

// No tip starts beside the destination of its own colour.
class SourceNearDestinationValidator : public LevelValidator {
  public:
    bool Validate(const LevelModel& levelModel, int parameter) override;
};

// Replaying the recorded solution on a copy of the level wins it; logs "MAP NOT WINNABLE!"
// otherwise. Keeps the rules model (and its copy of the level) of the last replay.
class LevelWinnableValidator : public LevelValidator {
  public:
    bool Validate(const LevelModel& levelModel, int parameter) override;

    std::unique_ptr<LevelModel> replayedLevel;
    std::unique_ptr<GameplayModel> gameplayModel;
};

using LevelValidators = std::vector<std::unique_ptr<LevelValidator>>;

// The eight checks for a set, in their running order.
LevelValidators MakeLevelValidators(const LevelGeneratorParameters& parameters);

// Runs the checks in order and stops at the first refusal.
bool RunLevelValidators(const LevelValidators& validators, const LevelModel& levelModel, int seed);
