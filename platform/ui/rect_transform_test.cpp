#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/ui/test_world.h"

namespace platform {
namespace {

// 540 x 960 is half the reference: half a pixel per canvas unit. Canvas units grow upwards,
// screen pixels downwards from the top-left corner.
class RectTransformTest : public testing::Test {
  protected:
    ScreenForTest screen{{540, 960}};
    TestWorld world;
    GameObject& canvas = world.AddCanvas("Canvas");
};

TEST_F(RectTransformTest, CanvasUnitsScaleToTheScreen) {
    EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas.GetComponent<Canvas>()->size(), (Vector2{1080, 1920}));
    RectTransform& panel =
        *world.AddElement("Panel", canvas, {100, -200}, {400, 300}).GetComponent<RectTransform>();
    EXPECT_EQ(panel.ScreenRect(), (RectF{220, 505, 200, 150}));
    EXPECT_EQ(panel.rect(), (RectF{-200, -150, 400, 300}));
}

TEST_F(RectTransformTest, ChildrenFollowPositionAndScaleOfTheirParents) {
    GameObject& window = world.AddElement("Window", canvas, {0, 0}, {800, 600});
    RectTransform& button =
        *world.AddElement("Button", window, {0, 0}, {200, 100}).GetComponent<RectTransform>();
    button.anchorMin = button.anchorMax = {0.5f, 0};  // bottom centre of the window
    button.pivot = {0.5f, 0};
    button.anchoredPosition = {0, 40};
    EXPECT_EQ(button.ScreenRect(), (RectF{220, 560, 100, 50}));
    // Sliding the window up by 200 units and stretching it 1.5 times in y, as windows appear.
    window.transform().SetLocalPosition({0, 200, 0});
    window.transform().SetLocalScale({1, 1.5f, 1});
    EXPECT_EQ(button.ScreenRect(), (RectF{220, 500, 100, 75}));
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    // A safe-area style element: fills the canvas less 100 units at the bottom, 60 at the top.
    RectTransform& area =
        *world.AddElement("SafeArea", canvas, {0, 0}, {0, 0}).GetComponent<RectTransform>();
    area.Stretch();
    area.pivot = {0, 1};
    area.SetOffsetMin({0, 100});
    area.SetOffsetMax({0, -60});
    EXPECT_EQ(area.offsetMin(), (Vector2{0, 100}));
    EXPECT_EQ(area.offsetMax(), (Vector2{0, -60}));
    EXPECT_EQ(area.ScreenRect(), (RectF{0, 30, 540, 880}));
}

TEST_F(RectTransformTest, ACanvasInsideAnotherIsLaidOutLikeAnElement) {
    GameObject& tab = world.AddElement("Tab", canvas, {0, 100}, {600, 800});
    Canvas& inner = tab.AddComponent<Canvas>();
    EXPECT_FALSE(inner.isRootCanvas());
    EXPECT_EQ(&inner.rootCanvas(), canvas.GetComponent<Canvas>());
    EXPECT_FLOAT_EQ(inner.scaleFactor(), 0.5f);
    EXPECT_EQ(inner.size(), (Vector2{600, 800}));
    RectTransform& child =
        *world.AddElement("Child", tab, {0, 0}, {100, 100}).GetComponent<RectTransform>();
    EXPECT_EQ(child.ScreenRect(), (RectF{245, 405, 50, 50}));
}

TEST_F(RectTransformTest, ElementsOutsideACanvasUseTheScreen) {
    GameObject& loose = world.scenes.CreateGameObject("Loose");
    RectTransform& rect = loose.AddComponent<RectTransform>();
    rect.Stretch();
    EXPECT_EQ(rect.ScreenRect(), (RectF{0, 0, 540, 960}));
}

}  // namespace
}  // namespace platform
