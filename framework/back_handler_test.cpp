/*
 * Checks which handler answers the back key, using buttons whose clicks append their names to one
 * list. A press goes in through the engine's input, and stepping the world lets the polling
 * routine find the top handler and click its button. A press that reaches nothing therefore shows
 * as an unchanged list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/back_handler.h"
#include "framework/test_world.h"
#include "framework/varn_button.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace VarnFramework::Tabs {
namespace {

using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Buttons with back handlers on one canvas, drawn in the order they are made.
class BackTest : public ::testing::Test {
  protected:
    BackTest() {
        platform::Screen::SetSize({1080, 1920});
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::Canvas>();
    }

    VarnButton& Button(const std::string& name, GameObject* parent = nullptr) {
        GameObject& object =
            world.scenes.CreateGameObject(name, &(parent ? *parent : canvas).transform());
        object.AddComponent<platform::RectTransform>();
        object.AddComponent<platform::CanvasGroup>();
        object.AddComponent<platform::Image>();
        VarnButton& button = object.AddComponent<VarnButton>();
        button.OnClick.Add([this, name] { clicked.push_back(name); });
        object.AddComponent<BackHandler>();
        return button;
    }
    // The polling routine looks at the key only while the world advances, so the press needs the
    // step after it to have an effect.
    void PressBack() {
        world.engine.input().BackKey();
        world.Step();
    }

    // Must stay declared before `canvas`, whose initialiser already creates an object in this
    // world's scenes.
    TestWorld world;
    GameObject& canvas = world.scenes.CreateGameObject("Canvas");
    std::vector<std::string> clicked;
};

// Drawing positions come out as low 1, nested 2, high 3, while registration order is low, high,
// nested; the answer follows the former.
TEST_F(BackTest, OnlyTheHandlerDrawnOnTopAnswers) {
    VarnButton& low = Button("low");
    Button("high");
    Button("nested", &low.gameObject());  // a child is drawn over its parent, under "high"
    world.Step();
    PressBack();
    EXPECT_THAT(clicked, ElementsAre("high"));

    world.scenes.Find("high")->GetComponent<BackHandler>()->SetEnabled(false);
    // The disabled handler has left the manager's list, so nested with position 2 beats low with
    // 1. The earlier "high" stays in `clicked`, which is not emptied between presses.
    PressBack();
    EXPECT_THAT(clicked, ElementsAre("high", "nested"));
}

TEST_F(BackTest, NothingAnswersWithoutABackKeyOrWhenTheTopButtonIsInert) {
    VarnButton& button = Button("only");
    world.Step(3);
    EXPECT_THAT(clicked, IsEmpty());
    // The handler stays registered and is still picked; it is Back() that declines to click.
    button.SetInteractable(false);
    PressBack();
    EXPECT_THAT(clicked, IsEmpty());
    button.SetInteractable(true);
    PressBack();
    EXPECT_THAT(clicked, ElementsAre("only"));
}

TEST_F(BackTest, AHandlerEnabledTwiceIsListedOnce) {
    auto* handler = Button("only").gameObject().GetComponent<BackHandler>();
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    // Disabling and enabling leaves one entry, so this direct call is the one that meets a handler
    // already listed.
    BackManager::RegisterHandler(*handler);
    EXPECT_EQ(std::count(BackManager::Handlers().begin(), BackManager::Handlers().end(), handler),
              1);
    PressBack();
    EXPECT_THAT(clicked, ElementsAre("only"));
}

}  // namespace
}  // namespace VarnFramework::Tabs
