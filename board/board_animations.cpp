/*
 * Turns each step into one call on a tip, tile or connection view and passes the view's answer
 * back as the sequencer's wait in seconds. A null target makes a step do nothing and report 0, so
 * the sequence moves straight on.
 */
#include "board/board_animations.h"

#include "board/connection_view.h"
#include "board/tile_views.h"
#include "board/tip_view.h"

float MoveAnimation::Execute(TipView* target) {
    return target ? target->Move(position, duration, reportedDuration) : 0;
}

float TeleportAnimation::Execute(TipView* target) {
    return target ? target->Teleport(position, duration, reportedDuration) : 0;
}

float MoveEndedAnimation::Execute(TipView* target) {
    if (target)
        target->MovementEnded();
    return 0;
}

float TipWinAnimation::Execute(TipView* target) {
    return target ? target->AnimateWin() : 0;
}

// Used for teleport tiles; the movement controller fills multilayer tiles itself, by layer.
float FillAnimation::Execute(TileView* target) {
    return target ? target->Fill(color, true) : 0;
}

float UnfillAnimation::Execute(TileView* target) {
    // Tried first because a multilayer tile must be told which layer to empty. A null target fails
    // the cast too and ends in the 0 below.
    if (auto* multilayer = dynamic_cast<MultilayerTileView*>(target))
        return multilayer->UnFill(layer2);
    return target ? target->UnFill() : 0;
}

float TileWinAnimation::Execute(TileView* target) {
    if (auto* multilayer = dynamic_cast<MultilayerTileView*>(target))
        return multilayer->AnimateWin(direction, layer2);
    return target ? target->AnimateWin(direction) : 0;
}

float DisableAnimation::Execute(ConnectionView* target) {
    return target ? target->DisableAnimation() : 0;
}
