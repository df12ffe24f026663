/*
 * Translates a drag into a rules operation: AnswerDrag only reads the rules model, and ApplyDrag
 * takes that answer first and then makes the move or undo it names.
 */
#include "core/drag_answer.h"

using VarnFramework::Utils::Math::Point2D;

DragAnswer AnswerDrag(const GameplayModel& rules, int tipID, Point2D offset) {
    if (!rules.levelModel().GetTip(tipID) || !LevelModel::ValidateDirection(offset))
        return {};
    // Asked before the move test, so dragging against the last step takes it back instead of being
    // judged as a new step.
    if (rules.CanPlayerUndo(tipID, offset)) {
        // CanPlayerUndo has just found a last step, so the history exists and is not empty.
        const GameplayEventData& last = rules.moves().Find(tipID)->back();
        return {last.IsWarp() ? DragAnswer::Kind::WarpUndo : DragAnswer::Kind::Undo, false,
                last.source};
    }
    if (!rules.CanPlayerMove(tipID, offset))
        return {DragAnswer::Kind::Push};
    return {DragAnswer::Kind::Step, rules.StepsThroughWarp(tipID, offset)};
}

AppliedDrag ApplyDrag(GameplayModel& rules, int tipID, Point2D offset) {
    AppliedDrag applied{AnswerDrag(rules, tipID, offset), {}};
    switch (applied.answer.kind) {
        case DragAnswer::Kind::Step:
            applied.records.push_back(rules.HandlePlayerMove(tipID, offset));
            break;
        case DragAnswer::Kind::Undo:
        case DragAnswer::Kind::WarpUndo:
            applied.records = rules.HandlePlayerUndo(tipID);
            break;
        default:
            break;
    }
    return applied;
}
