/*
 * Turns the cells of an EditorGrid into scene objects and keeps their sprites in step with the
 * cells. A press goes from EditorTile::OnPointerDown to EditorLevelView::Click, which changes the
 * cell in the grid and then has the tile at that position read it back in ConfigureTileSprites. A
 * tile stores its position but no cell state, so what is drawn comes from the grid. Initialize has
 * to run first: it makes the grid, the tile objects and the three layers that the drawing writes
 * to.
 */
#include "board/editor_level_view.h"

#include <stdexcept>

#include "platform/input/collider_2d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

using platform::Color;
using platform::SpriteRenderer;
using platform::SpriteShape;
using VarnFramework::Utils::Math::Point2D;

namespace {

// A null set gives a default-made sprite, so the provider can be built without any art.
platform::Sprite SpriteOf(const platform::SpriteSet* sprites, SpriteShape shape) {
    return sprites ? sprites->Get(shape) : platform::Sprite{};
}

// Each layer is a child object with its own transform, so Set can scale it without scaling the
// tile or its collider.
SpriteRenderer& AddLayer(platform::GameObject& parent, const char* name, int order) {
    platform::GameObject& object = parent.manager().CreateGameObject(name, &parent.transform());
    auto& layer = object.AddComponent<SpriteRenderer>();
    layer.sortingOrder = order;
    return layer;
}

void Set(SpriteRenderer& layer, platform::Sprite sprite, Color color, float scale = 1) {
    layer.sprite = sprite;
    layer.color = color;
    layer.transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

LevelEditorGraphicsProvider::LevelEditorGraphicsProvider(const platform::SpriteSet* sprites,
                                                         ColorConfig colors)
    : tileSprite(SpriteOf(sprites, SpriteShape::RoundedSquare)),
      starSprite(SpriteOf(sprites, SpriteShape::Star)),
      outlineSprite(SpriteOf(sprites, SpriteShape::RoundedSquareOutline)),
      forcedColorSprite(SpriteOf(sprites, SpriteShape::Ring)),
      colors(std::move(colors)) {}

const LevelEditorGraphicsProvider& LevelEditorGraphicsProvider::Find(
    const platform::SceneManager& scenes) {
    const auto* provider = scenes.FindObjectOfType<LevelEditorGraphicsProvider>();
    if (!provider)
        throw std::logic_error("[Editor] The scene has no LevelEditorGraphicsProvider");
    return *provider;
}

EditorTile::EditorTile(EditorLevelView& view, Point2D position)
    : view_(view), position_(position) {}

// The lookup is dereferenced unchecked, so the position must lie on the grid. Initialize makes
// tiles from the grid's own cells, which keeps that true.
const EditorCell& EditorTile::cell() const {
    return *view_.grid().Cell(position_);
}

void EditorTile::OnPointerDown(const platform::PointerEventData& eventData) {
    switch (eventData.button) {
        case platform::PointerButton::Left:
            return view_.Click(position_, EditorStep::Forward);
        case platform::PointerButton::Right:
            return view_.Click(position_, EditorStep::Backward);
        case platform::PointerButton::Middle:
            return view_.Click(position_, EditorStep::Keep);
    }
}

// Every layer starts bare at scale 1; then the cell's kind decides.
void EditorTile::ConfigureTileSprites() {
    // Looked up at every redraw, so the provider must already be in the scene when
    // EditorLevelView::Initialize ends with its Redraw.
    const auto& graphics = LevelEditorGraphicsProvider::Find(scenes());
    // Clearing first lets each case name just the layers it uses. Without it, a teleport stepped
    // to a star would keep its outlines in the background and tip.
    for (SpriteRenderer* layer : {background, foreground, tip})
        Set(*layer, {}, Color::white());
    const Color mark = graphics.colors.tileForegroundColor;
    const EditorCell& c = cell();
    // Read for every kind, even those that don't use it; ValueColor raises anything below 1 to 1,
    // so a parameter1 of 0 gives the colour of value 1.
    const Color value = graphics.ValueColor(c.parameter1);
    switch (c.type) {
        case TileType::Empty:
            return Set(*background, graphics.tileSprite, {1, 1, 1, 0.1f}, 0.25f);
        case TileType::Standard:
            return Set(*background, graphics.outlineSprite, mark);
        case TileType::Source:
            Set(*foreground, graphics.tileSprite, value);
            // The larger outline is what tells a source from a destination, which draws the same
            // filled square in the same colour.
            return Set(*tip, graphics.outlineSprite, value, 1.5f);
        case TileType::Destination:
            return Set(*foreground, graphics.tileSprite, value);
        case TileType::Multilayer:
            Set(*background, graphics.outlineSprite, mark);
            return Set(*foreground, graphics.tileSprite, mark, 0.45f);
        case TileType::ForcedColor:
            return Set(*foreground, graphics.forcedColorSprite, value);
        case TileType::Teleport:
            Set(*background, graphics.outlineSprite, mark);
            Set(*foreground, graphics.outlineSprite, mark, 0.65f);
            return Set(*tip, graphics.outlineSprite, mark, 0.3f);
        case TileType::Warp:
            return;
        case TileType::Star:
            return Set(*foreground, graphics.starSprite, mark);
    }
}

void EditorLevelView::Initialize(Point2D size) {
    // A second run would append new tiles behind the old ones in tiles_, and cell ids would then
    // pick tiles of the first grid.
    if (grid_)
        throw std::logic_error("[Editor] The grid is made once");
    grid_.emplace(size);
    for (const EditorCell& cell : grid_->cells()) {
        platform::GameObject& object = scenes().CreateGameObject(
            "EditorTile " + std::to_string(cell.position.x) + "," + std::to_string(cell.position.y),
            &transform());
        // With a width of 5, x runs from 0 - 2.5 = -2.5 to 4 - 2.5 = 1.5, so the middle of the
        // tiles is at -0.5 and not at 0. EditorCamera allows for this half unit.
        object.transform().SetLocalPosition(
            {static_cast<float>(cell.position.x) - static_cast<float>(size.x) * 0.5f,
             static_cast<float>(cell.position.y) - static_cast<float>(size.y) * 0.5f, 0});
        object.AddComponent<platform::BoxCollider2D>();
        auto& tile = object.AddComponent<EditorTile>(*this, cell.position);
        tile.background = &AddLayer(object, "Background", 0);
        tile.foreground = &AddLayer(object, "Foreground", 1);
        tile.tip = &AddLayer(object, "Tip", 2);
        // Tile uses a cell's id as an index into this list, so the order must stay that of
        // grid_->cells().
        tiles_.push_back(&tile);
    }
    Redraw();
}

EditorTile* EditorLevelView::Tile(Point2D position) const {
    // Null covers both a view without a grid and a position for which the grid has no cell.
    if (!grid_ || !grid_->Cell(position))
        return nullptr;
    return tiles_[static_cast<std::size_t>(grid_->Cell(position)->id)];
}

void EditorLevelView::Click(Point2D position, EditorStep step) {
    EditorCell* cell = grid_ ? grid_->Cell(position) : nullptr;
    if (!cell)
        return;
    // The value source is asked at each click, whatever the step or kind, so it must not be an
    // empty function. The redraw follows because it reads the changed cell.
    grid_->Click(*cell, step, value_());
    Tile(position)->ConfigureTileSprites();
}

void EditorLevelView::Redraw() {
    for (EditorTile* tile : tiles_)
        tile->ConfigureTileSprites();
}
