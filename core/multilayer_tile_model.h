// MultilayerTileModel: a tile that takes two paths of any colours, one per layer. The layers'
// colours never move between layers; the tip ids behave as a stack of two whose top is LastTipID,
// so undoing either path leaves the other one's tip as the tile's last tip.
#pragma once

#include "core/tile_model.h"

class MultilayerTileModel : public TileModel {
  public:
    MultilayerTileModel(int id, Point2D position) : TileModel(TileType::Multilayer, id, position) {}

    // Colour value of the second layer; 0 = empty.
    int value2 = 0;
    // Whether the last Fill or non-forced UnFill changed layer 2.
    bool lastChangedLayer2 = false;

    int LastTipID() const override { return lastTipID2 != -1 ? lastTipID2 : lastTipID; }
    bool CanFill(int /*colorValue*/) const override { return value == 0 || value2 == 0; }
    void Fill(int colorValue, int tipID) override;
    void UnFill(int colorValue, int tipID, bool force) override;
    bool IsFilled() const override { return value != 0 && value2 != 0; }

  private:
    int lastTipID2 = -1;
};
