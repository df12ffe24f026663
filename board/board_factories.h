// The object templates of the board's views and the scene singletons that copy them: one template
// per tile kind, the tip, the connection segment and the hint. The templates are built in code
// from the procedural sprites; a board without sprites (logic tests) gets blank ones.
//
// Layout of a tile or tip: its own object stands at the grid position; its visual centre, half a
// step up and right, holds the graphics and the collider, one step wide for tiles so that a
// dragged tip counts as over the next tile from the midpoint on.
#pragma once

#include "board/color_config.h"
#include "board/connection_view.h"
#include "board/hint_view.h"
#include "board/tile_views.h"
#include "board/tip_view.h"
#include "core/level_model.h"
#include "platform/scene/component.h"
#include "platform/sprites/color_symbols.h"
#include "platform/sprites/sprite_set.h"

// Sorting orders of the board's sprites, back to front.
namespace BoardLayers {
inline constexpr int EMPTY = 0;
inline constexpr int TILE = 1;
inline constexpr int MARK = 2;
inline constexpr int CONNECTION = 3;
inline constexpr int FILL = 4;
inline constexpr int SYMBOL_BADGE = 5;
inline constexpr int SYMBOL = 6;
inline constexpr int FLASH = 2;  // a ripple under the path, over the tiles
inline constexpr int TIP = 7;
inline constexpr int TIP_SYMBOL = 8;
inline constexpr int HINT = 9;
}  // namespace BoardLayers

// The sprites the templates draw with; null gives blank sprites.
class BoardSprites : public platform::Component {
  public:
    explicit BoardSprites(const platform::SpriteSet* sprites,
                          const platform::ColorSymbolSet* symbols = nullptr)
        : sprites(sprites), symbols(symbols) {}
    platform::Sprite Get(platform::SpriteShape shape) const {
        return sprites ? sprites->Get(shape) : platform::Sprite{};
    }
    // The symbol of path colour `value` (1-based).
    platform::Sprite Symbol(int value) const {
        return symbols && value >= 1 ? symbols->ForColor(value) : platform::Sprite{};
    }
    const platform::SpriteSet* const sprites;
    const platform::ColorSymbolSet* const symbols;
};

class TileViewFactory : public platform::Component {
  public:
    // A new tile view of the tile's kind at its grid position under `parent`, initialized with
    // the scheme's colours. Throws std::logic_error when the scene has no factory.
    static TileView& CreateTileView(const TileModel& tileModel, platform::Transform& parent,
                                    const LevelModel& levelModel, const ColorConfig& colors);
    static EmptyTileView& CreateEmptyTileView(VarnFramework::Utils::Math::Point2D position,
                                              platform::Transform& parent,
                                              const LevelModel& levelModel,
                                              const ColorConfig& colors);
};

class TipViewFactory : public platform::Component {
  public:
    static TipView& CreateTipView(const TipModel& tipModel, platform::Transform& parent,
                                  const LevelModel& levelModel, const ColorConfig& colors);
};

class HintFactory : public platform::Component {
  public:
    static HintView& CreateHintView(platform::Transform& parent);
};

// The connection segment's template for the ConnectionFactory.
platform::ObjectTemplate ConnectionTemplate(const BoardSprites& sprites);

// Local position of a view at a grid position: the content box's centre at the origin.
platform::Vector3 BoardPlacement(VarnFramework::Utils::Math::Point2D position,
                                 const LevelModel& levelModel);
