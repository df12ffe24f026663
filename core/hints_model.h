// HintsModel: answers "what should the player do next?" by comparing each tip's history in the
// rules model with that tip's stored solution. It does not search: when a path has left its
// solution it says which tile to click to cut it back (a go-back hint); otherwise it shows the
// next stored step of the first unfinished path; when every path is complete there is no hint.
//
// Cheap enough to ask after every step: one pass over the histories, no allocation. Made for
// each board over a rules model that outlives it; it changes nothing.
#pragma once

#include <optional>

#include "core/gameplay_model.h"
#include "core/hint_data.h"

class HintsModel {
  public:
    explicit HintsModel(const GameplayModel& gameplayModel) : gameplayModel_(gameplayModel) {}

    const GameplayModel& gameplayModel() const { return gameplayModel_; }

    // A go-back hint for the first tip (in tip order) whose path left its solution, else the
    // next step of the first unfinished tip, else none. A tip without a stored solution counts
    // as having an empty one.
    std::optional<HintData> GetNextHint() const;

  private:
    std::optional<HintData> ValidateOneTipMoves(int tipID) const;
    std::optional<HintData> FindOneTipMove(int tipID) const;
    bool AnyTipStandsOn(const TileModel& tile) const;

    const GameplayModel& gameplayModel_;
};
