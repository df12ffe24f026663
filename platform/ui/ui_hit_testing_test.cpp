#include "platform/ui/ui_hit_testing.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/test_world.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

// A 1080 x 1920 screen (one pixel a unit) with a button and a window over it. Points are screen
// pixels from the top-left, the canvas centre at (540, 960).
class UiHitTest : public testing::Test {
  protected:
    GameObject& AddImage(const char* name, GameObject& parent, Vector2 at, Vector2 size) {
        GameObject& object = world.AddElement(name, parent, at, size);
        object.AddComponent<Image>();
        return object;
    }
    GameObject* HitAt(Vector2 p) { return HitTestUi(world.scenes, p).target; }

    ScreenForTest screen{{1080, 1920}};
    TestWorld world;
    GameObject& canvas = world.AddCanvas("Canvas");
    GameObject& button = AddImage("Button", canvas, {0, -600}, {400, 200});
    GameObject& window = AddImage("Window", canvas, {0, 0}, {800, 800});
    GameObject& close = AddImage("Close", window, {300, 300}, {100, 100});
    const Vector2 onButton{540, 1560}, onWindow{540, 960}, onClose{840, 660}, onNothing{50, 1870};
};

TEST_F(UiHitTest, TheTopMostCatchingElementTakesTheTouch) {
    EXPECT_EQ(HitAt(onButton), &button);
    EXPECT_EQ(HitAt(onWindow), &window);
    EXPECT_EQ(HitAt(onClose), &close);  // a child is drawn over its parent
    EXPECT_EQ(HitAt(onNothing), nullptr);
    EXPECT_TRUE(HitTestUi(world.scenes, onClose).interactable);

    // Sibling order decides: the button moved last is now over the window.
    button.GetComponent<RectTransform>()->anchoredPosition = {0, 0};
    EXPECT_EQ(HitAt(onWindow), &window);
    button.transform().SetAsLastSibling();
    EXPECT_EQ(HitAt(onWindow), &button);
}

TEST_F(UiHitTest, WhatDoesNotCatchLetsTouchesThrough) {
    button.GetComponent<RectTransform>()->anchoredPosition = {0, 0};  // under the window
    window.AddComponent<CanvasGroup>().catchesTouches = false;
    EXPECT_EQ(HitAt(onWindow), &button);
    EXPECT_EQ(HitAt(onClose), nullptr);  // the whole group lets go

    // A text on the button does not hide it; an image that opts out neither.
    GameObject& label = world.AddElement("Label", button, {0, 0}, {400, 200});
    label.AddComponent<Text>().text = "Play";
    EXPECT_EQ(HitAt(onWindow), &button);
    label.GetComponent<Text>()->catchesTouches = true;
    EXPECT_EQ(HitAt(onWindow), &label);
}

TEST_F(UiHitTest, ANonInteractableGroupBlocksTouchesButTakesNoClicks) {
    button.GetComponent<RectTransform>()->anchoredPosition = {0, 0};
    window.AddComponent<CanvasGroup>().interactable = false;
    const UiHit hit = HitTestUi(world.scenes, onClose);
    EXPECT_EQ(hit.target, &close);
    EXPECT_FALSE(hit.interactable);
    EXPECT_EQ(HitAt(onWindow), &window);  // the button beneath gets nothing
}

TEST_F(UiHitTest, HiddenThingsCatchNothing) {
    close.SetActive(false);
    EXPECT_EQ(HitAt(onClose), &window);
    window.GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitAt(onWindow), nullptr);
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitAt(onButton), nullptr);
}

TEST_F(UiHitTest, HigherCanvasesComeFirstWhateverTheirCreationOrder) {
    GameObject& overlay = world.AddCanvas("Overlay", 10);
    GameObject& under = world.AddCanvas("Under", -1);
    GameObject& cover = AddImage("Cover", overlay, {0, 0}, {2000, 2000});
    GameObject& below = AddImage("Below", under, {0, 0}, {2000, 2000});
    EXPECT_EQ(HitAt(onClose), &cover);
    overlay.GetComponent<Canvas>()->sortingOrder = -5;
    EXPECT_EQ(HitAt(onClose), &close);
    // A disabled canvas inside another hides its own tree only.
    window.AddComponent<Canvas>().SetEnabled(false);
    EXPECT_EQ(HitAt(onClose), &below);
    EXPECT_EQ(HitAt(onButton), &button);
}

}  // namespace
}  // namespace platform
