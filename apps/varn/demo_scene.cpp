/*
 * Draws a still picture of the game from two kinds of objects: sprites seen by a camera for the
 * board, and canvas elements for the interface. BuildDemoScene adds the camera, then a short-lived
 * Builder fills the scene. Board places its tiles and paths through Sprite, while Interface goes
 * through Element, Label and Icon. The Builder holds references alone, so what it makes belongs to
 * the scene.
 */
#include "apps/varn/demo_scene.h"

#include "apps/varn/ui_layout.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/graphics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace varn {
namespace {

using namespace platform;

constexpr Color BACKGROUND = ColorFromRgb(0x1c2030);
constexpr Color EMPTY_TILE = ColorFromRgb(0x2b3146);
constexpr Color MUTED = ColorFromRgb(0x8d94ab);
// The third colour is shared by the third path, the star and the sparkles, which ties them
// together; the second also marks the highlighted tab.
constexpr Color PATHS[] = {ColorFromRgb(0xff6b6b), ColorFromRgb(0x2ec4b6), ColorFromRgb(0xffd166)};

struct Builder {
    SceneManager& scenes;
    const Graphics& graphics;

    // Makes a new object named after the shape and returns its sprite, so that callers can
    // override the square size, draw mode or material. The orders stack the picture: 0 empty
    // tiles, 1 tints and star, 2 links, 3 path ends, 4 arrow, 5 sparkles.
    SpriteRenderer& Sprite(SpriteShape shape, Vector2 at, float size, Color color, int order,
                           float rotation = 0) {
        GameObject& object = scenes.CreateGameObject(std::string(SpriteShapeName(shape)));
        object.transform().SetPosition(Vector3(at));
        object.transform().SetRotation(rotation);
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = graphics.sprite(shape);
        sprite.size = {size, size};
        sprite.color = color;
        sprite.sortingOrder = order;
        return sprite;
    }

    // A path through neighbouring tiles: tinted tiles, segments between them, a ring at the
    // source and the tip at the end. Each segment starts and ends a cap's radius beyond the tile
    // centres, so that the round caps of two segments overlap where they meet.
    void Path(std::initializer_list<Vector2> tiles, Color color) {
        // Points into the list, whose elements outlive the call. After the loop it is the last
        // tile, where the tip goes, so the list needs at least one tile.
        const Vector2* previous = nullptr;
        for (const Vector2& tile : tiles) {
            Sprite(SpriteShape::RoundedSquare, tile, 0.88f, color.WithAlpha(0.3f), 1);
            if (previous) {
                const Vector2 d = tile - *previous;
                // An unrotated link points up. A step from (-1.5, 1) to (-0.5, 1) has d = (1, 0)
                // and turns it by -90; the next step, down to (-0.5, 0), has d = (0, -1) and turns
                // it by 180. A diagonal step would be drawn as a horizontal one.
                const float rotation = d.x > 0 ? -90 : d.x < 0 ? 90 : d.y > 0 ? 0 : 180;
                SpriteRenderer& link =
                    Sprite(SpriteShape::Connection, *previous - d * 0.125f, 1, color, 2, rotation);
                // The lengths assume tiles one unit apart. Between x = -1.5 and x = -0.5 the link
                // starts at -1.625 and, being 1.25 long, ends at -0.375, which is 0.125 past each
                // centre. Slicing keeps the round caps from being stretched with the length.
                link.size = {0.25f, 1.25f};
                link.drawMode = SpriteDrawMode::Sliced;
            }
            previous = &tile;
        }
        Sprite(SpriteShape::Ring, *tiles.begin(), 0.62f, color, 3);
        Sprite(SpriteShape::Circle, *previous, 0.56f, color, 3);
    }

    void Board() {
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) {
                // Tile centres run from -1.5 to 1.5 across and from -2 to 1 upwards. The positions
                // given to Path below must be such centres to line up with the grid. A side of
                // 0.88 leaves a gap of 0.12 between tiles.
                Sprite(SpriteShape::RoundedSquare, {x - 1.5f, y - 2.0f}, 0.88f, EMPTY_TILE, 0);
            }
        }
        // The three paths cover ten of the sixteen tiles and share none, so no tints or links pile
        // up on one another.
        Path({{-1.5f, 1}, {-0.5f, 1}, {-0.5f, 0}, {-0.5f, -1}}, PATHS[0]);
        Path({{1.5f, 1}, {1.5f, 0}, {0.5f, 0}}, PATHS[1]);
        Path({{-1.5f, -2}, {-0.5f, -2}, {0.5f, -2}}, PATHS[2]);
        Sprite(SpriteShape::StarOutline, {1.5f, -1}, 0.6f, PATHS[2], 1);
        SpriteRenderer& arrow =
            Sprite(SpriteShape::Arrow, {0.5f, -2}, 1, Color::white().WithAlpha(0.85f), 4);
        arrow.size = {0.4f, 0.8f};
        arrow.material.SetFloat(FILL, 0.25f);
        GameObject& sparkles = scenes.CreateGameObject("Sparkles");
        // Same place as the star, which stands on a tile that no path uses.
        sparkles.transform().SetPosition({1.5f, -1, 0});
        ParticleSystem& particles = sparkles.AddComponent<ParticleSystem>();
        particles.sprite = graphics.sprite(SpriteShape::Circle);
        particles.settings = {8, 1.2f, 0.3f, 0.8f, 0.14f, 0, 90, 360, 0, PATHS[2]};
        particles.sortingOrder = 5;
        particles.repeatEvery = 1.5f;
    }

    GameObject& Element(const char* name, GameObject& parent, Vector2 anchor, Vector2 at,
                        Vector2 size) {
        return MakeElement(scenes, name, parent, anchor, at, size);
    }

    void Label(GameObject& parent, std::string text, Vector2 at, float size, FontStyle style,
               Color color) {
        // The box height follows the font, so the 150 title gets 225 and the 52 subtitle 78. The
        // anchor is the parent's top centre, which is why callers pass negative heights to move
        // down.
        Text& label =
            Element("Label", parent, {0.5f, 1}, at, {1000, size * 1.5f}).AddComponent<Text>();
        label.text = std::move(text);
        label.fontSize = size;
        label.fontStyle = style;
        label.color = color;
    }

    void Icon(GameObject& parent, SpriteShape shape, Vector2 anchor, Vector2 at, Color color) {
        // The anchor chooses the point of the parent that the offset counts from: the gear uses
        // the top right corner and moves inwards, the tab icons use the bar's centre.
        Image& icon = Element("Icon", parent, anchor, at, {110, 110}).AddComponent<Image>();
        icon.sprite = graphics.sprite(shape);
        icon.color = color;
    }

    void Interface() {
        GameObject& safe = MakeSafeAreaCanvas(scenes);

        Label(safe, "Varn", {0, -90}, 150, FontStyle::Bold, Color::white());
        Label(safe, "Connect the colours", {0, -300}, 52, FontStyle::Regular, MUTED);
        Icon(safe, SpriteShape::Gear, {1, 1}, {-50, -50}, MUTED);

        Image& bar = Element("TabBar", safe, {0.5f, 0}, {0, 40}, {1000, 190}).AddComponent<Image>();
        bar.sprite = graphics.sprite(SpriteShape::RoundedSquare);
        bar.type = ImageType::Sliced;
        bar.pixelsPerUnitMultiplier = 1.4f;
        bar.color = EMPTY_TILE;
        // The icons become children of the bar, so they keep their places on it when it moves.
        GameObject& tabs = bar.gameObject();
        Icon(tabs, SpriteShape::PacksIcon, {0.5f, 0.5f}, {-330, 0}, MUTED);
        Icon(tabs, SpriteShape::PlayIcon, {0.5f, 0.5f}, {0, 0}, PATHS[1]);
        Icon(tabs, SpriteShape::ShopIcon, {0.5f, 0.5f}, {330, 0}, MUTED);
    }
};

}  // namespace

// Creates its objects unconditionally, so a second call on the same scene would add another camera
// and a second copy of the picture.
void BuildDemoScene(SceneManager& scenes, const Graphics& graphics) {
    scenes.CreateGameObject("Camera").AddComponent<Camera>().backgroundColor = BACKGROUND;
    Builder builder{scenes, graphics};
    builder.Board();
    builder.Interface();
}

}  // namespace varn
