#include "platform/ui/display.h"

#include <gtest/gtest.h>

#include "platform/input/collider_2d.h"
#include "platform/input/pointer_handlers.h"
#include "platform/render/camera.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/test_world.h"

namespace platform {
namespace {

// Counts the clicks on its object and remembers where in the world the last one was.
class ClickCounter : public Component, public IPointerClickHandler {
  public:
    void OnPointerClick(const PointerEventData& data) override {
        ++clicks;
        world = data.worldPosition;
    }
    int clicks = 0;
    Vector3 world;
};

// A 540 x 960 screen: a button in the middle of the interface over a board tile in the world
// (96 pixels a unit, so the tile at (0.5, 0) sits under the screen point (318, 480)).
class DisplayTest : public testing::Test {
  protected:
    DisplayTest() {
        engine.scenes().CreateGameObject("Camera").AddComponent<Camera>();
        GameObject& tileObject = engine.scenes().CreateGameObject("Tile");
        tileObject.transform().SetPosition({0.5f, 0, 0});
        tileObject.AddComponent<BoxCollider2D>();
        tile = &tileObject.AddComponent<ClickCounter>();

        canvas = &engine.scenes().CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        GameObject& buttonObject = engine.scenes().CreateGameObject("Button", &canvas->transform());
        buttonObject.AddComponent<RectTransform>().sizeDelta = {400, 200};
        buttonObject.AddComponent<Image>().color = ColorFromRgb(0xff0000);
        button = &buttonObject.AddComponent<ClickCounter>();
    }

    void Click(Vector2 at) {
        engine.input().PointerDown(at);
        engine.input().PointerUp(at);
        engine.Step(1.0 / 60);
    }

    ScreenForTest screen{{540, 960}};
    OffscreenRenderer renderer{540, 960};
    Engine engine;
    Display display{engine, renderer};
    GameObject* canvas = nullptr;
    ClickCounter* button = nullptr;
    ClickCounter* tile = nullptr;
};

TEST_F(DisplayTest, ClicksGoToTheInterfaceFirstThenToTheWorld) {
    Click({280, 480});
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(tile->clicks, 0);

    button->gameObject().AddComponent<CanvasGroup>().catchesTouches = false;
    Click({318, 480});
    EXPECT_EQ(button->clicks, 1);
    ASSERT_EQ(tile->clicks, 1);
    EXPECT_NEAR(tile->world.x, 0.5f, 1e-4);
    EXPECT_NEAR(tile->world.y, 0, 1e-4);
}

TEST_F(DisplayTest, ANonInteractableGroupSwallowsClicks) {
    button->gameObject().AddComponent<CanvasGroup>().interactable = false;
    Click({318, 480});
    EXPECT_EQ(button->clicks, 0);
    EXPECT_EQ(tile->clicks, 0);
    button->gameObject().GetComponent<CanvasGroup>()->interactable = true;
    Click({318, 480});
    EXPECT_EQ(button->clicks, 1);
}

TEST_F(DisplayTest, EveryStepDrawsTheFrame) {
    engine.Step(1.0 / 60);
    EXPECT_EQ(renderer.ReadPixels().At(270, 480), (Pixel{255, 0, 0, 255}));
    button->gameObject().SetActive(false);
    engine.Step(1.0 / 60);
    EXPECT_NE(renderer.ReadPixels().At(270, 480), (Pixel{255, 0, 0, 255}));
}

// The board drawn by its own camera into a texture, shown by the interface: the way the play
// screen shows the board scene.
TEST_F(DisplayTest, ACameraWithATargetDrawsTheWorldIntoItsTexture) {
    Camera& board = *Camera::main(engine.scenes());
    board.targetTexture = {renderer.CreateRenderTarget({540, 960}), {540, 960}};
    board.backgroundColor = ColorFromRgb(0x0000ff);
    GameObject& tileObject = *engine.scenes().Find("Tile");
    SpriteRenderer& sprite = tileObject.AddComponent<SpriteRenderer>();
    sprite.sprite = display.graphics().sprite(SpriteShape::RoundedSquare);
    button->gameObject().SetActive(false);

    engine.Step(1.0 / 60);
    // No camera draws on screen, and nothing shows the texture yet.
    EXPECT_EQ(renderer.ReadPixels().At(318, 480), (Pixel{0, 0, 0, 255}));

    GameObject& picture = engine.scenes().CreateGameObject("Board", &canvas->transform());
    picture.AddComponent<RectTransform>().Stretch();
    picture.AddComponent<RawImage>().texture = board.targetTexture.texture;
    engine.Step(1.0 / 60);
    const Bitmap frame = renderer.ReadPixels();
    EXPECT_EQ(frame.At(318, 480), (Pixel{255, 255, 255, 255}));  // the tile, where the world has it
    EXPECT_EQ(frame.At(100, 100), (Pixel{0, 0, 255, 255}));      // the board camera's background
    // Pointers still find the world through the board camera.
    EXPECT_NEAR(display.ScreenToWorld({318, 480}).x, 0.5f, 1e-4);
}

}  // namespace
}  // namespace platform
