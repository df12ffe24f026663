/*
 * Implements the single-layer fill state of a tile and cloning for all kinds.
 */
#include "core/tile_model.h"

#include "core/log.h"
#include "core/tile_factory.h"

void TileModel::Fill(int colorValue, int tipID) {
    value = colorValue;
    lastTipID = tipID;
}

void TileModel::UnFill(int /*colorValue*/, int tipID, bool force) {
    value = 0;
    if (force || tipID == lastTipID)
        lastTipID = -1;
    else
        LogError("Wrong tip id!");
}

// Needs no override: tileType selects the class and the virtual getters supply its parameters.
std::unique_ptr<TileModel> TileModel::DeepClone() const {
    return TileFactory::CreateTileModel(tileType, id, position, parameter1(), parameter2());
}
