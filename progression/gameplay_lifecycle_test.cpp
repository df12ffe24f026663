/*
 * Drives the lifecycle, win recording and hints through real signals and commands, with an empty
 * scene in place of the board. A test dispatches a signal or calls the model, steps the world so
 * that the loading routine can finish, then compares the recorded announcements with the models'
 * state. What the board would report, such as a win or a generated number, the tests supply
 * themselves. The bridge and the chosen daily are static state shared between worlds, so each
 * world resets them when it ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "board/varn_api.h"
#include "core/log_capture.h"
#include "economy/economy_model.h"
#include "economy/set_varn_api_current_skin_command.h"
#include "framework/signal_command_map.h"
#include "progression/daily_model.h"
#include "progression/gameplay_commands.h"
#include "progression/test_progress_world.h"

namespace VarnFramework::Gameplay {
namespace {

using LevelPacks::TestCatalogue;
using testing::ElementsAre;

// The level lifecycle wired as the gameplay module wires it, over a catalogue of the test's own
// and an empty board scene.
class LifecycleWorld : public LevelPacks::TestProgressWorld {
  public:
    explicit LifecycleWorld(const TestCatalogue& catalogue) : TestProgressWorld(catalogue) {
        // The scene's builder does nothing, so a load completes without a board and nothing but
        // the test reports stars or wins.
        world.scenes.RegisterScene(GameplayModel::GAMEPLAY_SCENE, [](platform::Scene&) {});
        economyConfig.skinItems = {{"default", "default"}};
        container.BindValue(economyConfig);
        container.Bind<Economy::EconomyModel>();
        container.Bind<GameplayModel>();
        container.Bind<HintsModel>();
        container.Bind<Tabs::TabShownSignal>();
        container.Bind<GameplayLoadedSignal>();
        container.Bind<StarsChangedSignal>();
        container.Bind<HintsCTARefreshSignal>();
        container.Bind<ShowNoHintsSignal>();
        commands.Bind<LoadingGameplaySignal>().To<Economy::SetVarnApiCurrentSkinCommand>();
        commands.Bind<HintActivatedSignal>().To<DispatchVarnApiHintCommand>();
        commands.Bind<HintDeactivatedSignal>().To<DispatchVarnApiHintCommand>();
        commands.Bind<LoadGameplaySignal>().To<LoadGameplayCommand>();
        commands.Bind<RestartGameplaySignal>().To<RestartGameplayCommand>();
        commands.Bind<ContinueGameplaySignal>().To<ContinueGameplayCommand>();
        commands.Bind<GameplayWonSignal>().To<SaveLevelCompletedCommand>();
        commands.Bind<ToggleHintSignal>().To<ToggleHintCommand>();
        commands.Bind<Tabs::ShowTabSignal>();
        commands.Bind<ShowAsyncLoaderSignal>();
        commands.Bind<HideAsyncLoaderSignal>();
        commands.Bind<Economy::ActiveSkinChangedSignal>()
            .To<Economy::SetVarnApiCurrentSkinCommand>();
        Get<HintsModel>().Init();
        // These listeners keep the announcements in order and with repeats, so a test can check
        // that a level was announced twice or not yet at all.
        Get<LoadingGameplaySignal>().AddListener([this](const Level& l) { loading.push_back(l); });
        Get<GameplayLoadedSignal>().AddListener([this](const Level& l) { loaded.push_back(l); });
        Get<HintsCTARefreshSignal>().AddListener([this](const bool& on) { cta.push_back(on); });
    }
    ~LifecycleWorld() {
        // These statics outlive the world. Left alone, a level still current from one test would
        // make an unforced load of the same level in the next one be refused.
        VarnApi::currentLevel = {-1, -1};
        VarnApi::generatedLevelNumber.reset();
        Daily::DailyModel::playing.reset();
    }

    template <class T>
    T& Get() {
        return container.GetInstance<T>();
    }
    GameplayModel& Lifecycle() { return Get<GameplayModel>(); }
    void Load(Level level) {
        Get<LoadGameplaySignal>().Dispatch(level);
        // Thirty steps are half a second, enough for the 0.3 s overlay fade, the scene load and
        // the end-of-frame wait, so the level has been announced when this returns.
        world.Step(30);
    }

    Economy::EconomyConfig economyConfig;
    Context::SignalCommandMap commands{container};
    std::vector<Level> loading, loaded;
    std::vector<bool> cta;
};

TEST(GameplayModel, LoadsOnlyOtherLevelsUnlessForcedAndAnnouncesThemInOrder) {
    LifecycleWorld world({.packs = {{0, 0, 0, 0, 0}}, .starsToUnlock = {}, .starLevels = 0});
    GameplayModel& model = world.Lifecycle();
    // Forcing lifts the check for the level already current, not the one for negative ids.
    EXPECT_FALSE(model.LoadLevel({-1, 0}, true));
    EXPECT_TRUE(model.LoadLevel({0, 3}, false));
    // The routine runs up to its first wait inside LoadLevel, so this signal is out before any
    // step of the world.
    EXPECT_THAT(world.loading, ElementsAre(Level(0, 3))) << "at once";
    EXPECT_TRUE(world.loaded.empty()) << "not before the scene has loaded";
    world.world.Step(30);
    EXPECT_THAT(world.loaded, ElementsAre(Level(0, 3)));
    EXPECT_FALSE(model.LoadLevel({0, 3}, false)) << "already loaded";
    // A restart forces the load, so the level just refused is announced a second time.
    model.RestartLevel();
    world.world.Step(30);
    EXPECT_THAT(world.loaded, ElementsAre(Level(0, 3), Level(0, 3)));
    EXPECT_EQ(VarnApi::currentLevel, Level(0, 3));
}

// Levels outside the catalogue load through the same steps as (-1, -1). A restart plays the same
// board again (the generated level keeps its number); continuing gives a fresh generated level,
// or, after the daily, the player's own current level.
TEST(GameplayModel, RestartsAndContinuesALevelOutsideTheCatalogue) {
    struct Case {
        const char* name;
        bool daily;
        bool restart;
        std::vector<Level> loaded;
        // The generated number expected at the end. Continuing after a generated level clears it,
        // while a restart, or continuing after the daily, leaves the 42 in place.
        std::optional<int32_t> number;
    };
    const Level outside(-1, -1);
    const Case cases[] = {
        {"generated, restarted", false, true, {outside, outside}, 42},
        {"generated, continued", false, false, {outside, outside}, std::nullopt},
        {"daily, restarted", true, true, {outside, outside}, 42},
        {"daily, continued", true, false, {outside, Level(0, 1)}, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifecycleWorld world({.packs = {{0, 0, 0}}, .starsToUnlock = {}, .starLevels = 0});
        // Completing level 0 of pack 0 makes (0, 1) the player's current level, the one that
        // continuing after the daily must load.
        world.Packs().SetLevelCompleted(0, 0, 0);  // the player stands on 1-2
        if (c.daily)
            Daily::DailyModel::playing = ParseDailyDate("2026-12-24");
        // LoadLevel would refuse the negative ids, so levels outside the catalogue have this entry
        // of their own.
        world.Lifecycle().LoadOutsideLevel();
        world.world.Step(30);
        VarnApi::generatedLevelNumber = 42;  // as the board keeps the number it generated
        if (c.restart)
            world.Get<RestartGameplaySignal>().Dispatch();
        else
            world.Get<ContinueGameplaySignal>().Dispatch();
        world.world.Step(30);
        EXPECT_EQ(world.loaded, c.loaded);
        EXPECT_EQ(VarnApi::generatedLevelNumber, c.number);
        EXPECT_EQ(VarnApi::currentLevel, c.loaded.back());
    }
}

// Thresholds 0, 5 and 10 over a pack of 3-star levels.
TEST(SaveLevelCompletedCommand, RecordsTheWinAndHowItMovedTheStarPacksBar) {
    LifecycleWorld world({.packs = {{3, 3, 3, 3}}, .starsToUnlock = {0, 5, 10}, .starLevels = 3});
    struct Case {
        Level level;
        int stars;
        StarLevelWinData expected;
    };
    // The cases share one world, so each starts from the stars the one before left: 0, 2, 3, then
    // 6. A span is 5 stars wide. The third win goes from 3 to 6 and passes the threshold of 5, so
    // the bar ends at 5 of 5. The last case starts in the next span, at 6 - 5 = 1.
    const Case cases[] = {
        {{0, 0}, 2, {.startValue = 0, .endValue = 2, .totalValue = 5, .starLevelID = -1}},
        // A replay with more stars moves the bar by the gain only.
        {{0, 0}, 3, {.startValue = 2, .endValue = 3, .totalValue = 5, .starLevelID = -1}},
        // 6 stars reach the threshold of star level 1: the bar runs full.
        {{0, 1}, 3, {.startValue = 3, .endValue = 5, .totalValue = 5, .starLevelID = 1}},
        // Winning that star level unlocks nothing, and the bar stays where the stars are.
        {{666, 1}, 0, {.startValue = 1, .endValue = 1, .totalValue = 5, .starLevelID = -1}},
    };
    for (const Case& c : cases) {
        // The win takes its ids from the current level, so the level has to be loaded first.
        world.Load(c.level);
        // The save command runs within this call, so the star-pack part is already filled in when
        // the win is read below.
        world.Lifecycle().GameplayWon(c.stars, 3);
        const std::optional<GameplayWinData>& win = world.Lifecycle().WinData();
        ASSERT_TRUE(win);
        EXPECT_EQ(Level(win->packID, win->levelID), c.level);
        EXPECT_EQ(win->stars, c.stars);
        EXPECT_EQ(win->totalStars, 3);
        const StarLevelWinData& got = win->starLevelWinData;
        EXPECT_EQ(got.startValue, c.expected.startValue)
            << c.level.first() << "-" << c.level.second();
        EXPECT_EQ(got.endValue, c.expected.endValue) << c.level.first() << "-" << c.level.second();
        EXPECT_EQ(got.totalValue, c.expected.totalValue);
        EXPECT_EQ(got.starLevelID, c.expected.starLevelID);
    }
    EXPECT_TRUE(world.Packs().IsLevelCompleted(666, 1));
    // The replay replaced 2 stars with 3 instead of adding to them: 3 + 3 = 6, not 8. The star
    // level counts as completed although it brought no stars.
    EXPECT_EQ(world.Packs().NumCollectedStars(), 6);
}

TEST(ToggleHintCommand, AHintIsPaidOnceALevelAndAgainAfterMovingOn) {
    LifecycleWorld world({.packs = {{0, 0}}, .starsToUnlock = {}, .starLevels = 0});
    Economy::EconomyModel& economy = world.Get<Economy::EconomyModel>();
    HintsModel& hints = world.Get<HintsModel>();
    ToggleHintSignal& toggle = world.Get<ToggleHintSignal>();
    int noHints = 0;
    world.Get<ShowNoHintsSignal>().AddListener([&noHints] { ++noHints; });
    economy.AddHint();  // 2 with the new player's one
    world.Load({0, 0});
    // The first toggle on a level pays, 2 to 1. The next two switch the hint off and on for
    // nothing, because the model remembers that it was activated on this level.
    toggle.Dispatch();
    EXPECT_TRUE(hints.IsHintActive());
    EXPECT_EQ(economy.NumHints(), 1);
    toggle.Dispatch();
    toggle.Dispatch();
    EXPECT_TRUE(hints.IsHintActive());
    EXPECT_EQ(economy.NumHints(), 1) << "off and on again is free";
    world.Get<RestartGameplaySignal>().Dispatch();
    world.world.Step(30);
    EXPECT_TRUE(hints.IsHintActive()) << "a restart keeps the hint";
    world.Load({0, 1});
    EXPECT_FALSE(hints.IsHintActive()) << "another level switches it off";
    toggle.Dispatch();
    EXPECT_EQ(economy.NumHints(), 0);
    EXPECT_EQ(noHints, 0);
    // This level's hint was paid for earlier, but moving on ended that. With the balance at 0 the
    // toggle is turned down: the hint stays off, the balance does not go below zero, and the
    // signal is raised.
    world.Load({0, 0});
    LogCapture log;
    toggle.Dispatch();
    EXPECT_FALSE(hints.IsHintActive());
    EXPECT_EQ(economy.NumHints(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Plain, "[Hints] No hints left"));
    EXPECT_EQ(noHints, 1) << "an empty balance asks for the no-hints window";
}

TEST(HintsModel, CallsForTheHintAfterFifteenSecondsOnTheGameplayTab) {
    LifecycleWorld world({.packs = {{0}}, .starsToUnlock = {}, .starLevels = 0});
    world.Load({0, 0});  // half a second of it has passed
    // Drops whatever was announced during the load, so the checks below see the timer's calls
    // alone.
    world.cta.clear();
    // At 60 steps a second this makes at most 14.5 seconds with the load, still short of 15. The
    // next 60 steps pass the mark.
    world.world.Step(60 * 14);
    EXPECT_TRUE(world.cta.empty());
    world.world.Step(60);
    EXPECT_THAT(world.cta, ElementsAre(true));
    world.Get<Tabs::TabShownSignal>().Dispatch(Tabs::TabType::Marketplace);
    EXPECT_THAT(world.cta, ElementsAre(true, false)) << "another tab stops it at once";
    // Sixteen seconds is longer than the full wait, so a timer still running on the other tab
    // would show up as a second true.
    world.world.Step(60 * 16);
    EXPECT_THAT(world.cta, ElementsAre(true, false));
}

}  // namespace
}  // namespace VarnFramework::Gameplay
