// The back-to-game banner's rules over game time: it shows three seconds after leaving the
// gameplay screen, a change of screen or an opened pack cancels or hides it, and it shows at most
// three times across restarts (the count read from the store itself).
#include <gtest/gtest.h>

#include "framework/preferences.h"
#include "framework/test_world.h"
#include "screens/back_to_game_model.h"

namespace VarnFramework::BackToGame {
namespace {

using Tabs::TabType;

class BackToGameTest : public ::testing::Test {
  public:
    BackToGameTest() {
        container.Bind<ShowBackToGameSignal>();
        container.Bind<HideBackToGameSignal>();
        container.Bind<Tabs::TabShowingSignal>();
        container.Bind<LevelPacks::ShowLevelPackSignal>();
        container.GetInstance<ShowBackToGameSignal>().AddListener([this] { events += "S"; });
        container.GetInstance<HideBackToGameSignal>().AddListener([this] { events += "h"; });
    }

    // A start of the game: a model of its own on the same store.
    std::unique_ptr<BackToGameModel> Start() {
        auto model = std::make_unique<BackToGameModel>();
        container.Inject(*model);
        model->Init();
        return model;
    }
    void Show(TabType tab) { container.GetInstance<Tabs::TabShowingSignal>().Dispatch(tab); }
    void OpenPack() { container.GetInstance<LevelPacks::ShowLevelPackSignal>().Dispatch(1, 0.5f); }
    void Seconds(double seconds) { world.Step(static_cast<int>(seconds * 60 + 0.5)); }
    int Stored() { return Storage::Preferences().GetInt("BackToGame.ViewCounter", -1); }

    Storage::ScopedPreferences preferences;
    TestWorld world;
    Context::InjectionContainer container;
    std::string events;  // S: shown, h: hidden
};

TEST_F(BackToGameTest, ShowsThreeSecondsAfterLeavingTheGameplayScreen) {
    auto model = Start();
    Show(TabType::LevelPacks);
    Seconds(2.9);
    EXPECT_EQ(events, "h");
    Seconds(0.2);
    EXPECT_EQ(events, "hS");
    EXPECT_EQ(Stored(), 1);
    Show(TabType::Marketplace);  // hides it; the previous screen was not gameplay
    Seconds(4);
    EXPECT_EQ(events, "hSh");
    EXPECT_EQ(Stored(), 1);
}

TEST_F(BackToGameTest, AChangeOfScreenOrAnOpenedPackWithinTheDelayCancelsTheShowing) {
    struct Case {
        const char* name;
        std::function<void(BackToGameTest&)> interrupt;
    } cases[] = {
        {"to the marketplace", [](BackToGameTest& t) { t.Show(TabType::Marketplace); }},
        {"back to gameplay", [](BackToGameTest& t) { t.Show(TabType::Gameplay); }},
        {"a pack opened", [](BackToGameTest& t) { t.OpenPack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        auto model = Start();
        Show(TabType::LevelPacks);
        Seconds(2);
        c.interrupt(*this);
        Seconds(5);
        EXPECT_EQ(events.find('S'), std::string::npos) << events;
        EXPECT_EQ(Stored(), -1);  // a cancelled showing is not counted
    }
}

TEST_F(BackToGameTest, AnOpenedPackHidesAShownBanner) {
    auto model = Start();
    Show(TabType::LevelPacks);
    Seconds(3.1);
    OpenPack();
    EXPECT_EQ(events, "hSh");
}

TEST_F(BackToGameTest, ShowsAtMostThreeTimesAcrossRestarts) {
    for (int start = 0; start < 3; ++start) {
        auto model = Start();
        for (int leave = 0; leave < 2; ++leave) {
            Show(TabType::Marketplace);
            Seconds(3.5);
            Show(TabType::Gameplay);
        }
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), 'S'), 3);
    EXPECT_EQ(Stored(), 3);
}

}  // namespace
}  // namespace VarnFramework::BackToGame
