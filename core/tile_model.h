// TileModel: one tile of the board and the base of every tile kind. A tile knows which colour
// values it accepts (CanFill), holds the colour that fills it (value, 0 = empty) and remembers the
// tip whose path filled it (LastTipID). Standard and star tiles are plain TileModels; the other
// kinds derive from it. Fill never checks CanFill: callers ask first.
//
// Tiles are owned by their LevelModel; everything else holds plain pointers to them.
#pragma once

#include <memory>

#include "core/point2d.h"
#include "core/tile_type.h"

class TileModel {
  public:
    using Point2D = VarnFramework::Utils::Math::Point2D;

    TileModel(TileType tileType, int id, Point2D position)
        : position(position), id(id), tileType(tileType) {}
    virtual ~TileModel() = default;
    TileModel(const TileModel&) = delete;
    TileModel& operator=(const TileModel&) = delete;

    Point2D position;
    int id;
    const TileType tileType;
    int value = 0;

    // Id of the tip whose path filled the tile; -1 = none.
    virtual int LastTipID() const { return lastTipID; }
    virtual bool CanFill(int /*colorValue*/) const { return value == 0; }
    virtual void Fill(int colorValue, int tipID);
    // Empties the tile. Unless forced, a tip id other than the filling one is logged as an error
    // and leaves the recorded tip id alone.
    virtual void UnFill(int colorValue, int tipID, bool force);
    virtual bool IsFilled() const { return value != 0; }
    // Kind-specific stored parameters, as in a level record.
    virtual int parameter1() const { return 0; }
    virtual int parameter2() const { return 0; }

    // A fresh, empty tile of the same kind and layout: fill state and tip ids are not copied.
    std::unique_ptr<TileModel> DeepClone() const;

  protected:
    int lastTipID = -1;
};
