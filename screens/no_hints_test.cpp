// The no-hints window in a running context with the window canvas, over a stand-in advert model
// the test makes ready or not: the watch button follows the advert's readiness, asks for the
// advert, and the advert's end closes the window, adding a hint only for a finished one.
#include <gtest/gtest.h>

#include <vector>

#include "economy/economy_model.h"
#include "framework/preferences.h"
#include "framework/test_world.h"
#include "framework/varn_context_view.h"
#include "framework/window_factory.h"
#include "framework/window_module.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "progression/gameplay_signals.h"
#include "screens/no_hints_module.h"
#include "screens/no_hints_window.h"

namespace VarnFramework::NoHints {
namespace {

using platform::GameObject;

// Plays nothing: TryShowAd just returns false, so a test ends an advert itself by dispatching
// AdCompleteSignal through AdEnds.
struct StandInAds final : Ads::IAdsModel {
    void Init() override {}
    // Readiness counts only when ignoreFill is false. With ready false, CanShow(Hints, false)
    // gives false and CanShow(Hints, true) gives true; any other placement gives false.
    bool CanShow(Ads::AdPlacement placement, bool ignoreFill) override {
        return placement == Ads::AdPlacement::Hints && (ignoreFill || ready);
    }
    bool TryShowAd(Ads::AdPlacement) override { return false; }
    bool ready = false;
};

// Shared by the tests in this file and changed while a context is running, so the fixture's
// constructor sets both objects again before it builds the scene.
StandInAds ads;
Economy::EconomyConfig skins;

// Supplies the values, model and signals that the window's mediators inject, in place of the full
// economy, ads and tab modules.
class EconomyForTest final : public Context::ContextModule {
  public:
    void MapBindings() override {
        injectionBinder->BindValue<Ads::IAdsModel>(ads);
        injectionBinder->BindValue(skins);
        injectionBinder->Bind<Economy::EconomyModel>();
        injectionBinder->Bind<Economy::ActiveSkinChangedSignal>();
        injectionBinder->Bind<Ads::TryShowAdSignal>();
        injectionBinder->Bind<Ads::AdCompleteSignal>();
        injectionBinder->Bind<Tabs::ShowTabSignal>();
        injectionBinder->Bind<Gameplay::ShowNoHintsSignal>();
    }
};

// Does nothing at start-up, so the window opens only when a test dispatches ShowNoHintsSignal.
struct NoStartUp final : Context::IContextInitializer {
    void InitializeContext() override {}
};
class NoHintsContext final : public Context::VarnContext<NoStartUp> {
  protected:
    // NoHintsModule goes last because it builds on the bindings of the two before it.
    // ShowTabSignal comes from EconomyForTest, so no tab module is added.
    void AddModules() override {
        Add<Windows::WindowModule>();
        Add<EconomyForTest>();
        Add<NoHintsModule>();
    }
};

// Makes a child of the window carrying a button of type T. The CanvasGroup is added with it
// because the first test reads the button's opacity from there.
template <class T>
T& Button(GameObject& window, const char* name) {
    GameObject& object = window.manager().CreateGameObject(name, &window.transform());
    object.AddComponent<platform::RectTransform>();
    object.AddComponent<platform::Image>();
    object.AddComponent<platform::CanvasGroup>();
    return object.AddComponent<T>();
}

class NoHintsTest : public ::testing::Test {
  protected:
    // The advert state and skin list are set before LoadScene, since loading runs Build, which
    // creates the context that uses them. The container is looked up only after one step has run.
    NoHintsTest() {
        ads.ready = false;
        skins.skinItems = {{"default", "default"}};
        platform::Screen::SetSize({1080, 1920});
        world.scenes.RegisterScene("Main", [this](platform::Scene&) { Build(); });
        world.scenes.LoadScene("Main");
        world.Step();
        container = &world.scenes.FindObjectOfType<VarnContextView<NoHintsContext>>()
                         ->GetContext()
                         ->Container();
        // Records each placement asked for, in order, so a test can tell a press that sent a
        // request from one that did not.
        container->GetInstance<Ads::TryShowAdSignal>().AddListener(
            [this](const Ads::AdPlacement& placement) { asked.push_back(placement); });
    }

    // Builds the canvas, the window canvas with its fade, and the factory with its template. The
    // context object comes last, so the window objects are already in the scene when it is added.
    void Build() {
        GameObject& canvas = world.scenes.CreateGameObject("Canvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::Canvas>();
        GameObject& windows = world.scenes.CreateGameObject("WindowCanvas", &canvas.transform());
        windows.AddComponent<platform::RectTransform>().Stretch();
        windows.AddComponent<Windows::WindowCanvas>();
        GameObject& fade = world.scenes.CreateGameObject("Fade", &windows.transform());
        fade.AddComponent<platform::RectTransform>();
        fade.AddComponent<platform::Image>();
        fade.AddComponent<Windows::WindowFade>();
        auto& factory =
            world.scenes.CreateGameObject("Factory").AddComponent<Windows::WindowFactory>();
        // The lambda fills a new window object for each showing, so a button pointer taken from
        // one window must not be used after that window closes.
        factory.windowTemplates = {
            Windows::MakeWindowTemplate<NoHintsWindow>("NoHintsWindow", [](GameObject& window) {
                window.AddComponent<platform::RectTransform>();
                window.AddComponent<platform::CanvasGroup>();
                window.AddComponent<NoHintsWindow>();
                Button<WatchAdButton>(window, "WatchAd");
                Button<GoToMarketButton>(window, "Market");
            })};
        world.scenes.CreateGameObject("Context").AddComponent<VarnContextView<NoHintsContext>>();
    }

    // Opens the window through the signal, as the game does, and gives it 30 steps to appear. The
    // result is null when no watch button is found, so callers check it first.
    WatchAdButton* OpenWindow() {
        container->GetInstance<Gameplay::ShowNoHintsSignal>().Dispatch();
        world.Step(30);
        return world.scenes.FindObjectOfType<WatchAdButton>();
    }
    // Reports the end of a Hints advert with the given result, then runs 60 steps so that hiding
    // can finish before the test looks for the window.
    void AdEnds(Ads::AdResult result) {
        container->GetInstance<Ads::AdCompleteSignal>().Dispatch(
            Ads::AdResultData{Ads::AdPlacement::Hints, result, "test"});
        world.Step(60);
    }
    int Hints() { return container->GetInstance<Economy::EconomyModel>().NumHints(); }
    // Looks for the window component itself, so a window still being hidden counts as open until
    // its object is gone.
    bool WindowOpen() { return world.scenes.FindObjectOfType<NoHintsWindow>() != nullptr; }

    // Declared before the world, so it is constructed first and destroyed last, and covers the
    // world's whole life.
    Storage::ScopedPreferences preferences;
    TestWorld world;
    // Not owned: it points into the context held by the scene and is set once the scene has
    // loaded.
    Context::InjectionContainer* container = nullptr;
    std::vector<Ads::AdPlacement> asked;
};

TEST_F(NoHintsTest, WithNoAdvertReadyTheWatchButtonIsHalfSeenAndDoesNothing) {
    WatchAdButton* watch = OpenWindow();
    ASSERT_NE(watch, nullptr);
    EXPECT_FALSE(watch->Interactable());
    EXPECT_EQ(watch->gameObject().GetComponent<platform::CanvasGroup>()->alpha, 0.5f);
    // A press while the button is not interactable must send no request, which the empty list
    // confirms.
    watch->OnPointerClick({});
    world.Step();
    EXPECT_TRUE(asked.empty());

    ads.ready = true;
    // Readiness is polled in the button's Update, so the change shows only after another step.
    world.Step();
    EXPECT_TRUE(watch->Interactable());
    EXPECT_EQ(watch->gameObject().GetComponent<platform::CanvasGroup>()->alpha, 1.0f);
    watch->OnPointerClick({});
    world.Step();
    EXPECT_EQ(asked, std::vector<Ads::AdPlacement>{Ads::AdPlacement::Hints});
    EXPECT_TRUE(WindowOpen()) << "the window waits for the advert's end";
}

TEST_F(NoHintsTest, OnlyAnAdvertWatchedToItsEndAddsAHintAndEitherWayTheWindowCloses) {
    ads.ready = true;
    // The starting balance is read rather than assumed, so the checks measure only the change:
    // none after Skipped, one after Finished.
    const int before = Hints();
    ASSERT_NE(OpenWindow(), nullptr);
    AdEnds(Ads::AdResult::Skipped);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Hints(), before);

    // The first window is gone by now, so this opens a second one and also shows that the feature
    // works again after closing.
    ASSERT_NE(OpenWindow(), nullptr);
    AdEnds(Ads::AdResult::Finished);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Hints(), before + 1);
}

TEST_F(NoHintsTest, TheMarketButtonShowsTheMarketplaceAndCloses) {
    std::vector<Tabs::TabType> shown;
    container->GetInstance<Tabs::ShowTabSignal>().AddListener(
        [&shown](const Tabs::TabType& tab) { shown.push_back(tab); });
    ASSERT_NE(OpenWindow(), nullptr);
    world.scenes.FindObjectOfType<GoToMarketButton>()->OnPointerClick({});
    // No advert is involved here: the press alone must both show the tab and close the window
    // within these steps.
    world.Step(60);
    EXPECT_EQ(shown, std::vector<Tabs::TabType>{Tabs::TabType::Marketplace});
    EXPECT_FALSE(WindowOpen());
}

}  // namespace
}  // namespace VarnFramework::NoHints
