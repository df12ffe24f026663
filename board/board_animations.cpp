#include "board/board_animations.h"

#include "board/connection_view.h"
#include "board/tile_views.h"
#include "board/tip_view.h"

float MoveAnimation::ExecuteOn(TipView* target) {
    return target ? target->Move(position, duration, reportedDuration) : 0;
}

float TeleportAnimation::ExecuteOn(TipView* target) {
    return target ? target->Teleport(position, duration, reportedDuration) : 0;
}

float MoveEndedAnimation::ExecuteOn(TipView* target) {
    if (target)
        target->MovementEnded();
    return 0;
}

float TipWinAnimation::ExecuteOn(TipView* target) {
    return target ? target->AnimateWin() : 0;
}

// Used for teleport tiles; the movement controller fills multilayer tiles itself, by layer.
float FillAnimation::ExecuteOn(TileView* target) {
    return target ? target->Fill(color, true) : 0;
}

float UnfillAnimation::ExecuteOn(TileView* target) {
    if (auto* multilayer = dynamic_cast<MultilayerTileView*>(target))
        return multilayer->UnFill(layer2);
    return target ? target->UnFill() : 0;
}

float TileWinAnimation::ExecuteOn(TileView* target) {
    if (auto* multilayer = dynamic_cast<MultilayerTileView*>(target))
        return multilayer->AnimateWin(direction, layer2);
    return target ? target->AnimateWin(direction) : 0;
}

float DisableAnimation::ExecuteOn(ConnectionView* target) {
    return target ? target->DisableAnimation() : 0;
}
