// Draws a small scene of every kind of thing the game shows, off-screen, checks pixels at known
// points and keeps the picture (graphics_scene.png in the build folder) to look at.
#include "platform/ui/graphics.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/right_to_left.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/test_world.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

constexpr Color BACKGROUND = ColorFromRgb(0x1e2233);
const Pixel BACKGROUND_PIXEL{0x1e, 0x22, 0x33, 0xff};
constexpr Color RED = ColorFromRgb(0xe8505b);
constexpr Color TEAL = ColorFromRgb(0x14b8a6);
constexpr Color GOLD = ColorFromRgb(0xf9c74f);

// 540 x 960 pixels, 96 pixels a world unit, the world origin at the centre: world (x, y) is
// pixel (270 + 96x, 480 - 96y) from the top. The canvas is half the phone reference.
class GraphicsScene : public testing::Test {
  protected:
    GraphicsScene() {
        world.scenes.CreateGameObject("Camera").AddComponent<Camera>().backgroundColor = BACKGROUND;
        AddSprite("tile", SpriteShape::RoundedSquare, {-1.5f, 3}, RED).size = {1.5f, 1.5f};
        AddSprite("tip", SpriteShape::Circle, {1.5f, 3}, TEAL.WithAlpha(0.5f)).size = {1.5f, 1.5f};
        AddSprite("star", SpriteShape::Star, {0, 3}, GOLD);
        // The hint arrow, pointing west from its tail at (1, 1), emptied halfway from the tail.
        SpriteRenderer& arrow = AddSprite("arrow", SpriteShape::Arrow, {1, 1}, Color::white());
        arrow.size = {0.5f, 2};  // its natural width, so that the sliced head keeps its shape
        arrow.drawMode = SpriteDrawMode::Sliced;
        arrow.transform().SetRotation(90);
        arrow.material.SetFloat(FILL, 0.5f);
        SpriteRenderer& link = AddSprite("connection", SpriteShape::Connection, {-2.4f, 0}, TEAL);
        link.size = {0.25f, 1.5f};          // the capsule's natural width for round caps
        link.transform().SetRotation(-90);  // running east
        link.drawMode = SpriteDrawMode::Sliced;
        AddSprite("ring", SpriteShape::Ring, {-1.5f, -1}, GOLD);
        AddSprite("lock", SpriteShape::Lock, {0, -1}, Color::white());
        AddSprite("gear", SpriteShape::Gear, {1.5f, -1}, ColorFromRgb(0x90a4ae));

        GameObject& canvas = world.AddCanvas("Canvas");
        AddText(canvas, "Varn", {0, 860}, TextAnchor::MiddleCenter).fontStyle = FontStyle::Bold;
        // "Welcome" in Arabic, right-aligned as Arabic reads.
        AddText(canvas, ShapeRightToLeft("\u0623\u0647\u0644\u0627\u064b \u0628\u0643"), {0, -380},
                TextAnchor::MiddleRight);

        // A panel at half alpha over the bottom of the world.
        GameObject& panel = world.AddElement("Panel", canvas, {0, -700}, {800, 300});
        panel.AddComponent<CanvasGroup>().alpha = 0.5f;
        Image& image = panel.AddComponent<Image>();
        image.sprite = graphics.sprite(SpriteShape::RoundedSquare);
        image.type = ImageType::Sliced;
        GameObject& icon = world.AddElement("Icon", panel, {-300, 0}, {160, 160});
        Image& iconImage = icon.AddComponent<Image>();
        iconImage.sprite = graphics.sprite(SpriteShape::HintBulb);
        iconImage.color = GOLD;
    }

    SpriteRenderer& AddSprite(const char* name, SpriteShape shape, Vector2 at, Color tint) {
        GameObject& object = world.scenes.CreateGameObject(name);
        object.transform().SetPosition(Vector3(at));
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = graphics.sprite(shape);
        sprite.color = tint;
        return sprite;
    }
    Text& AddText(GameObject& canvas, std::string text, Vector2 at, TextAnchor alignment) {
        GameObject& object = world.AddElement("Text", canvas, at, {900, 140});
        Text& t = object.AddComponent<Text>();
        t.text = std::move(text);
        t.fontSize = 96;
        t.alignment = alignment;
        return t;
    }
    Bitmap Draw() {
        graphics.DrawScene(world.scenes);
        renderer.SaveScreenshot(VARN_TEST_OUTPUT_DIR "/graphics_scene.png");
        return renderer.ReadPixels();
    }

    ScreenForTest screen{{540, 960}};
    OffscreenRenderer renderer{540, 960};
    Graphics graphics{renderer};
    TestWorld world;
};

Pixel Opaque(Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

void ExpectNear(Pixel actual, Pixel expected, int tolerance, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

// Pixels whose colour is far from the background, in a box of the frame.
int Ink(const Bitmap& frame, int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Pixel p = frame.At(x, y);
            ink += std::abs(p.r - BACKGROUND_PIXEL.r) + std::abs(p.g - BACKGROUND_PIXEL.g) > 120;
        }
    }
    return ink;
}

TEST_F(GraphicsScene, SpritesLandWhereTheWorldPutsThem) {
    const Bitmap frame = Draw();
    EXPECT_EQ(frame.At(2, 2), BACKGROUND_PIXEL);
    // The red tile, 144 pixels wide, centred on (126, 192): its edges at x 54 and 198.
    EXPECT_EQ(frame.At(126, 192), Opaque(RED));
    EXPECT_EQ(frame.At(60, 192), Opaque(RED));
    EXPECT_EQ(frame.At(192, 192), Opaque(RED));
    EXPECT_EQ(frame.At(48, 192), BACKGROUND_PIXEL);
    EXPECT_EQ(frame.At(204, 192), BACKGROUND_PIXEL);
    EXPECT_EQ(frame.At(58, 124), BACKGROUND_PIXEL);  // a rounded corner
    // The tip at half alpha: halfway between teal and the background.
    ExpectNear(frame.At(414, 192), {0x19, 0x6d, 0x6d, 255}, 2, "half-alpha tip");
    EXPECT_EQ(frame.At(270, 192), Opaque(GOLD));  // the star's middle
    // The arrow's tail half (x 270..366) is hidden, its head half (x 174..270) shows.
    EXPECT_EQ(frame.At(330, 384), BACKGROUND_PIXEL);
    EXPECT_EQ(frame.At(200, 384), (Pixel{255, 255, 255, 255}));
    // The connection runs east from (-2.4, 0) for 1.5 units: pixels 40 to 184 on row 480, and
    // its slices meet without a seam.
    for (int x = 44; x <= 180; ++x) {
        EXPECT_EQ(frame.At(x, 480), Opaque(TEAL)) << x;
    }
    EXPECT_EQ(frame.At(188, 480), BACKGROUND_PIXEL);
    EXPECT_EQ(frame.At(100, 494), BACKGROUND_PIXEL);  // 0.25 units is 24 pixels thick
    EXPECT_EQ(frame.At(100, 490), Opaque(TEAL));
}

TEST_F(GraphicsScene, InterfaceDrawsOverTheWorldAtItsGroupsAlpha) {
    const Bitmap frame = Draw();
    // The panel: 400 x 150 pixels centred at (270, 830) from the top, half-transparent white.
    const Pixel half{0x8f, 0x91, 0x99, 255};
    ExpectNear(frame.At(300, 830), half, 2, "panel");
    ExpectNear(frame.At(72, 830), half, 2, "panel's left edge");
    EXPECT_EQ(frame.At(66, 830), BACKGROUND_PIXEL);
    ExpectNear(frame.At(270, 757), half, 2, "panel's top edge");
    EXPECT_EQ(frame.At(270, 752), BACKGROUND_PIXEL);
    // The bulb is gold at half alpha over the panel.
    ExpectNear(frame.At(120, 820), {0xc4, 0xaa, 0x74, 255}, 3, "bulb");
}

TEST_F(GraphicsScene, EnglishAndArabicTextAreDrawnInTheirBoxes) {
    const Bitmap frame = Draw();
    // "Varn", centred 430 pixels above the middle; 70 canvas units of box either side.
    EXPECT_GT(Ink(frame, 180, 15, 360, 85), 400);
    EXPECT_EQ(Ink(frame, 0, 15, 170, 85), 0);
    EXPECT_EQ(Ink(frame, 370, 15, 540, 85), 0);
    // The Arabic text hugs the right edge of its 450-pixel box (x 45 to 495).
    EXPECT_GT(Ink(frame, 400, 635, 495, 705), 300);
    EXPECT_EQ(Ink(frame, 45, 635, 250, 705), 0);
}

TEST_F(GraphicsScene, ATextTooBigForItsBoxShrinksToFit) {
    GameObject& canvas = *world.scenes.Find("Canvas");
    // At its size the line is more than twice as wide as its 450-pixel box, and it may not wrap.
    Text& line = AddText(canvas, "A line far too long for the box it is given", {0, 300},
                         TextAnchor::MiddleCenter);
    line.wrap = false;
    line.gameObject().GetComponent<RectTransform>()->sizeDelta = {900, 100};
    // A wrapped text with more lines than its box holds, where the ring, lock and gear were.
    for (const char* name : {"ring", "lock", "gear"})
        world.scenes.Find(name)->SetActive(false);
    Text& column = AddText(canvas, "one two three four five six seven eight nine ten", {0, -150},
                           TextAnchor::MiddleCenter);
    column.gameObject().GetComponent<RectTransform>()->sizeDelta = {300, 100};
    const Bitmap frame = Draw();
    // Rows 305 to 355, columns 45 to 495.
    EXPECT_GT(Ink(frame, 45, 305, 495, 355), 300);
    EXPECT_EQ(Ink(frame, 0, 295, 44, 365), 0);
    EXPECT_EQ(Ink(frame, 496, 295, 540, 365), 0);
    // Rows 530 to 580, columns 195 to 345, with the rows above and below clear.
    EXPECT_GT(Ink(frame, 195, 530, 345, 580), 100);
    EXPECT_EQ(Ink(frame, 150, 500, 390, 528), 0);
    EXPECT_EQ(Ink(frame, 150, 582, 390, 610), 0);
}

}  // namespace
}  // namespace platform
