/*
 * Runs the tab feature end to end in a small scene built in code: toggles are clicked or signals
 * dispatched, frames are stepped, and the results are read from the row's position, the screens'
 * canvases and a journal. The fixture's listeners write the showing, shown and hide-level-pack
 * signals into that journal in the order they arrive, so a test can compare whole sequences. Most
 * tests begin with StartOnGameplay, which settles the row on the middle screen and empties the
 * journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tab_container.h"
#include "framework/tab_module.h"
#include "framework/tab_toggle.h"
#include "framework/test_world.h"
#include "framework/varn_context_view.h"
#include "framework/window_factory.h"
#include "framework/window_module.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace VarnFramework::Tabs {
namespace {

using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The width the fixture gives the screen, and so the distance between neighbouring screens in the
// row: screen n is in place when the row stands at -1080 * n.
constexpr float WIDTH = 1080;

class ClosableWindow final : public Windows::Window {};

// Shows no screen at start-up, so the first ShowTab on the model is the one a test makes.
struct NoStartUp final : Context::IContextInitializer {
    void InitializeContext() override {}
};
class TabsContext final : public Context::VarnContext<NoStartUp> {
  protected:
    void AddModules() override {
        Add<Windows::WindowModule>();
        Add<TabModule>();
    }
};

// Three screens (level packs, gameplay, marketplace) in a row, a toggle for each, the gameplay
// toggle with the back handler, and a window canvas over them.
class TabsTest : public ::testing::Test {
  protected:
    TabsTest() {
        platform::Screen::SetSize({1080, 1920});
        world.scenes.RegisterScene("Tabs", [this](platform::Scene&) { Build(); });
        world.scenes.LoadScene("Tabs");
        world.Step();
        Context::InjectionContainer& container = context().Container();
        model = &container.GetInstance<TabModel>();
        container.GetInstance<TabShowingSignal>().AddListener(
            [this](TabType tab) { journal.push_back("showing " + TabTypeName(tab)); });
        container.GetInstance<TabShownSignal>().AddListener(
            [this](TabType tab) { journal.push_back("shown " + TabTypeName(tab)); });
        // This signal can be fetched without a level-pack feature in the context, because
        // TabModule binds it when it has no binding yet.
        container.GetInstance<LevelPacks::HideLevelPackSignal>().AddListener(
            [this] { journal.push_back("hide level pack"); });
    }

    // The order matters: TabContainer reads its TabView children and the ScreenContainer beside it
    // in Awake, and TabModel looks for the TabContainer when it is constructed. So the screens
    // come before the containers, and the context comes last.
    void Build() {
        GameObject& canvas = Canvas("Screens");
        GameObject& row = world.scenes.CreateGameObject("Row", &canvas.transform());
        row.AddComponent<platform::RectTransform>();
        for (TabType type : {TabType::LevelPacks, TabType::Gameplay, TabType::Marketplace}) {
            // Named after its type, which is how Drawn() and the position checks find the screen
            // again.
            GameObject& screen = world.scenes.CreateGameObject(TabTypeName(type), &row.transform());
            screen.AddComponent<platform::RectTransform>();
            screen.AddComponent<platform::Canvas>();
            screen.AddComponent<TabView>().tabType = type;
        }
        row.AddComponent<ScreenContainer>();
        row.AddComponent<TabContainer>();
        GameObject& bar = Canvas("Bar");
        for (TabType type : {TabType::LevelPacks, TabType::Gameplay, TabType::Marketplace}) {
            GameObject& object = world.scenes.CreateGameObject("Toggle", &bar.transform());
            object.AddComponent<platform::RectTransform>();
            object.AddComponent<platform::Image>();
            object.AddComponent<TabToggle>().tabType = type;
            // Only the gameplay toggle answers the back key, and it starts disabled because there
            // is nothing to go back to until a side screen is shown.
            if (type == TabType::Gameplay)
                object.AddComponent<BackHandler>().SetEnabled(false);
        }
        GameObject& windows = Canvas("Windows");
        windows.AddComponent<Windows::WindowCanvas>();
        GameObject& fade = world.scenes.CreateGameObject("Fade", &windows.transform());
        fade.AddComponent<platform::RectTransform>().Stretch();
        fade.AddComponent<platform::Image>();
        fade.AddComponent<Windows::WindowFade>();
        fade.AddComponent<Windows::WindowFadeBackHandler>();
        auto& factory =
            world.scenes.CreateGameObject("Factory").AddComponent<Windows::WindowFactory>();
        factory.windowTemplates = {
            Windows::MakeWindowTemplate<ClosableWindow>("Closable", [](GameObject& object) {
                object.AddComponent<platform::RectTransform>();
                object.AddComponent<platform::Image>();
                object.AddComponent<ClosableWindow>().hideOnFadeClick = true;
            })};
        world.scenes.CreateGameObject("Context").AddComponent<VarnContextView<TabsContext>>();
    }

    GameObject& Canvas(const char* name) {
        GameObject& object = world.scenes.CreateGameObject(name);
        object.AddComponent<platform::RectTransform>();
        object.AddComponent<platform::Canvas>();
        return object;
    }

    TabsContext& context() const {
        return *world.scenes.FindObjectOfType<VarnContextView<TabsContext>>()->GetContext();
    }
    TabToggle& Toggle(TabType type) const {
        for (TabToggle* toggle : world.scenes.FindObjectsOfType<TabToggle>())
            if (toggle->tabType == type)
                return *toggle;
        // Ends the test with an exception when the scene lacks the toggle, as a reference cannot
        // stand for "none".
        throw std::logic_error("no toggle");
    }
    bool Drawn(TabType type) const {
        // Reads whether the screen's canvas is enabled, not where it stands, so a screen outside
        // the visible area can still count as drawn.
        return world.scenes.Find(TabTypeName(type))->GetComponent<platform::Canvas>()->enabled();
    }
    float RowX() const {
        return world.scenes.Find("Row")
            ->GetComponent<platform::RectTransform>()
            ->anchoredPosition.x;
    }
    // Steps until the slide reports its end; the frames it took, or -1 after a second.
    int FramesUntilShown() {
        // Any new journal entry ends the wait, so the "showing" entry must already be there when
        // this is called; a click writes it at once.
        const std::size_t before = journal.size();
        for (int frame = 1; frame <= 60; ++frame) {
            world.Step();
            if (journal.size() > before)
                return frame;
        }
        return -1;
    }
    void StartOnGameplay() {
        // Even without a slide the end is reported at the next update, and the gameplay look also
        // comes a frame late. The two steps let both pass before the journal is emptied. When
        // Gameplay is already the current screen, ShowTab just gives false.
        model->ShowTab(TabType::Gameplay, false);
        world.Step(2);
        journal.clear();
    }

    TestWorld world;
    TabModel* model = nullptr;
    std::vector<std::string> journal;
};

TEST_F(TabsTest, TheStartUpShowSendsShowingAtOnceAndShownAtTheNextUpdate) {
    // Goes through although nothing was shown before: the model compares with currentTab only
    // after its first ShowTab.
    EXPECT_TRUE(model->ShowTab(TabType::Gameplay, false));
    EXPECT_THAT(journal, ElementsAre("showing Gameplay"));
    EXPECT_TRUE(Drawn(TabType::Gameplay));
    world.Step();
    EXPECT_THAT(journal, ElementsAre("showing Gameplay", "shown Gameplay"));
    // The other screens are switched off by the report of the end, not by the request, so this
    // holds only after the step.
    EXPECT_FALSE(Drawn(TabType::LevelPacks));
    EXPECT_FALSE(Drawn(TabType::Marketplace));
    EXPECT_FLOAT_EQ(RowX(), -WIDTH);
    EXPECT_EQ(model->currentTab, TabType::Gameplay);
}

TEST_F(TabsTest, ASlideTakesATenthOfASecondPerScreenAndAQuarterMore) {
    StartOnGameplay();
    struct Case {
        TabType to;
        int frames;  // at 60 frames a second
    };
    // The time is 0.25 s plus 0.1 s for each screen crossed. Gameplay to Marketplace crosses one:
    // 0.35 s, or 21 frames. Marketplace to LevelPacks crosses two: 0.45 s, or 27 frames. The cases
    // build on each other, as each slide starts where the last one ended.
    for (const Case& c : {Case{TabType::Marketplace, 21}, Case{TabType::LevelPacks, 27},
                          Case{TabType::Gameplay, 21}}) {
        Toggle(c.to).OnPointerClick({});
        EXPECT_TRUE(Drawn(c.to));
        const int frames = FramesUntilShown();
        EXPECT_GE(frames, c.frames) << TabTypeName(c.to);
        // One frame more is allowed, since an end that falls on a frame boundary may be seen a
        // frame later.
        EXPECT_LE(frames, c.frames + 1) << TabTypeName(c.to);
        // The enum value serves as the screen's index in the row: Marketplace is 2, so the row
        // ends at -2160.
        EXPECT_FLOAT_EQ(RowX(), -WIDTH * static_cast<float>(c.to));
    }
    EXPECT_THAT(journal,
                ElementsAre("showing Marketplace", "shown Marketplace", "showing LevelPacks",
                            "shown LevelPacks", "showing Gameplay", "shown Gameplay"));
}

// Mirrored for right-to-left reading: the level packs screen stands right of the gameplay screen
// and the marketplace left of it, so each slides in from the side its tab stands on.
TEST_F(TabsTest, AMirroredRowHasTheFirstScreenOnTheRight) {
    // Set before the first ShowTab, so the row is placed mirrored from the start.
    world.scenes.Find("Row")->GetComponent<ScreenContainer>()->rightToLeft = true;
    StartOnGameplay();
    const auto left = [this](TabType type) {
        return world.scenes.Find(TabTypeName(type))
            ->GetComponent<platform::RectTransform>()
            ->ScreenRect()
            .x;
    };
    EXPECT_FLOAT_EQ(left(TabType::Gameplay), 0);
    EXPECT_FLOAT_EQ(left(TabType::LevelPacks), WIDTH);
    EXPECT_FLOAT_EQ(left(TabType::Marketplace), -WIDTH);
    struct Case {
        TabType to;
        float rowX;
    };
    // Mirrored, screen n takes place 2 - n from the left, so the row stands at -(2 - n) * 1080:
    // -2160 for LevelPacks, 0 for Marketplace and -1080 for Gameplay, the same as unmirrored.
    for (const Case& c : {Case{TabType::LevelPacks, -2 * WIDTH}, Case{TabType::Marketplace, 0},
                          Case{TabType::Gameplay, -WIDTH}}) {
        Toggle(c.to).OnPointerClick({});
        ASSERT_GT(FramesUntilShown(), 0) << TabTypeName(c.to);
        EXPECT_FLOAT_EQ(RowX(), c.rowX) << TabTypeName(c.to);
        EXPECT_FLOAT_EQ(left(c.to), 0) << TabTypeName(c.to);
    }
}

// A window made narrower or wider, at rest or during a slide: the row ends with the current screen
// exactly over the canvas, as wide as the canvas is now.
TEST_F(TabsTest, TheShownScreenStaysInPlaceWhenTheScreenChangesSize) {
    struct Case {
        platform::PixelSize size;
        int framesIntoSlide;  // -1: at rest on the gameplay screen
    };
    // The last case changes the size 6 frames into a slide of about 21, so the target moves while
    // the row is still on its way.
    for (const Case& c : {Case{{720, 1920}, -1}, Case{{1400, 1920}, -1}, Case{{720, 1920}, 6}}) {
        SCOPED_TRACE(std::to_string(c.size.width) + " after " + std::to_string(c.framesIntoSlide));
        // Undoes the size of the case before, so that each one starts at 1080.
        platform::Screen::SetSize({1080, 1920});
        StartOnGameplay();
        TabType shown = TabType::Gameplay;
        if (c.framesIntoSlide >= 0) {
            Toggle(TabType::Marketplace).OnPointerClick({});
            world.Step(c.framesIntoSlide);
            shown = TabType::Marketplace;
        }
        platform::Screen::SetSize(c.size);
        // Longer than what is left of the slide, so both kinds of case are at rest when measured.
        world.Step(60);
        const float width = static_cast<float>(c.size.width);
        // Follows the new width: at 720 the row ends at -720 for Gameplay and at -1440 for
        // Marketplace.
        EXPECT_FLOAT_EQ(RowX(), -width * static_cast<float>(shown));
        const auto* screen =
            world.scenes.Find(TabTypeName(shown))->GetComponent<platform::RectTransform>();
        const platform::RectF drawn = screen->ScreenRect();
        EXPECT_FLOAT_EQ(drawn.x, 0);
        EXPECT_FLOAT_EQ(drawn.w, width);
        // Brings the model back to Gameplay after a case that slid away; after a case at rest it
        // is refused and changes nothing.
        model->ShowTab(TabType::Gameplay, false);
        world.Step(2);
    }
}

TEST_F(TabsTest, ANewSlideStopsTheRunningOneWhichNeverReports) {
    StartOnGameplay();
    context().Container().GetInstance<ShowTabSignal>().Dispatch(TabType::Marketplace);
    // Five frames are well short of the 21 that the slide to Marketplace needs, so the second
    // request meets a running slide.
    world.Step(5);
    context().Container().GetInstance<ShowTabSignal>().Dispatch(TabType::LevelPacks);
    world.Step(60);
    // Both requests are announced, but only the second slide has an end. A listener must not
    // expect a "shown" for every "showing".
    EXPECT_THAT(journal,
                ElementsAre("showing Marketplace", "showing LevelPacks", "shown LevelPacks"));
    EXPECT_TRUE(Drawn(TabType::LevelPacks));
    // Switched on by the first request and switched off by the end of the second slide, which
    // deactivates every screen but its own.
    EXPECT_FALSE(Drawn(TabType::Marketplace));
}

TEST_F(TabsTest, TheCurrentScreensToggleSendsNothingButClosesAnOpenPack) {
    StartOnGameplay();
    Toggle(TabType::Gameplay).OnPointerClick({});
    // The model refuses the current screen, and the gameplay toggle has no pack to close, so not
    // even the hide signal is sent.
    EXPECT_THAT(journal, IsEmpty());
    Toggle(TabType::LevelPacks).OnPointerClick({});
    world.Step(60);
    // Drops the entries of the slide to LevelPacks, leaving only what the second click sends.
    journal.clear();
    Toggle(TabType::LevelPacks).OnPointerClick({});
    EXPECT_THAT(journal, ElementsAre("hide level pack"));
}

TEST_F(TabsTest, BackOnASideScreenReturnsToGameplayAndAClosableWindowGoesFirst) {
    StartOnGameplay();
    // Three presses are tried: on Gameplay the key does nothing, with a window open it closes only
    // the window, and on LevelPacks with no window it returns to Gameplay.
    world.engine.input().BackKey();
    world.Step(60);
    EXPECT_THAT(journal, IsEmpty());  // nothing to go back to

    Toggle(TabType::LevelPacks).OnPointerClick({});
    world.Step(60);
    auto* factory = world.scenes.FindObjectOfType<Windows::WindowFactory>();
    factory->CreateWindow<ClosableWindow>().Show();
    world.Step(30);
    world.engine.input().BackKey();
    world.Step(30);
    auto& windows = context().Container().GetInstance<Windows::WindowModel>();
    EXPECT_EQ(windows.GetTop(), nullptr);
    // The window used up the press, so the tab below it did not change.
    EXPECT_EQ(model->currentTab, TabType::LevelPacks);

    world.engine.input().BackKey();
    world.Step(60);
    EXPECT_EQ(model->currentTab, TabType::Gameplay);
    // Disabled again on arrival, which puts the key back in the state of the first press.
    EXPECT_FALSE(Toggle(TabType::Gameplay).gameObject().GetComponent<BackHandler>()->enabled());
}

TEST_F(TabsTest, TogglesFollowTheScreenAndTheGameplayLookComesAFrameLater) {
    StartOnGameplay();
    EXPECT_TRUE(Toggle(TabType::Gameplay).IsActive());
    // IsGameplay tells the look of the whole bar, so the Marketplace toggle has it too while
    // Gameplay is shown; IsActive belongs to the one toggle.
    EXPECT_TRUE(Toggle(TabType::Marketplace).IsGameplay());
    Toggle(TabType::Marketplace).OnPointerClick({});
    EXPECT_TRUE(Toggle(TabType::Marketplace).IsActive());
    EXPECT_FALSE(Toggle(TabType::Gameplay).IsActive());
    // Leaving the gameplay look takes effect with the click, without a step.
    EXPECT_FALSE(Toggle(TabType::Marketplace).IsGameplay());
    Toggle(TabType::Gameplay).OnPointerClick({});
    // Entering waits GAMEPLAY_MODE_DELAY, which is 0 s but still lasts until the next frame, so
    // the old look is seen here and the new one only after the step.
    EXPECT_FALSE(Toggle(TabType::Marketplace).IsGameplay());
    world.Step();
    EXPECT_TRUE(Toggle(TabType::Marketplace).IsGameplay());
}

}  // namespace
}  // namespace VarnFramework::Tabs
