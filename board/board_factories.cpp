/*
 * Builds the board's views as trees of scene objects: tiles, holes, tips, hints and the template
 * for connections. Placed views share one layout, an object at the cell's corner with a Root child
 * at its centre, and the graphics hang below that root. Tile kinds start from a common base, then
 * add or swap renderers. A view's renderer pointers are filled in before its Initialize is called,
 * and sprites come from the BoardSprites component that the scene must hold.
 */
#include "board/board_factories.h"

#include <stdexcept>

#include "board/color_symbol_mark.h"
#include "core/warp_tile_model.h"
#include "platform/input/collider_2d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"

using platform::Color;
using platform::GameObject;
using platform::SpriteRenderer;
using platform::SpriteShape;
using platform::Transform;
using platform::Vector3;
using Point2D = VarnFramework::Utils::Math::Point2D;

namespace {

// Sizes in tile steps.
constexpr float TILE_SIZE = 0.9f;
// The dot in the middle, used by every tile kind except sources, destinations and stars.
constexpr float FILL_SIZE = 0.42f;
constexpr float SOURCE_SIZE = 0.36f;  // hidden under the tip, even at the small end of its pulse
// Also the size of a multilayer tile's frame and of the mark under it, which have to line up.
constexpr float DESTINATION_SIZE = 0.6f;
constexpr float TIP_SIZE = 0.72f;
constexpr float STAR_SIZE = 0.72f;
constexpr float CONNECTION_WIDTH = 0.24f;
constexpr float HINT_WIDTH = 0.4f;
constexpr float RING_SIZE = 0.8f;
constexpr float TIP_COLLIDER_RADIUS = 0.5f;
// Colour symbols: on the tip, on a source's mark, and on a badge inside a destination's ring or
// on a forced-colour tile.
constexpr float TIP_SYMBOL_SIZE = 0.4f;
// Smaller than the 0.36 badge, which leaves a rim of 0.06 of the badge's colour on each side of
// the symbol.
constexpr float TILE_SYMBOL_SIZE = 0.24f;
constexpr float SYMBOL_BADGE_SIZE = 0.36f;
// Marks drawn on empty special tiles (outlines, rings, portals): the tile colour lifted toward
// white, so they read on the tile itself.
constexpr float MARK_LIFT = 0.3f;

const BoardSprites& Sprites(const platform::SceneManager& scenes) {
    const auto* sprites = scenes.FindObjectOfType<BoardSprites>();
    // A scene without sprites is a setup error, so it stops here instead of handing out a null
    // reference.
    if (!sprites)
        throw std::logic_error("[Board] The scene has no BoardSprites");
    return *sprites;
}

Color MarkColor(const ColorConfig& colors) {
    // A channel of 0.2 becomes 0.2 + 0.8 * 0.3 = 0.44, while a channel already at 1 stays there.
    return platform::Lerp(colors.tileForegroundColor, Color::white(), MARK_LIFT);
}

SpriteRenderer& AddSprite(GameObject& parent, const char* name, platform::Sprite sprite, float size,
                          int order) {
    // Each sprite gets an object of its own under `parent`, so it can be moved or scaled without
    // touching its siblings. Size starts out square; callers that need a bar or an arrow change
    // the renderer afterwards.
    GameObject& object = parent.manager().CreateGameObject(name, &parent.transform());
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = {size, size};
    renderer.sortingOrder = order;
    return renderer;
}

// The symbol of path colour `value` on `parent`, over a badge of the colour when `badged`.
ColorSymbolMark& AddColorSymbol(GameObject& parent, const BoardSprites& sprites, int value,
                                Color color, float size, int order, bool badged) {
    // Badge and symbol hang under one object, so they follow `parent` together. `size` and `order`
    // apply to the symbol alone; the badge has a fixed size and layer.
    GameObject& object = parent.manager().CreateGameObject("ColorSymbol", &parent.transform());
    auto& mark = object.AddComponent<ColorSymbolMark>();
    if (badged)
        mark.badge = &AddSprite(object, "Badge", sprites.Get(SpriteShape::Circle),
                                SYMBOL_BADGE_SIZE, BoardLayers::SYMBOL_BADGE);
    mark.symbol = &AddSprite(object, "Symbol", sprites.Symbol(value), size, order);
    mark.Initialize(color);
    return mark;
}

// The object at the grid position and its visual centre half a step up and right.
GameObject& CreatePlaced(const char* name, Point2D position, Transform& parent,
                         const LevelModel& levelModel, GameObject*& root) {
    GameObject& object = parent.gameObject().manager().CreateGameObject(name, &parent);
    object.transform().SetLocalPosition(BoardPlacement(position, levelModel));
    // Handed back through `root`, because callers hang their graphics and colliders on it and not
    // on the object returned.
    root = &object.manager().CreateGameObject("Root", &object.transform());
    root->transform().SetLocalPosition({0.5f, 0.5f, 0});
    return object;
}

// The parts every tile kind has: graphics root, background, fill, flash, collider.
template <class View>
View& CreateTileBase(const TileModel& tile, Transform& parent, const LevelModel& levelModel,
                     const BoardSprites& sprites, SpriteShape fillShape, float fillSize) {
    GameObject* root = nullptr;
    GameObject& object = CreatePlaced("Tile", tile.position, parent, levelModel, root);
    // The collider sits on the root, above Graphics in the tree, so scaling or turning the
    // graphics leaves the touch area as it is.
    root->AddComponent<platform::BoxCollider2D>();
    GameObject& graphics = object.manager().CreateGameObject("Graphics", &root->transform());
    // The view is returned without being initialized: the arguments differ by tile kind, and some
    // kinds still replace renderers first.
    auto& view = object.AddComponent<View>();
    view.rootTransform = &root->transform();
    view.allGraphicsTransform = &graphics.transform();
    // Renderer 1 is the background and renderer 2 the fill at this point. The star and multilayer
    // builders point renderer 1 at another sprite later, so its meaning depends on the tile kind.
    view.spriteRenderer1 =
        &AddSprite(graphics, "Background", sprites.Get(SpriteShape::RoundedSquare), TILE_SIZE,
                   BoardLayers::TILE);
    view.spriteRenderer2 =
        &AddSprite(graphics, "Fill", sprites.Get(fillShape), fillSize, BoardLayers::FILL);
    view.spriteTransform2 = &view.spriteRenderer2->transform();
    view.effectRenderer = &AddSprite(graphics, "Flash", sprites.Get(SpriteShape::Circle), TILE_SIZE,
                                     BoardLayers::FLASH);
    // Fully transparent, so a new tile shows no flash.
    view.effectRenderer->color = Color::clear();
    view.effectTransform = &view.effectRenderer->transform();
    return view;
}

TileView& CreateStandard(const TileModel& tile, Transform& parent, const LevelModel& level,
                         const BoardSprites& sprites, const ColorConfig& colors) {
    auto& view =
        CreateTileBase<TileView>(tile, parent, level, sprites, SpriteShape::Circle, FILL_SIZE);
    view.Initialize(tile.id, colors.tileForegroundColor);
    return view;
}

TileView& CreateSpecial(const TileModel& tile, Transform& parent, const LevelModel& level,
                        const BoardSprites& sprites, const ColorConfig& colors) {
    const bool destination = tile.tileType == TileType::Destination;
    // A destination gets a ring 0.6 wide, open in the middle for its badge. A source gets a solid
    // square of 0.36, small enough to lie under the 0.72 tip.
    auto& view = CreateTileBase<SpecialTileView>(
        tile, parent, level, sprites, destination ? SpriteShape::Ring : SpriteShape::RoundedSquare,
        destination ? DESTINATION_SIZE : SOURCE_SIZE);
    view.spriteRenderer1->color = colors.tileForegroundColor;
    // The two kinds keep their path colour in different fields: a destination in its first
    // parameter, a source in its value.
    const int value = destination ? tile.parameter1() : tile.value;
    view.Initialize(tile.id, colors.ColorOf(value), colors.tileForegroundColor, destination);
    // Only a destination gets a badge. A source's symbol lies directly on its mark, which already
    // has the path colour.
    AddColorSymbol(view.allGraphicsTransform->gameObject(), sprites, value, colors.ColorOf(value),
                   TILE_SYMBOL_SIZE, BoardLayers::SYMBOL, destination);
    return view;
}

TileView& CreateStar(const TileModel& tile, Transform& parent, const LevelModel& level,
                     const BoardSprites& sprites, const ColorConfig& colors) {
    // The outline takes the base's fill slot, so renderer 2 is the empty star and not the filled
    // one.
    auto& view = CreateTileBase<StarTileView>(tile, parent, level, sprites,
                                              SpriteShape::StarOutline, STAR_SIZE);
    GameObject& graphics = view.allGraphicsTransform->gameObject();
    // Has to come before renderer 1 is pointed at the star below, or the view would lose the tile
    // square.
    view.spriteRenderer3 = view.spriteRenderer1;  // the tile square is the tinted underlay
    view.spriteRenderer1 =
        &AddSprite(graphics, "Star", sprites.Get(SpriteShape::Star), STAR_SIZE, BoardLayers::FILL);
    view.spriteTransform1 = &view.spriteRenderer1->transform();
    // The base put the outline on the fill layer, which the solid star now takes, so the outline
    // moves to the layer for marks.
    view.spriteRenderer2->sortingOrder = BoardLayers::MARK;
    view.spriteRenderer1->color = Color::clear();
    // Keeps the tile's colour and drops only the alpha, so the square is invisible at first but
    // already has its tint.
    view.spriteRenderer3->color = colors.tileForegroundColor.WithAlpha(0);
    view.Initialize(tile.id, colors.tileForegroundColor);
    return view;
}

TileView& CreateTeleport(const TileModel& tile, Transform& parent, const LevelModel& level,
                         const BoardSprites& sprites, const ColorConfig& colors) {
    auto& view = CreateTileBase<TeleportTileView>(tile, parent, level, sprites, SpriteShape::Circle,
                                                  FILL_SIZE);
    GameObject& graphics = view.allGraphicsTransform->gameObject();
    // The two rings have the same size, place and layer. They are told apart only by the separate
    // transforms that the view receives for them.
    view.effectRenderer2 =
        &AddSprite(graphics, "Ring2", sprites.Get(SpriteShape::Ring), RING_SIZE, BoardLayers::MARK);
    view.effectTransform2 = &view.effectRenderer2->transform();
    view.effectRenderer3 =
        &AddSprite(graphics, "Ring3", sprites.Get(SpriteShape::Ring), RING_SIZE, BoardLayers::MARK);
    view.effectTransform3 = &view.effectRenderer3->transform();
    view.Initialize(tile.id, colors.tileForegroundColor, MarkColor(colors));
    return view;
}

// Layer 1 is a dot in the middle, layer 2 a frame around it, over a frame mark for the empty tile.
TileView& CreateMultilayer(const TileModel& tile, Transform& parent, const LevelModel& level,
                           const BoardSprites& sprites, const ColorConfig& colors) {
    // The base's dot stays in renderer 2 and serves as layer 1; renderer 1 is given to layer 2
    // further down.
    auto& view = CreateTileBase<MultilayerTileView>(tile, parent, level, sprites,
                                                    SpriteShape::Circle, FILL_SIZE);
    GameObject& graphics = view.allGraphicsTransform->gameObject();
    // Coloured here because the view's pointer to the background is overwritten below, after which
    // its Initialize can no longer reach it that way.
    view.spriteRenderer1->color = colors.tileForegroundColor;
    // Has the same shape and size as the Layer2 sprite, so the filled frame falls exactly on the
    // mark. The view gets no pointer to it, so its colour is set here.
    AddSprite(graphics, "Mark", sprites.Get(SpriteShape::RoundedSquareOutline), DESTINATION_SIZE,
              BoardLayers::MARK)
        .color = MarkColor(colors);
    view.spriteRenderer1 =
        &AddSprite(graphics, "Layer2", sprites.Get(SpriteShape::RoundedSquareOutline),
                   DESTINATION_SIZE, BoardLayers::FILL);
    view.Initialize(tile.id, colors.tileForegroundColor);
    return view;
}

TileView& CreateForcedColor(const TileModel& tile, Transform& parent, const LevelModel& level,
                            const BoardSprites& sprites, const ColorConfig& colors) {
    auto& view = CreateTileBase<ForcedColorTileView>(tile, parent, level, sprites,
                                                     SpriteShape::Circle, FILL_SIZE);
    // The first parameter holds the forced colour, which the view gets beside the plain tile
    // colour. The badge and symbol below use the same value.
    view.Initialize(tile.id, colors.ColorOf(tile.parameter1()), colors.tileForegroundColor);
    AddColorSymbol(view.allGraphicsTransform->gameObject(), sprites, tile.parameter1(),
                   colors.ColorOf(tile.parameter1()), TILE_SYMBOL_SIZE, BoardLayers::SYMBOL, true);
    return view;
}

// The portal: a bar along the edge the warp leaves through.
TileView& CreateWarp(const TileModel& tile, Transform& parent, const LevelModel& level,
                     const BoardSprites& sprites, const ColorConfig& colors) {
    auto& view =
        CreateTileBase<WarpTileView>(tile, parent, level, sprites, SpriteShape::Circle, FILL_SIZE);
    // The cast is unchecked: a tile whose type is Warp must really be a WarpTileModel.
    // CreateTileView picks this builder by that type alone.
    const Point2D direction = static_cast<const WarpTileModel&>(tile).warpDirection;
    GameObject& holder = view.allGraphicsTransform->gameObject().manager().CreateGameObject(
        "Portal", view.allGraphicsTransform);
    // For direction (1, 0) the bar's centre lies 0.36 to the right. At 0.14 thick it spans 0.29 to
    // 0.43, just inside the tile's edge at 0.45.
    holder.transform().SetLocalPosition(Vector3(direction.x * 0.36f, direction.y * 0.36f, 0));
    // The holder carries both offset and rotation, so one upright bar serves every direction.
    holder.transform().SetLocalRotation(direction.ToDegrees());
    view.portalRenderer =
        &AddSprite(holder, "Bar", sprites.Get(SpriteShape::Connection), 1, BoardLayers::MARK);
    // Replaces the square size of 1 passed to AddSprite: thin along the direction of the warp and
    // long across it.
    view.portalRenderer->size = {0.14f, 0.62f};
    // Centres the bar on its holder; with the pivot elsewhere the offset above would not give the
    // bar's middle.
    view.portalRenderer->sprite.pivot = {0.5f, 0.5f};
    view.portalRenderer->drawMode = platform::SpriteDrawMode::Sliced;
    view.Initialize(tile.id, colors.tileForegroundColor, MarkColor(colors));
    return view;
}

}  // namespace

// Centres the level's used area on the parent. With size (5, 5) and shift (0, 0), cell (2, 2)
// gives 2 - 0 - 2.5 = -0.5 on both axes, and the root's half step then puts that tile's middle at
// 0. Every placed view uses this, so a change here moves tiles, holes and tips alike.
platform::Vector3 BoardPlacement(Point2D position, const LevelModel& levelModel) {
    const auto box = levelModel.FindRealContentSizeAndShift();
    const Point2D size = box.first(), shift = box.second();
    return {position.x - shift.x - size.x * 0.5f, position.y - shift.y - size.y * 0.5f, 0};
}

TileView& TileViewFactory::CreateTileView(const TileModel& tileModel, Transform& parent,
                                          const LevelModel& levelModel, const ColorConfig& colors) {
    // Looked up before anything is built, so a scene without sprites throws here and leaves no
    // half-made tile.
    const BoardSprites& sprites = Sprites(parent.gameObject().manager());
    switch (tileModel.tileType) {
        case TileType::Source:
        case TileType::Destination:
            return CreateSpecial(tileModel, parent, levelModel, sprites, colors);
        case TileType::Star:
            return CreateStar(tileModel, parent, levelModel, sprites, colors);
        case TileType::Teleport:
            return CreateTeleport(tileModel, parent, levelModel, sprites, colors);
        case TileType::Multilayer:
            return CreateMultilayer(tileModel, parent, levelModel, sprites, colors);
        case TileType::ForcedColor:
            return CreateForcedColor(tileModel, parent, levelModel, sprites, colors);
        case TileType::Warp:
            return CreateWarp(tileModel, parent, levelModel, sprites, colors);
        case TileType::Standard:
        case TileType::Empty:
            // Leads to the plain tile after the switch, which also takes any type that no case
            // names.
            break;
    }
    return CreateStandard(tileModel, parent, levelModel, sprites, colors);
}

EmptyTileView& TileViewFactory::CreateEmptyTileView(Point2D position, Transform& parent,
                                                    const LevelModel& levelModel,
                                                    const ColorConfig& colors) {
    GameObject* root = nullptr;
    // A hole gets the same placement as a tile but no collider, so it adds nothing for the pointer
    // to hit.
    GameObject& object = CreatePlaced("Hole", position, parent, levelModel, root);
    auto& view = object.AddComponent<EmptyTileView>();
    view.spriteRenderer =
        &AddSprite(*root, "Sprite", Sprites(object.manager()).Get(SpriteShape::RoundedSquare),
                   TILE_SIZE, BoardLayers::EMPTY);
    // The tile colour at a quarter of full opacity, so holes look fainter than tiles.
    view.Initialize(colors.tileForegroundColor.WithAlpha(0.25f));
    return view;
}

TipView& TipViewFactory::CreateTipView(const TipModel& tipModel, Transform& parent,
                                       const LevelModel& levelModel, const ColorConfig& colors) {
    GameObject* root = nullptr;
    GameObject& object = CreatePlaced("Tip", tipModel.position, parent, levelModel, root);
    // Replaces the offset set by CreatePlaced: x and y stay the same, and only the depth changes.
    root->transform().SetLocalPosition({0.5f, 0.5f, -1});  // above the tiles for the pointer
    // A radius of 0.5 covers a full tile step, so a touch slightly outside the 0.72-wide tip still
    // hits it.
    root->AddComponent<platform::CircleCollider2D>().radius = TIP_COLLIDER_RADIUS;
    auto& swipe = object.AddComponent<TipSwipeController>();
    auto& view = object.AddComponent<TipView>();
    // Both components sit on the outer object, while the collider is on its root child; the view
    // reaches the swipe controller through this pointer.
    view.swipeController = &swipe;
    view.rootTransform = &root->transform();
    const BoardSprites& sprites = Sprites(object.manager());
    view.spriteRenderer =
        &AddSprite(*root, "Sprite", sprites.Get(SpriteShape::Circle), TIP_SIZE, BoardLayers::TIP);
    view.spriteTransform = &view.spriteRenderer->transform();
    view.Initialize(tipModel.id, colors.ColorOf(tipModel.value));
    // On the tip's sprite, so that it pulses, shrinks through a teleport and bursts with it.
    AddColorSymbol(view.spriteRenderer->gameObject(), sprites, tipModel.value,
                   colors.ColorOf(tipModel.value), TIP_SYMBOL_SIZE, BoardLayers::TIP_SYMBOL, false)
        .fadesWith = view.spriteRenderer;
    return view;
}

HintView& HintFactory::CreateHintView(Transform& parent) {
    platform::SceneManager& scenes = parent.gameObject().manager();
    const BoardSprites& sprites = Sprites(scenes);
    // Created at the parent's origin without BoardPlacement, since no grid position is known yet.
    GameObject& object = scenes.CreateGameObject("Hint", &parent);
    auto& view = object.AddComponent<HintView>();
    // A holder of its own lets the arrow's fixed turn stay apart from any rotation given to the
    // hint itself. The ring hangs on the hint directly.
    GameObject& holder = scenes.CreateGameObject("ArrowHolder", &object.transform());
    holder.transform().SetLocalRotation(-90);  // the arrow sprite points up; the view east
    view.forwardArrowRenderer =
        &AddSprite(holder, "Arrow", sprites.Get(SpriteShape::Arrow), HINT_WIDTH, BoardLayers::HINT);
    view.forwardArrowRenderer->drawMode = platform::SpriteDrawMode::Sliced;  // the head keeps size
    // Arrow and ring both start hidden, so a new hint shows nothing until its renderers are
    // enabled.
    view.forwardArrowRenderer->SetEnabled(false);
    // Points into the renderer, so changes made through it reach the arrow itself; the pointer is
    // good only as long as the renderer lives.
    view.forwardMaterial = &view.forwardArrowRenderer->material;
    view.outlineSpriteRenderer =
        &AddSprite(object, "Ring", sprites.Get(SpriteShape::Ring), RING_SIZE, BoardLayers::HINT);
    view.outlineSpriteRenderer->SetEnabled(false);
    view.outlineTransform = &view.outlineSpriteRenderer->transform();
    return view;
}

platform::ObjectTemplate ConnectionTemplate(const BoardSprites& sprites) {
    // Captured by value in the builder below, which runs whenever an object is made from the
    // template, after this function has returned.
    const platform::Sprite sprite = sprites.Get(SpriteShape::Connection);
    return {"Connection", [sprite](GameObject& object) {
                auto& view = object.AddComponent<ConnectionView>();
                GameObject& holder =
                    object.manager().CreateGameObject("Sprite", &object.transform());
                holder.transform().SetLocalRotation(-90);  // the sprite stands up; the view east
                auto& renderer = holder.AddComponent<SpriteRenderer>();
                renderer.sprite = sprite;
                // One tile step long to begin with. Sliced drawing lets the length change without
                // distorting the ends.
                renderer.size = {CONNECTION_WIDTH, 1};
                renderer.sortingOrder = BoardLayers::CONNECTION;
                renderer.drawMode = platform::SpriteDrawMode::Sliced;
                // Hidden at first, so an object fresh from the template does not flash up before
                // it is placed.
                renderer.SetEnabled(false);
                view.spriteRenderer = &renderer;
            }};
}
