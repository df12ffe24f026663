/*
 * Drives the scene behaviours in a test world by loading registered scenes and stepping frames.
 * The results are read from the active scene's name, from the focus values heard, or from a
 * journal. The HUD types append to that shared journal, so its order shows how a context starts
 * and how its mediator is removed.
 */
#include "framework/scene_behaviours.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/preferences.h"
#include "framework/test_world.h"
#include "framework/varn_context_view.h"
#include "framework/varn_view.h"

namespace VarnFramework {
namespace {

using ::testing::ElementsAre;

class SceneBehavioursTest : public ::testing::Test {
  protected:
    SceneBehavioursTest() {
        // These scenes are empty: the tests only need names that can be loaded and compared.
        for (const char* name : {"GDPR", "AppodealDemo", "Other"})
            world.scenes.RegisterScene(name, [](platform::Scene&) {});
    }
    std::string ActiveScene() const { return world.scenes.GetActiveScene().name(); }

    // Declared before the world, so the memory store is current while the world is built and while
    // it is torn down.
    Storage::ScopedPreferences preferences;
    TestWorld world;
};

TEST_F(SceneBehavioursTest, TheFirstSceneLoadsTheConsentSceneUntilConsentIsStored) {
    struct Case {
        std::optional<int> stored;
        std::string scene;
    };
    // The -1 case pins down that a non-zero value counts, not just a positive one.
    const Case cases[] = {
        {std::nullopt, "GDPR"}, {0, "GDPR"}, {1, "AppodealDemo"}, {-1, "AppodealDemo"}};
    for (const Case& c : cases) {
        // All cases share one store, so the value of the previous case must not leak into the one
        // with nothing stored.
        preferences.store.Delete("result_gdpr");
        if (c.stored)
            preferences.store.SetInt("result_gdpr", *c.stored);
        world.scenes.RegisterScene("loading", [](platform::Scene& scene) {
            scene.CreateGameObject("Start").AddComponent<loading>();
        });
        world.scenes.LoadScene("loading");
        world.Step();
        // The 99 only labels a failure of the case with nothing stored.
        EXPECT_EQ(ActiveScene(), c.scene) << c.stored.value_or(99);
    }
}

TEST_F(SceneBehavioursTest, LoadSceneLoadsItsSceneAfterItsFirstFrame) {
    world.scenes.CreateGameObject("Loader").AddComponent<LoadScene>().sceneName = "Other";
    // The load is requested at the end of this frame and is asynchronous, so the scene changes
    // only in the next step.
    world.Step();
    EXPECT_NE(ActiveScene(), "Other");
    world.Step();
    EXPECT_EQ(ActiveScene(), "Other");
}

TEST_F(SceneBehavioursTest, FocusChangesReachTheFocusCallbacks) {
    std::vector<bool> heard;
    // Asking for the callbacks also makes the manager, which has to exist before the focus events
    // are sent.
    ApplicationFocusManager::ApplicationFocusChanged()->Add(
        [&](bool focus) { heard.push_back(focus); });
    world.scenes.SendApplicationFocus(false);
    world.scenes.SendApplicationFocus(true);
    EXPECT_THAT(heard, ElementsAre(false, true));
}

// A context as the main scene holds one: its view and a view already in the scene.
std::vector<std::string> journal;
struct HudView : VarnView {};
struct HudMediator : Context::VarnMediator<HudView> {
    void OnRegister() override { journal.push_back("HudMediator registered"); }
    void OnRemove() override { journal.push_back("HudMediator removed"); }
};
struct HudModule : Context::ContextModule {
    // Ties the view type to its mediator, so the HudView in the scene gets a HudMediator when the
    // context starts.
    void MapBindings() override { mediationBinder->Bind<HudView>().To<HudMediator>(); }
    void Initialize() override { journal.push_back("HudModule initialized"); }
};
struct HudInitializer : Context::IContextInitializer {
    void InitializeContext() override { journal.push_back("initializer"); }
};
struct HudContext : Context::VarnContext<HudInitializer> {
    void AddModules() override { Add<HudModule>(); }
};

TEST_F(SceneBehavioursTest, TheContextViewStartsItsContextOnTheFirstFrameAndViewsJoinIt) {
    // The journal is a namespace-level variable and would keep entries from an earlier run of this
    // test.
    journal.clear();
    world.scenes.RegisterScene("Main", [](platform::Scene& scene) {
        // Created before the context's object, so this view is already in the scene when the
        // context starts.
        scene.CreateGameObject("Hud").AddComponent<HudView>();
        scene.CreateGameObject("Context").AddComponent<VarnContextView<HudContext>>();
    });
    world.scenes.LoadScene("Main");
    EXPECT_TRUE(journal.empty());
    world.Step();
    EXPECT_THAT(journal,
                ElementsAre("HudModule initialized", "HudMediator registered", "initializer"));
    // Leaving the scene removes the mediator during the load itself; no further step is needed.
    world.scenes.LoadScene("Other");
    EXPECT_THAT(journal, ElementsAre("HudModule initialized", "HudMediator registered",
                                     "initializer", "HudMediator removed"));
}

}  // namespace
}  // namespace VarnFramework
