/*
 * Runs the window feature inside a context over a small scene and checks it from outside. SetUp
 * loads the scene that Build lays out, then attaches two signal listeners that write a journal in
 * the order the signals arrive. The tests open windows through the factory, advance time with
 * world.Step, and compare the model's stack, the canvas's child order, the fade image and the
 * target of a touch. A step is a sixtieth of a second, so the usual 30 steps last 0.5 s and
 * outlast the 0.3 s hide animation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log_capture.h"
#include "framework/close_window_button.h"
#include "framework/test_world.h"
#include "framework/varn_context_view.h"
#include "framework/window_factory.h"
#include "framework/window_module.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_hit_testing.h"

namespace VarnFramework::Windows {
namespace {

using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AWindow : public Window {};
class BWindow : public Window {};
// Derives from AWindow so that Hide<AWindow>() has a subclass to find.
class SpecialAWindow : public AWindow {};
// The scene's factory lists no template for this class; BuiltInWindowsTest adds a built-in one.
class MissingWindow : public Window {};
class BareWindow : public Window {};  // its template gives it no canvas group

struct NoStartUp final : Context::IContextInitializer {
    void InitializeContext() override {}
};
class WindowsContext final : public Context::VarnContext<NoStartUp> {
  protected:
    void AddModules() override { Add<WindowModule>(); }
};

// The defaults matter to the tests: B sets only its fade mode, so a click on the fade must not
// close it.
struct Look {
    bool hideOnFadeClick = false;
    WindowFadeMode fadeMode = WindowFadeMode::Fade;
    bool blockInput = true;
};

// A 600 x 400 panel with a close button in its corner.
template <class T>
WindowTemplate Template(std::string name, Look look = {}) {
    // The look is captured by value because the template keeps this function and runs it when a
    // window is made, after Template has returned.
    return MakeWindowTemplate<T>(name, [look](GameObject& object) {
        object.AddComponent<platform::RectTransform>().sizeDelta = {600, 400};
        // Leaving the group out for BareWindow makes HideNow take the branch that adds one.
        if (!std::is_same_v<T, BareWindow>)
            object.AddComponent<platform::CanvasGroup>();
        object.AddComponent<platform::Image>();
        T& window = object.AddComponent<T>();
        window.hideOnFadeClick = look.hideOnFadeClick;
        window.fadeMode = look.fadeMode;
        window.blockInput = look.blockInput;
        GameObject& close = object.manager().CreateGameObject("Close", &object.transform());
        auto& rect = close.AddComponent<platform::RectTransform>();
        rect.anchorMin = rect.anchorMax = {1, 1};
        rect.sizeDelta = {80, 80};
        close.AddComponent<platform::Image>();
        close.AddComponent<CloseWindowButton>();
    });
}

// The window canvas (with its fade and its back handler) over a screen whose whole surface
// catches touches, a factory and the context.
class WindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Screen::SetSize({1080, 1920});
        world.scenes.RegisterScene("Windows", [this](platform::Scene&) { Build(); });
        world.scenes.LoadScene("Windows");
        world.Step();
        // The context is an object of the scene, so the model and the signals can be fetched only
        // once the scene is loaded.
        model = &context()->Container().GetInstance<WindowModel>();
        context()->Container().GetInstance<WindowShownSignal>().AddListener(
            [this](Window* window) { journal.push_back("shown " + window->ClassName()); });
        context()->Container().GetInstance<WindowHiddenSignal>().AddListener(
            [this](Window* window) { journal.push_back("hidden " + window->ClassName()); });
    }

    void Build() {
        GameObject& screen = Canvas("Screen");
        screen.AddComponent<platform::Image>();
        GameObject& windows =
            world.scenes.CreateGameObject("WindowCanvas", &Canvas("Windows").transform());
        windows.AddComponent<platform::RectTransform>().Stretch();
        windows.AddComponent<WindowCanvas>();
        // The fade is a sibling of the windows, which lets it be moved between two of them in the
        // drawing order.
        GameObject& fade = world.scenes.CreateGameObject("Fade", &windows.transform());
        fade.AddComponent<platform::RectTransform>().Stretch();
        fade.AddComponent<platform::Image>().color = platform::Color{0, 0, 0, 1};
        fade.AddComponent<WindowFade>();
        fade.AddComponent<WindowFadeBackHandler>();
        factory = &world.scenes.CreateGameObject("Factory").AddComponent<WindowFactory>();
        factory->windowTemplates = {Template<AWindow>("A", {.hideOnFadeClick = true}),
                                    Template<BWindow>("B", {.fadeMode = WindowFadeMode::Full}),
                                    Template<SpecialAWindow>("SpecialA"),
                                    Template<BareWindow>("Bare")};
        // Comes last, so that the canvas, the fade and the factory are already in the scene when
        // the window module looks for them.
        world.scenes.CreateGameObject("Context").AddComponent<VarnContextView<WindowsContext>>();
    }

    GameObject& Canvas(const char* name) {
        GameObject& object = world.scenes.CreateGameObject(name);
        object.AddComponent<platform::RectTransform>();
        object.AddComponent<platform::Canvas>();
        return object;
    }

    WindowsContext* context() const {
        return world.scenes.FindObjectOfType<VarnContextView<WindowsContext>>()->GetContext();
    }
    WindowFade& Fade() const { return *world.scenes.FindObjectOfType<WindowFade>(); }
    platform::Image& FadeImage() const {
        return *Fade().gameObject().GetComponent<platform::Image>();
    }

    template <class T>
    T& Open(float delay = 0) {
        // The instance is dereferenced below, so T needs a template; the test of a class without
        // one calls the factory itself.
        WindowFactoryData<T> data = factory->CreateWindow<T>();
        data.Show(delay);
        return *data.Instance();
    }
    // The canvas's children by name, bottom first.
    std::vector<std::string> CanvasOrder() const {
        // A hidden window stays among the children until it is destroyed, so a test steps past the
        // hide animation before it expects the name to be gone.
        std::vector<std::string> names;
        for (const auto& child : model->WindowsParent().gameObject().children())
            names.push_back(child->name());
        return names;
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        // Unlike the canvas's children, the model's stack loses a window as soon as it is hidden,
        // with no step needed.
        for (Window* window : model->Windows())
            names.push_back(window->ClassName());
        return names;
    }
    GameObject* TouchAtCentre() const {
        // Half of the 1080 x 1920 screen, a point that a centred 600 x 400 panel covers.
        return platform::HitTestUi(world.scenes, {540, 960}).target;
    }

    TestWorld world;
    WindowFactory* factory = nullptr;
    WindowModel* model = nullptr;
    std::vector<std::string> journal;
};

// Follows the fade through two windows, then one, then none, checking its place, its opacity and
// whether a click on it may hide the top window.
TEST_F(WindowsTest, TheFadeSitsUnderTheTopWindowAndTakesItsMode) {
    // Init hides everything once, which refreshes the fade for an empty stack, so the opaque image
    // from Build is already off.
    EXPECT_FALSE(FadeImage().enabled());
    AWindow& a = Open<AWindow>();
    BWindow& b = Open<BWindow>();
    // Gives the fade time to reach its final opacity before it is compared.
    world.Step(30);
    EXPECT_EQ(model->GetTop(), &b);
    EXPECT_THAT(CanvasOrder(), ElementsAre("A", "Fade", "B"));
    EXPECT_FLOAT_EQ(FadeImage().color.a, 1);  // B's Full mode
    EXPECT_FALSE(Fade().HideOnClick());

    model->Hide(&b);
    world.Step(30);
    EXPECT_THAT(CanvasOrder(), ElementsAre("Fade", "A"));
    EXPECT_FLOAT_EQ(FadeImage().color.a, 0.5f);  // A's Fade mode
    EXPECT_TRUE(Fade().HideOnClick());

    model->Hide(&a);
    EXPECT_TRUE(FadeImage().enabled());  // it fades out first
    world.Step(30);
    EXPECT_FLOAT_EQ(FadeImage().color.a, 0);
    EXPECT_FALSE(FadeImage().enabled());
    EXPECT_EQ(model->GetTop(), nullptr);
    // B was on top and was hidden first, so the hidden signals arrive in the reverse order of the
    // shown ones.
    EXPECT_THAT(journal,
                ElementsAre("shown AWindow", "shown BWindow", "hidden BWindow", "hidden AWindow"));
}

// The top window alone decides: A allows closing by the fade, but B lies above it and does not.
// The click and the back key are both tried and must obey the same rule.
TEST_F(WindowsTest, TheFadeClosesOnlyATopWindowThatAllowsIt) {
    Open<AWindow>();  // closable by the fade, but below
    Open<BWindow>();
    world.Step(30);
    Fade().OnPointerClick({});
    world.engine.input().BackKey();
    world.Step(2);
    EXPECT_THAT(Stack(), ElementsAre("AWindow", "BWindow"));

    model->HideTopWindow();
    world.Step(30);
    // With B gone, A is the top window and the same key now closes it.
    world.engine.input().BackKey();
    world.Step(2);
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(WindowsTest, AWindowThatBlocksInputKeepsTouchesFromWhatLiesBeneath) {
    GameObject& screen = *world.scenes.Find("Screen");
    // With no window shown the fade's image is disabled, so the touch reaches the screen.
    EXPECT_EQ(TouchAtCentre(), &screen);
    AWindow& a = Open<AWindow>();
    world.Step(30);
    EXPECT_EQ(TouchAtCentre(), &a.gameObject());
    // Moved by 2000, the 400 high panel begins 1800 from the centre, well past the 960 to the
    // screen's edge.
    a.transform().SetLocalPosition({0, 2000, 0});  // out of the way: the fade takes the touch
    EXPECT_EQ(TouchAtCentre(), &Fade().gameObject());
    a.blockInput = false;
    model->Hide(&Open<BWindow>());  // refreshes the fade for A again
    world.Step(30);
    // A is still the top window, but it lies off the screen and no longer blocks input, and B has
    // been destroyed by now.
    EXPECT_EQ(TouchAtCentre(), &screen);
}

// Through the exit animation the window is still drawn and still takes touches, so that none
// reaches what lies beneath it, but its buttons are no longer pressed.
TEST_F(WindowsTest, AWindowOnItsWayOutPressesNothing) {
    // Aims at the centre of the button's rectangle as it is at this moment, so the touch still
    // lands on it if the animation moves or scales the window.
    const auto closeButtonHit = [](Window& window) {
        const platform::RectF drawn = window.gameObject()
                                          .transform()
                                          .Find("Close")
                                          ->gameObject()
                                          .GetComponent<platform::RectTransform>()
                                          ->ScreenRect();
        return platform::HitTestUi(window.scenes(), {drawn.x + drawn.w / 2, drawn.y + drawn.h / 2});
    };
    // Checks one window before and during its exit. A failed ASSERT leaves only this lambda, so
    // the next window is still tried, and the trace names the class that failed.
    const auto closeDuringExit = [&](Window& window) {
        SCOPED_TRACE(window.ClassName());
        world.Step(30);
        const platform::UiHit shown = closeButtonHit(window);
        ASSERT_NE(shown.target, nullptr);
        EXPECT_EQ(shown.target->name(), "Close");
        EXPECT_TRUE(shown.interactable);
        model->Hide(&window);
        // Two steps are about 0.03 s of the 0.3 s animation, so the window is still there to be
        // hit.
        world.Step(2);
        const platform::UiHit leaving = closeButtonHit(window);
        // The hit must still find the button, though not an interactable one: a missing target
        // would mean that touches fall through the leaving window.
        ASSERT_NE(leaving.target, nullptr);
        EXPECT_EQ(leaving.target->name(), "Close");
        EXPECT_FALSE(leaving.interactable);
        // Lets this window be destroyed, so that it does not lie over the next one.
        world.Step(30);
    };
    closeDuringExit(Open<AWindow>());
    // This window has no canvas group while shown, so the same result depends on the one HideNow
    // adds.
    closeDuringExit(Open<BareWindow>());
}

TEST_F(WindowsTest, ADelayedWindowStaysInvisibleAndUnannouncedUntilItsTime) {
    AWindow& a = Open<AWindow>(0.5f);
    EXPECT_FALSE(a.gameObject().activeSelf());
    // 29 steps are 0.483 s, just short of the 0.5 s delay; the one step further down completes it.
    world.Step(29);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(model->GetTop(), nullptr);
    world.Step(1);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_THAT(journal, ElementsAre("shown AWindow"));
    EXPECT_EQ(model->GetTop(), &a);
}

TEST_F(WindowsTest, ADelayedWindowDestroyedBeforeItsTimeIsNeverShown) {
    AWindow& a = Open<AWindow>(0.5f);
    world.scenes.Destroy(a.gameObject());
    // 40 steps are 0.67 s, so the waiting routine has resumed and found its reference empty.
    world.Step(40);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(model->GetTop(), nullptr);
}

TEST_F(WindowsTest, HideOfAClassTakesItsWindowsAndSubclassesAndKeepsTheOthersInOrder) {
    Open<AWindow>();
    Open<BWindow>();
    Open<SpecialAWindow>();
    Open<BWindow>();
    // From A, B, SpecialA, B this takes the first and the third, and the two B windows close up.
    model->Hide<AWindow>();
    EXPECT_THAT(Stack(), ElementsAre("BWindow", "BWindow"));
    // The signal names the actual class, so the subclass is counted under its own name and the two
    // counts are added.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hidden AWindow") +
                  std::count(journal.begin(), journal.end(), "hidden SpecialAWindow"),
              2);
}

TEST_F(WindowsTest, TheHiddenSignalComesBeforeTheHideAnimationEndsAndTheWindowGoes) {
    AWindow& a = Open<AWindow>();
    world.Step(30);
    // A Ref turns false once its window is destroyed, whereas the plain reference a must not be
    // used after that.
    platform::Ref<AWindow> alive(a);
    model->Hide(&a);
    // No step lies between Hide and this check, so the signal was sent within the call itself.
    EXPECT_THAT(journal, ElementsAre("shown AWindow", "hidden AWindow"));
    world.Step(17);  // 0.28 s of the 0.3 s animation
    EXPECT_TRUE(alive);
    // 20 steps in all are 0.33 s, past the end of the animation.
    world.Step(3);
    EXPECT_FALSE(alive);
}

TEST_F(WindowsTest, TheCloseButtonHidesItsOwnWindowOnce) {
    Open<AWindow>();
    BWindow& b = Open<BWindow>();
    world.Step(30);
    auto* close =
        b.gameObject().transform().Find("Close")->gameObject().GetComponent<CloseWindowButton>();
    EXPECT_EQ(close->ParentWindow(), &b);
    close->OnPointerClick({});
    // The second click comes while B is still leaving. B is off the stack, so nothing more
    // happens; a button that hid whatever is on top would now close A.
    close->OnPointerClick({});
    EXPECT_THAT(Stack(), ElementsAre("AWindow"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hidden BWindow"), 1);
}

TEST_F(WindowsTest, AWindowMadeEarlierAndShownLaterIsDrawnOnTop) {
    // Made before B but shown after it, so the order of creation alone would leave A underneath.
    WindowFactoryData<AWindow> early = factory->CreateWindow<AWindow>();
    Open<BWindow>();
    early.Show();
    // The order is right without a step, since ShowNow moves the window and refreshes the fade at
    // once.
    EXPECT_THAT(CanvasOrder(), ElementsAre("B", "Fade", "A"));
}

TEST_F(WindowsTest, AClassWithoutATemplateIsNamedAndShowsNothing) {
    LogCapture log;
    WindowFactoryData<MissingWindow> data = factory->CreateWindow<MissingWindow>();
    EXPECT_EQ(data.Instance(), nullptr);
    // Showing the empty result must be harmless, so callers need not check for a missing template.
    data.Show();
    EXPECT_EQ(model->GetTop(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Windows] Window prefab of type: 'MissingWindow' not found."));
}

// A constructor fills the window in after injection, before anyone shows it.
struct Namer final : IWindowConstructor<AWindow> {
    Context::Inject<WindowModel> windowModel{this};
    bool sawModel = false;
    void Construct(AWindow& window) override {
        // Recorded inside Construct, because the injection has to be complete before the window is
        // filled in.
        sawModel = windowModel.Get() != nullptr;
        window.gameObject().SetName("Named");
    }
};

TEST_F(WindowsTest, AConstructorIsInjectedAndFillsTheNewWindow) {
    // Made by hand rather than by the container, so its model can come only from the injection
    // done in CreateWindow.
    Namer namer;
    WindowFactoryData<AWindow> data = factory->CreateWindow<AWindow>(namer);
    EXPECT_TRUE(namer.sawModel);
    EXPECT_EQ(data.Instance()->gameObject().name(), "Named");
    EXPECT_EQ(model->GetTop(), nullptr);  // made, not shown
}

// One built-in template of a class the scene also lists, and one of a class only built in.
class BuiltInWindowsTest : public WindowsTest {
  protected:
    // The built-in templates must be listed before the base SetUp creates the factory, or the
    // duplicate would not be met while the fixture is set up.
    void SetUp() override {
        kept = ResourceWindowTemplates().size();
        ResourceWindowTemplates().push_back(Template<AWindow>("BuiltInA"));
        ResourceWindowTemplates().push_back(Template<MissingWindow>("BuiltInMissing"));
        WindowsTest::SetUp();
    }
    void TearDown() override {
        // The list outlives the test, so it is cut back to its earlier length. With 3 entries
        // before, the two added ones sit at 3 and 4 and everything from 3 on goes.
        ResourceWindowTemplates().erase(ResourceWindowTemplates().begin() + static_cast<long>(kept),
                                        ResourceWindowTemplates().end());
    }

    // A member, so that it captures before SetUp runs, which is when the duplicate is reported.
    LogCapture log;
    std::size_t kept = 0;
};

TEST_F(BuiltInWindowsTest, ASceneTemplateWinsOverABuiltInOneAndTheDuplicateIsNamed) {
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Windows] Window prefab of type: 'AWindow' already cached. Check for "
                             "duplicates."));
    // Both templates make an AWindow, and the object's name tells which was used: the scene's A,
    // not BuiltInA.
    EXPECT_EQ(Open<AWindow>().gameObject().name(), "A");
    EXPECT_EQ(Open<MissingWindow>().gameObject().name(), "BuiltInMissing");
}

TEST_F(BuiltInWindowsTest, AReplacedBuiltInTemplateIsTheClassesOnlyOne) {
    // Borrows a build function from a throwaway template; the name given there is not used.
    const auto build = Template<MissingWindow>("").objectTemplate.build;
    ReplaceResourceWindowTemplate<MissingWindow>("Again", build);
    // Replacing twice shows that a replacement is itself replaced: BuiltInMissing gives way to
    // Again, and Again to Latest.
    ReplaceResourceWindowTemplate<MissingWindow>("Latest", build);
    std::vector<std::string> names;
    for (const WindowTemplate& entry : ResourceWindowTemplates())
        if (entry.type == typeid(MissingWindow))
            names.push_back(entry.objectTemplate.name);
    EXPECT_EQ(names, std::vector<std::string>{"Latest"});
    // The other class's built-in template stays.
    EXPECT_EQ(ResourceWindowTemplates()[kept].objectTemplate.name, "BuiltInA");
}

}  // namespace
}  // namespace VarnFramework::Windows
