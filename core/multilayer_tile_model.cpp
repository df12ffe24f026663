/*
 * Fills and clears a tile with two colour layers and a separate stack of two tip ids. Colours stay
 * in their layer, while tip ids move down when the lower one leaves.
 */
#include "core/multilayer_tile_model.h"

#include "core/log.h"

void MultilayerTileModel::Fill(int colorValue, int tipID) {
    if (value == 0) {
        value = colorValue;
        lastChangedLayer2 = false;
    } else if (value2 == 0) {
        value2 = colorValue;
        lastChangedLayer2 = true;
    }
    if (lastTipID == -1)
        lastTipID = tipID;
    else if (lastTipID2 == -1)
        lastTipID2 = tipID;
    else
        LogError("Already filled!");
}

void MultilayerTileModel::UnFill(int colorValue, int tipID, bool force) {
    if (force) {
        // A forced clear empties both layers at once, whatever colour and tip are passed.
        value = value2 = 0;
        lastTipID = lastTipID2 = -1;
        return;
    }
    if (colorValue != value && colorValue != value2)
        LogError("Cant unfill not filled value!");
    // Layer 2 first: when both layers hold the same colour, the later path leaves first.
    if (colorValue == value2) {
        value2 = 0;
        lastChangedLayer2 = true;
    } else if (colorValue == value) {
        value = 0;
        lastChangedLayer2 = false;
    }
    if (tipID != lastTipID && tipID != lastTipID2)
        LogError("Cannot unfill not filled tipID!");
    // Tips 3 and 7 are stored: removing 3 moves 7 down, removing 7 leaves 3, and the upper slot
    // ends empty.
    if (tipID != lastTipID2)
        lastTipID = lastTipID2;
    lastTipID2 = -1;
}
