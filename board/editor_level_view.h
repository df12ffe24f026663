// The level editor's grid on screen: EditorLevelView makes one EditorTile per cell of its grid
// (creation order x outer, y inner, each at local (x - width / 2, y - height / 2)); a press on a
// tile steps its kind (left forward, right backward, middle keeps) and redraws it with the
// LevelEditorGraphicsProvider's sprites and colours.
//
// The view owns its EditorGrid (generation/level_editor_grid.h); the level editor controller
// converts it. Views and tiles live in the editor scene and go with it.
#pragma once

#include <functional>
#include <vector>

#include "board/color_config.h"
#include "generation/level_editor_grid.h"
#include "platform/input/pointer_handlers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/sprites/sprite_set.h"

// Four sprites (tile, star, outline, forced colour) and the colour scheme the editor draws
// with, taken when it is made. One per editor scene.
class LevelEditorGraphicsProvider : public platform::Component {
  public:
    // Null sprites draw blank ones (logic-only runs).
    LevelEditorGraphicsProvider(const platform::SpriteSet* sprites, ColorConfig colors);

    platform::Sprite tileSprite, starSprite, outlineSprite, forcedColorSprite;
    const ColorConfig colors;

    // Colour value v (1-based) of the scheme.
    platform::Color ValueColor(int value) const { return colors.ColorOf(std::max(value, 1)); }
    // Throws std::logic_error when the loaded scenes have none.
    static const LevelEditorGraphicsProvider& Find(const platform::SceneManager& scenes);
};

class EditorLevelView;

// One cell on screen: a one-unit collider and three sprite layers (background, foreground, tip).
class EditorTile : public platform::Component, public platform::IPointerDownHandler {
  public:
    EditorTile(EditorLevelView& view, VarnFramework::Utils::Math::Point2D position);

    const EditorCell& cell() const;
    platform::SpriteRenderer* background = nullptr;
    platform::SpriteRenderer* foreground = nullptr;
    platform::SpriteRenderer* tip = nullptr;

    // Redraws the layers from the cell (the drawing table in editor_level_view.cpp).
    void ConfigureTileSprites();
    void OnPointerDown(const platform::PointerEventData& eventData) override;

  private:
    EditorLevelView& view_;
    VarnFramework::Utils::Math::Point2D position_;
};

class EditorLevelView : public platform::Component {
  public:
    // The value a click gives new sources, destinations and forced-colour tiles.
    using ValueSource = std::function<int()>;
    explicit EditorLevelView(ValueSource value) : value_(std::move(value)) {}

    // Makes the grid and its tiles; throws what EditorGrid throws. Once per view.
    void Initialize(VarnFramework::Utils::Math::Point2D size);

    EditorGrid& grid() { return *grid_; }
    const EditorGrid& grid() const { return *grid_; }
    // In creation order; empty before Initialize.
    const std::vector<EditorTile*>& tiles() const { return tiles_; }
    EditorTile* Tile(VarnFramework::Utils::Math::Point2D position) const;

    // Steps a cell's kind as a click with `step` does, and redraws it.
    void Click(VarnFramework::Utils::Math::Point2D position, EditorStep step);
    // Redraws every tile from the grid (after the grid changed as a whole).
    void Redraw();

  private:
    ValueSource value_;
    std::optional<EditorGrid> grid_;
    std::vector<EditorTile*> tiles_;
};
