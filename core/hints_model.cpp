#include "core/hints_model.h"

#include <span>

using VarnFramework::Utils::Math::Point2D;

namespace {

std::span<const SerializedGameplayEventData> SolutionOf(const LevelModel& level, int tipID) {
    const auto* solution = level.hints.Find(tipID);
    return solution ? std::span(*solution) : std::span<const SerializedGameplayEventData>();
}

std::span<const GameplayEventData> HistoryOf(const GameplayModel& rules, int tipID) {
    const auto* history = rules.moves().Find(tipID);
    return history ? std::span(*history) : std::span<const GameplayEventData>();
}

}  // namespace

std::optional<HintData> HintsModel::GetNextHint() const {
    const LevelModel& level = gameplayModel_.levelModel();
    for (const auto& [tipID, tip] : level.tips)
        if (auto hint = ValidateOneTipMoves(tipID))
            return hint;
    for (const auto& [tipID, tip] : level.tips)
        if (auto hint = FindOneTipMove(tipID))
            return hint;
    return std::nullopt;
}

// Only destinations are compared: a step that reaches the right tile another way is on track.
std::optional<HintData> HintsModel::ValidateOneTipMoves(int tipID) const {
    const auto moves = HistoryOf(gameplayModel_, tipID);
    const auto solution = SolutionOf(gameplayModel_.levelModel(), tipID);
    for (size_t i = 0; i < moves.size(); ++i) {
        if (i < solution.size() && moves[i].destination->id == solution[i].destinationID)
            continue;
        // A tile with a tip on it cannot be clicked, so point one step further back. The first
        // step starts on the tip's own source, where no other tip can stand.
        if (i > 0 && AnyTipStandsOn(*moves[i].source))
            --i;
        return HintData(moves[i].source->id, Point2D::zero, 0);
    }
    return std::nullopt;
}

std::optional<HintData> HintsModel::FindOneTipMove(int tipID) const {
    const size_t done = HistoryOf(gameplayModel_, tipID).size();
    const auto solution = SolutionOf(gameplayModel_.levelModel(), tipID);
    if (done >= solution.size())
        return std::nullopt;
    const SerializedGameplayEventData& next = solution[done];
    return HintData(next.sourceID, next.direction, next.hintSize > 1 ? next.hintSize : 1);
}

bool HintsModel::AnyTipStandsOn(const TileModel& tile) const {
    for (const auto& [tipID, tip] : gameplayModel_.levelModel().tips)
        if (tip->position == tile.position)
            return true;
    return false;
}
