// The daily bonus window's parts in a stepped engine: the reward pictures, the timeline before
// and after a day's step, and the window's animation mid-way and at its end.
#include <gtest/gtest.h>

#include <vector>

#include "framework/test_world.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/daily_bonus_window.h"

namespace VarnFramework::DailyBonus {
namespace {

using platform::GameObject;

constexpr platform::Color ACCENT{0.2f, 0.8f, 0.7f, 1};

// Tweened colours land within rounding of their target.
void ExpectColor(platform::Color got, platform::Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4);
    EXPECT_NEAR(got.g, want.g, 1e-4);
    EXPECT_NEAR(got.b, want.b, 1e-4);
    EXPECT_NEAR(got.a, want.a, 1e-4);
}

// The parent decides both the scene manager and the place in the hierarchy, so elements nest as
// the calls do.
GameObject& Element(GameObject& parent, const char* name, platform::Vector2 size) {
    GameObject& object = parent.manager().CreateGameObject(name, &parent.transform());
    object.AddComponent<platform::RectTransform>().sizeDelta = size;
    return object;
}

// Builds the scene by hand, without the window factory or DailyBonusWindowConstructor, so each
// test calls SetData itself with the values it wants.
class DailyBonusWindowTest : public ::testing::Test {
  protected:
    DailyBonusWindowTest() {
        root = &world.scenes.CreateGameObject("Root");
        root->AddComponent<platform::RectTransform>().sizeDelta = {900, 1200};
        factory = &world.scenes.CreateGameObject("Factory").AddComponent<DailyBonusRewardFactory>();
        // Only the hints template is filled in; the skin one stays empty on purpose, for the test
        // of a kind without a template. The text sits on the template's root, which is why a test
        // can read it straight from the picture.
        factory->hintsRewardTemplate = {"Hints", [](GameObject& object) {
                                            object.AddComponent<platform::RectTransform>();
                                            auto& text = object.AddComponent<platform::Text>();
                                            object.AddComponent<HintsReward>().amountText = &text;
                                        }};
    }

    // The fill starts at width 0 and the bar is 600 wide, so a fraction of 2/6 stands for 200
    // units.
    DailyBonusTimeline& Timeline(GameObject& parent) {
        GameObject& bar = Element(parent, "Bar", {600, 10});
        GameObject& fill = Element(bar, "Fill", {0, 10});
        GameObject& markers = Element(bar, "Markers", {600, 10});
        auto& timeline = bar.AddComponent<DailyBonusTimeline>();
        timeline.bar = bar.GetComponent<platform::RectTransform>();
        timeline.fill = fill.GetComponent<platform::RectTransform>();
        timeline.markers = markers.GetComponent<platform::RectTransform>();
        return timeline;
    }

    DailyBonusWindow& Window() {
        GameObject& object = Element(*root, "Window", {900, 1200});
        auto& window = object.AddComponent<DailyBonusWindow>();
        window.timeline = &Timeline(object);
        window.dayText = &Element(object, "Day", {200, 100}).AddComponent<platform::Text>();
        window.rewardContainer =
            Element(object, "Reward", {260, 260}).GetComponent<platform::RectTransform>();
        // The circle lives inside the reward container, beside the picture that SetData moves
        // there.
        window.circle = &Element(window.rewardContainer->gameObject(), "Circle", {100, 100})
                             .AddComponent<platform::Image>();
        return window;
    }

    // The raw pointers below refer to objects made in this world's scenes, so they are good only
    // as long as it lives.
    TestWorld world;
    GameObject* root = nullptr;
    DailyBonusRewardFactory* factory = nullptr;
};

TEST_F(DailyBonusWindowTest, AHintsRewardReadsItsAmount) {
    GameObject* picture = factory->CreateReward(
        {.type = DailyBonusRewardType::Hints, .skinID = {}, .hintsAmount = 3}, *root);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetComponent<platform::Text>()->text, "x3");
    // No template for skins in this scene: no picture, and no crash.
    EXPECT_EQ(factory->CreateReward({.type = DailyBonusRewardType::Skin, .skinID = "ocean"}, *root),
              nullptr);
}

struct TimelineCase {
    int daysDone;
    float fillBefore, fillAfter;
};

// Seven days: the bar's fill counts the gaps between markers done, never below empty.
TEST_F(DailyBonusWindowTest, TheTimelineLightsTheDaysDoneAndStepsOnByOne) {
    // The fill is (days done - 1) / (7 - 1), held at 0: three days done give 2/6 and the step
    // makes it 3/6. With none done, the first step lights a marker but the bar stays empty, as one
    // marker has no gap behind it.
    const TimelineCase cases[] = {
        {0, 0, 0}, {1, 0, 1.0f / 6}, {3, 2.0f / 6, 3.0f / 6}, {6, 5.0f / 6, 1}};
    for (const TimelineCase& c : cases) {
        SCOPED_TRACE(c.daysDone);
        // Each case gets a new timeline under the same root, so no marker or day carries over from
        // the case before.
        DailyBonusTimeline& timeline = Timeline(*root);
        timeline.SetData(c.daysDone, 7, ACCENT);
        world.Step();
        ASSERT_EQ(timeline.Markers().size(), 7u);
        // Colours set by SetData are compared exactly; the tweened one further down needs a
        // tolerance.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(timeline.Markers()[i]->color,
                      i < c.daysDone ? ACCENT : platform::Color::white())
                << i;
        EXPECT_NEAR(timeline.FillFraction(), c.fillBefore, 1e-4);

        timeline.AnimateNextDay();
        // Thirty steps are half a second, past the marker's 0.1 s delay and 0.2 s swell, so the
        // values read next are final ones.
        world.Step(30);
        EXPECT_EQ(timeline.Day(), c.daysDone + 1);
        EXPECT_NEAR(timeline.FillFraction(), c.fillAfter, 1e-4);
        // Markers count from 0, so the old number of days done is the index of the one just lit:
        // after three days it is Markers()[3], the fourth.
        const platform::Image& lit = *timeline.Markers()[static_cast<size_t>(c.daysDone)];
        ExpectColor(lit.color, ACCENT);
        EXPECT_NEAR(lit.transform().localScale().x, DailyBonusTimeline::MARKER_SCALE, 1e-3);
        // The last case ends with all seven done, and there is no marker 7 to look at.
        if (c.daysDone + 1 < 7) {
            EXPECT_EQ(timeline.Markers()[static_cast<size_t>(c.daysDone) + 1]->color,
                      platform::Color::white());
        }
    }
}

// Three days along the bar: from its left end, or from its right end as Arabic reads.
TEST_F(DailyBonusWindowTest, TheDaysRunFromTheEndTheReaderStartsAt) {
    struct Case {
        bool rightToLeft;
        // Marker i of n sits at i / (n - 1) of the width, here 0, 0.5 and 1, or at 1 minus that
        // when the days run from the right.
        std::vector<float> anchors;  // of the markers, first day first
    } cases[] = {{false, {0, 0.5f, 1}}, {true, {1, 0.5f, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rightToLeft);
        DailyBonusTimeline& timeline = Timeline(*root);
        timeline.rightToLeft = c.rightToLeft;
        timeline.SetData(1, 3, ACCENT);
        std::vector<float> anchors;
        for (const platform::Image* marker : timeline.Markers()) {
            const auto* rect = marker->gameObject().GetComponent<platform::RectTransform>();
            // Equal anchors pin the marker to a point on the bar, so it keeps its own size instead
            // of stretching with the bar.
            EXPECT_EQ(rect->anchorMin, rect->anchorMax);
            anchors.push_back(rect->anchorMin.x);
        }
        // Exact comparison works because 0, 0.5 and 1 have exact float values; a row of seven
        // would need a tolerance.
        EXPECT_EQ(anchors, c.anchors);
    }
}

TEST_F(DailyBonusWindowTest, TheWindowShowsTheDayBeforeThenStepsOnAndGrowsTheReward) {
    DailyBonusWindow& window = Window();
    // The picture starts under the root, so the parent check after SetData proves that it was
    // moved.
    GameObject* picture = factory->CreateReward(
        {.type = DailyBonusRewardType::Hints, .skinID = {}, .hintsAmount = 2}, *root);
    // Day 3 is the one being claimed, so the window must open with two days done and the number 2.
    window.SetData(3, 7, picture, ACCENT);
    EXPECT_EQ(picture->parent(), &window.rewardContainer->gameObject());
    EXPECT_EQ(picture->transform().localScale().x, 0);
    EXPECT_EQ(window.dayText->text, "2");
    EXPECT_EQ(window.timeline->Day(), 2);

    world.Step(20);  // a third of a second: nothing has moved yet
    EXPECT_EQ(window.dayText->text, "2");
    EXPECT_EQ(window.timeline->Day(), 2);
    // Forty steps in all are about 0.67 s: after the day's step at 0.5 s, but before the picture
    // starts at 0.5 + 0.3 = 0.8 s.
    world.Step(20);  // past half a second: the day has stepped on, the picture still waits
    EXPECT_EQ(window.dayText->text, "3");
    EXPECT_EQ(window.timeline->Day(), 3);
    EXPECT_EQ(picture->transform().localScale().x, 0);
    // A hundred steps in all are about 1.67 s, while the picture ends near 1.0 s and the circle
    // near 1.3 s.
    world.Step(60);  // well past the picture's 0.2 s and the circle's 0.5 s
    EXPECT_NEAR(picture->transform().localScale().x, 1, 1e-3);
    EXPECT_NEAR(window.circle->transform().localScale().x, DailyBonusWindow::CIRCLE_SCALE, 1e-3);
    EXPECT_NEAR(window.circle->color.a, 0, 1e-3);
}

}  // namespace
}  // namespace VarnFramework::DailyBonus
