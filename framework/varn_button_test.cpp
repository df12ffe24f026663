/*
 * Tests the button's animations, clicks and call to action, and with them the toggle, the button
 * mediator and the factory. The tests call the pointer handlers directly and move time on with
 * world.Step, where 60 frames make one second, so the durations in the button's header turn into
 * exact frame counts. Scales are read from the transform after the frame on which a leg should
 * end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "framework/test_world.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/varn_context_view.h"
#include "framework/varn_factory.h"
#include "framework/varn_toggle.h"
#include "platform/scene/game_object.h"

namespace VarnFramework {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

// Each test gets a fresh world and a click count of 0; `tap` is an event with its default fields,
// used as a release without a drag.
class ButtonTest : public ::testing::Test {
  protected:
    VarnButton& MakeButton(bool withCanvasGroup) {
        platform::GameObject& object = world.scenes.CreateGameObject("Button");
        // The group has to be there before the button, whose Awake looks for it once.
        if (withCanvasGroup)
            object.AddComponent<platform::CanvasGroup>();
        VarnButton& button = object.AddComponent<VarnButton>();
        button.OnClick.Add([this] { ++clicks; });
        return button;
    }
    // Reads x alone, as the button scales its whole target by one number.
    float Scale(const VarnButton& button) const { return button.transform().localScale().x; }

    TestWorld world;
    platform::PointerEventData tap;
    int clicks = 0;
};

TEST_F(ButtonTest, APressShrinksAndAReleaseSwellsAndSettles) {
    VarnButton& button = MakeButton(false);
    button.OnPointerDown(tap);
    world.Step(3);  // 0.05 s
    EXPECT_FLOAT_EQ(Scale(button), 0.8f);
    button.OnPointerUp(tap);
    world.Step(6);  // 0.1 s
    EXPECT_FLOAT_EQ(Scale(button), 1.2f);
    world.Step(3);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    // The pointer handlers are independent: the press and release above did not count as a click.
    button.OnPointerClick(tap);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AReleaseAfterADragGoesStraightBackWithoutASwell) {
    VarnButton& button = MakeButton(false);
    button.OnPointerDown(tap);
    world.Step(3);
    platform::PointerEventData drag;
    drag.dragging = true;
    button.OnPointerUp(drag);
    float largest = 0;
    // 12 frames are 0.2 s, longer than the 9 frames a swell and settle would take, so a swell
    // could not hide after the loop.
    for (int frame = 0; frame < 12; ++frame) {
        world.Step();
        largest = std::max(largest, Scale(button));
    }
    EXPECT_FLOAT_EQ(largest, 1.0f);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

TEST_F(ButtonTest, InteractabilityFollowsTheCanvasGroupAndANonInteractableButtonIgnoresEverything) {
    // Without a canvas group there is no flag to clear, so SetInteractable does nothing and the
    // button stays interactable.
    VarnButton& loose = MakeButton(false);
    loose.SetInteractable(false);
    EXPECT_TRUE(loose.Interactable());

    VarnButton& grouped = MakeButton(true);
    grouped.SetInteractable(false);
    auto* group = grouped.gameObject().GetComponent<platform::CanvasGroup>();
    EXPECT_FALSE(grouped.Interactable());
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    grouped.OnPointerDown(tap);
    grouped.OnPointerUp(tap);
    grouped.OnPointerClick(tap);
    // Long enough for a press (3 frames) or a release (9 frames) to show, had either started.
    world.Step(10);
    EXPECT_FLOAT_EQ(Scale(grouped), 1.0f);
    EXPECT_EQ(clicks, 0);
    grouped.SetInteractable(true);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(ButtonTest, TheCallToActionPulsesTwiceEveryDelayUntilSwitchedOff) {
    VarnButton& button = MakeButton(true);
    button.ctaDelay = 1;
    button.SetCTA(true);
    // The delay of 1 s is 60 frames, during which the target rests at 1.
    world.Step(60);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    std::vector<float> peaks;
    for (int leg = 0; leg < 4; ++leg) {
        // One leg lasts 0.1 s, or 6 frames, so each sample falls on the end of a leg.
        world.Step(6);
        peaks.push_back(Scale(button));
    }
    EXPECT_THAT(peaks, ElementsAre(FloatNear(1.2f, 1e-5), FloatNear(1, 1e-5), FloatNear(1.2f, 1e-5),
                                   FloatNear(1, 1e-5)));
    // The end of the first round starts the second: 60 frames of delay and 6 of the first leg
    // bring it to a peak.
    world.Step(60 + 6);
    EXPECT_FLOAT_EQ(Scale(button), 1.2f);  // the next pulse, a delay later
    // Switched off at the peak, so the jump back to 1 is visible without another step.
    button.SetCTA(false);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);  // jumped to its end
    world.Step(200);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

TEST_F(ButtonTest, NoPulseStartsOnANonInteractableButtonUntilTheNextChange) {
    VarnButton& button = MakeButton(true);
    button.ctaDelay = 1;
    button.SetInteractable(false);
    // SetCTA runs its check while the button is off and starts nothing; switching the button on
    // afterwards does not repeat the check.
    button.SetCTA(true);
    button.SetInteractable(true);
    world.Step(200);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f);
    button.OnPointerDown(tap);  // a press runs the check again when it ends
    world.Step(3);
    button.OnPointerUp(tap);
    // The release takes 6 + 3 = 9 frames, then its end starts a pulse: 60 frames of delay and 6 up
    // to the first peak.
    world.Step(9 + 60 + 6);
    EXPECT_FLOAT_EQ(Scale(button), 1.2f);
}

TEST_F(ButtonTest, AToggleFlipsOnClickOnlyWhenAskedButAlwaysCallsTheOtherCallbacks) {
    platform::GameObject& object = world.scenes.CreateGameObject("Toggle");
    platform::GameObject& knobObject = world.scenes.CreateGameObject("Knob", &object.transform());
    auto& knob = knobObject.AddComponent<platform::RectTransform>();
    // The starting place, from which the click should bring the knob to the mirrored position, 30.
    knob.anchoredPosition.x = -30;
    auto& background = object.AddComponent<platform::Image>();
    object.SetActive(false);  // set up like a scene: fields first, then it comes to life
    auto& toggle = object.AddComponent<VarnToggle>();
    toggle.background = &background;
    toggle.button = &knob;
    toggle.activeColor = {0, 1, 0, 1};
    toggle.inactiveColor = {1, 0, 0, 1};
    toggle.OnClick.Add([this] { ++clicks; });
    object.SetActive(true);
    world.Step(15);
    EXPECT_EQ(background.color, toggle.inactiveColor);

    toggle.OnPointerClick(tap);
    // The knob's squash grows evenly, frame by frame (linear).
    std::vector<float> squash;
    // Three samples one frame apart give two differences, and equal differences mean linear
    // growth.
    for (int i = 0; i < 3; ++i) {
        world.Step(1);
        squash.push_back(knob.transform().localScale().x);
    }
    EXPECT_GT(squash[0], 1);
    EXPECT_NEAR(squash[1] - squash[0], squash[2] - squash[1], 1e-4f);
    // With the 3 frames above this makes 15 since the click, by when the knob has arrived and its
    // squash is gone.
    world.Step(12);
    EXPECT_TRUE(toggle.IsActive());
    EXPECT_EQ(background.color, toggle.activeColor);
    EXPECT_FLOAT_EQ(knob.anchoredPosition.x, 30);
    EXPECT_FLOAT_EQ(knob.transform().localScale().x, 1);

    // The second click must leave the state alone and still reach the callback, hence 2 clicks in
    // all.
    toggle.toggleOnClick = false;
    toggle.OnPointerClick(tap);
    EXPECT_TRUE(toggle.IsActive());
    EXPECT_EQ(clicks, 2);
}

// A button in a running context: its mediator's action runs on each click until the button goes,
// and so does its answer to a model's news (a connection it keeps).
struct PlayButton : VarnButton {};
// Kept outside the mediator because the binder makes it from its class, and the counts must still
// be readable once it is gone.
int plays = 0;
int news = 0;
// Outlives the mediator, so a connection that was not let go would show up as a further count.
CallbackList<> newsCallbacks;
struct PlayButtonMediator : VarnButtonMediator<PlayButton> {
    void OnRegister() override {
        // The base connects the clicks; without this call OnClick would not run and `plays` would
        // stay 0.
        VarnButtonMediator::OnRegister();
        KeepConnection(newsCallbacks.Connect<&PlayButtonMediator::OnNews>(this));
    }
    void OnClick() override { ++plays; }
    void OnNews() { ++news; }
};
struct PlayModule : Context::ContextModule {
    void MapBindings() override { mediationBinder->Bind<PlayButton>().To<PlayButtonMediator>(); }
};
// A context needs an initializer, even one with nothing to do.
struct NoSteps : Context::IContextInitializer {
    void InitializeContext() override {}
};
struct PlayContext : Context::VarnContext<NoSteps> {
    void AddModules() override { Add<PlayModule>(); }
};

TEST_F(ButtonTest, AButtonMediatorRunsItsActionOnEveryClickWhileTheButtonLives) {
    // Globals keep their values between tests in one process, so a repeated run would start from
    // old counts.
    plays = 0;
    news = 0;
    world.scenes.CreateGameObject("Context").AddComponent<VarnContextView<PlayContext>>();
    // The context view starts its context on its first frame; from then on a new button is given
    // its mediator as it comes to life.
    world.Step();
    PlayButton& button = world.scenes.CreateGameObject("Play").AddComponent<PlayButton>();
    button.OnPointerClick(tap);
    button.OnPointerClick(tap);
    newsCallbacks.Raise();
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(news, 1);
    world.scenes.Destroy(button.gameObject());
    // The frame lets the destruction go through before the news is raised again; `button` must not
    // be used from here on.
    world.Step();
    newsCallbacks.Raise();
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(news, 1);
}

struct Token : platform::Component {};

TEST_F(ButtonTest, APooledFactoryGivesOutItsPrewarmedCopiesOldestFirst) {
    platform::GameObject& object = world.scenes.CreateGameObject("Factory");
    // The factory prewarms in Awake, so it stays inactive until `pooled` and `prewarmCount` are
    // set.
    object.SetActive(false);
    auto& factory = object.AddComponent<VarnFactory<Token>>();
    factory.objectTemplate = {"Token", [](platform::GameObject& o) { o.AddComponent<Token>(); }};
    factory.pooled = true;
    factory.prewarmCount = 3;
    object.SetActive(true);
    // An assertion that stops the test, since the lines below index three copies.
    ASSERT_EQ(factory.QueuedCount(), 3u);
    std::vector<Token*> prewarmed;
    // The copies are the factory's children in the order they were made, which gives the order
    // expected from the queue.
    for (const auto& child : object.children())
        prewarmed.push_back(child->GetComponent<Token>());
    EXPECT_FALSE(prewarmed[0]->gameObject().activeSelf());

    EXPECT_EQ(factory.GetInstance(), prewarmed[0]);
    EXPECT_TRUE(prewarmed[0]->gameObject().activeSelf());
    EXPECT_EQ(factory.GetInstance(), prewarmed[1]);
    EXPECT_EQ(factory.GetInstance(), prewarmed[2]);
    // The queue is empty by now, so a fourth copy is made and the child count goes from 3 to 4.
    Token* fresh = factory.GetInstance();
    EXPECT_EQ(object.children().size(), 4u);

    factory.ReleaseInstance(fresh);
    EXPECT_FALSE(fresh->gameObject().activeSelf());
    // The released copy is the only one queued, so it comes back instead of a fifth being made.
    EXPECT_EQ(factory.GetInstance(), fresh);
}

TEST_F(ButtonTest, AnUnpooledFactoryDestroysWhatIsReleased) {
    platform::GameObject& object = world.scenes.CreateGameObject("Factory");
    // `pooled` is false by default, so there is no prewarming and the object can be active from
    // the start.
    auto& factory = object.AddComponent<VarnFactory<Token>>();
    factory.objectTemplate = {"Token", [](platform::GameObject& o) { o.AddComponent<Token>(); }};
    Token* made = factory.GetInstance();
    // The reference turns empty when its component is destroyed, where the plain pointer would
    // dangle.
    platform::Ref<Token> watched(made);
    factory.ReleaseInstance(made);
    world.Step();
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace VarnFramework
