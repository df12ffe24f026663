// What dragging a tip toward a neighbouring cell means under the rules, decided from the rules
// model alone: nothing, a push against a closed side, a step, an undo of the last step, or an undo
// that takes a warp step back out over the edge it came in by. The movement controller asks once
// per drag event and per tile the tip comes over, and animates the records ApplyDrag returns; it
// never works out from tile positions what kind of step it was.
//
// Plain functions over a rules model the caller owns; an answer holds a pointer into its level
// and is good until the next change to the rules model.
#pragma once

#include <vector>

#include "core/gameplay_model.h"

struct DragAnswer {
    enum class Kind { Nothing, Push, Step, Undo, WarpUndo };
    Kind kind = Kind::Nothing;
    // A Step that leaves through a warp: no tile lies past the edge for the tip to come over.
    bool throughWarp = false;
    // Undo and WarpUndo: the tile the undo brings the tip back to.
    const TileModel* back = nullptr;
};

// `offset`: from the tile the tip stands on toward the cell dragged to, in tile steps. Anything
// but one orthogonal step, or an unknown tip, is Nothing.
DragAnswer AnswerDrag(const GameplayModel& rules, int tipID,
                      VarnFramework::Utils::Math::Point2D offset);

struct AppliedDrag {
    DragAnswer answer;
    // A Step's move record; an Undo's or WarpUndo's undo records (two when the tip steps back
    // onto a teleport exit); none otherwise.
    std::vector<GameplayEventData> records;
};

// Makes what AnswerDrag says.
AppliedDrag ApplyDrag(GameplayModel& rules, int tipID, VarnFramework::Utils::Math::Point2D offset);
