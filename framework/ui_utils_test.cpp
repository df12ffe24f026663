/*
 * Tests the small interface and link helpers: query values, store links, link buttons, number
 * texts, blinking, safe area and colour parsing. Tests that need scene objects build a TestWorld
 * and step it by whole frames, so times are exact frame counts. Some of the code under test keeps
 * global state, namely the link opener and the screen's insets, and the tests that change these
 * put them back before they end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log_capture.h"
#include "framework/safe_area.h"
#include "framework/test_world.h"
#include "framework/ui_animations.h"
#include "framework/ui_colors.h"
#include "framework/ui_texts.h"
#include "framework/url_utils.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VarnFramework {
namespace {

using ::testing::ElementsAre;

// The table pins down plain text matching: the first "name=" wins wherever it stands, and the
// value is trimmed and ends at the next '&' or '?'.
TEST(GetQueryValue, FindsTheValueAfterTheFirstMatchAndLogsAMissingOne) {
    struct Case {
        const char* data;
        const char* variable;
        const char* value;
    } cases[] = {
        {"link?a=1&b=2", "b", "2"},
        {"link?a=1&b=2", "a", "1"},
        {"x?ab=1&b=2", "b", "1"},  // the end of a longer name matches too
        {"varn://open?origin= promo ?x=1", "origin", "promo"},
        {"a=1&a=2", "a", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::URLUtils::GetQueryValue(c.data, c.variable), c.value) << c.data;

    // Made after the table loop, so it captures just the failing lookup. A missing variable gives
    // an empty string and an error that quotes both the search text and the data.
    LogCapture log;
    EXPECT_EQ(Utils::URLUtils::GetQueryValue("link?a=1&b=2", "c"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Utils.Parse] An error has occured: 'c=' does not "
                             "occur in 'link?a=1&b=2'"));
}

// Remembers what it was asked to open.
struct RecordingOpener final : platform::IUrlOpener {
    bool Open(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

TEST(StoreURL, AStoreAddressFallsBackToTheStoresWebPageWhereThereIsNoStore) {
    EXPECT_EQ(Utils::StoreURL::GetStoreURL("io.varn.puzzle"), "market://details?id=io.varn.puzzle");
    RecordingOpener browser;
    // The flag says whether the platform has a store. Both openers forward to one browser, so its
    // list shows the results in call order: only the desktop's market link is rewritten, while its
    // web link and the phone's market link pass unchanged.
    Utils::StoreAwareUrlOpener desktop(browser, false), phone(browser, true);
    LogCapture log;
    desktop.Open("market://details?id=io.varn.puzzle");
    desktop.Open("https://varn.io/");
    phone.Open("market://details?id=io.varn.puzzle");
    EXPECT_THAT(browser.opened,
                ElementsAre("https://play.google.com/store/apps/details?id=io.varn.puzzle",
                            "https://varn.io/", "market://details?id=io.varn.puzzle"));
    EXPECT_TRUE(log.Contains(LogLevel::Plain, "No store on this platform"));
}

TEST(UrlButton, AClickOpensItsLinkAndAnEmptyLinkNothing) {
    TestWorld world;
    RecordingOpener opener;
    Utils::SetGameUrlOpener(&opener);
    auto& button = world.scenes.CreateGameObject("Link").AddComponent<Utils::UrlButton>();
    // The url is still empty here, so this click must add nothing; the exact match on a single
    // entry below proves it.
    button.OnPointerClick({});
    button.url = "https://varn.io/help";
    button.OnPointerClick({});
    // The opener is a local object, so the global pointer to it is cleared before the test
    // returns.
    Utils::SetGameUrlOpener(nullptr);
    EXPECT_THAT(opener.opened, ElementsAre("https://varn.io/help"));
}

TEST(IntCounter, ShowsTheCountUntilFullUnlessThereIsNoFullText) {
    TestWorld world;
    platform::GameObject& object = world.scenes.CreateGameObject("Counter");
    auto& text = object.AddComponent<platform::Text>();
    auto& counter = object.AddComponent<UI::IntCounter>();
    struct Case {
        int value1, value2;
        const char* whenFull;
        const char* shown;
    } cases[] = {{3, 10, "100%", "3/10"},
                 {10, 10, "100%", "100%"},
                 {11, 10, "100%", "100%"},
                 {10, 10, "", "10/10"}};
    for (const Case& c : cases) {
        // textWhenFull is a plain field and does not redraw the label, so it is set before the
        // setters that do. The label is compared only after both values are in, since the first
        // setter still pairs its value with the other one from the previous case.
        counter.textWhenFull = c.whenFull;
        counter.SetValue2(c.value2);
        counter.SetValue1(c.value1);
        EXPECT_EQ(text.text, c.shown) << c.value1 << "/" << c.value2;
    }
}

TEST(RomanInt, WritesOneToTenAndAQuestionMarkElse) {
    TestWorld world;
    platform::GameObject& object = world.scenes.CreateGameObject("Roman");
    auto& text = object.AddComponent<platform::Text>();
    auto& roman = object.AddComponent<UI::RomanInt>();
    // Covers both ends of the range and their neighbours, 0 and 11, besides a negative number.
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "I"}, {4, "IV"}, {8, "VIII"}, {9, "IX"}, {10, "X"}, {0, "?"}, {11, "?"}, {-1, "?"}};
    for (const auto& [value, shown] : cases) {
        roman.SetValue(value);
        EXPECT_EQ(text.text, shown) << value;
    }
}

TEST(BlinkingAnimation, EachPhaseLastsOneOverSpeedSeconds) {
    TestWorld world;
    platform::GameObject& object = world.scenes.CreateGameObject("Blink");
    auto& image = object.AddComponent<platform::Image>();
    auto& blink = object.AddComponent<UI::BlinkingAnimation>();
    blink.speed = 2;
    blink.minScale = 0.5f;
    // The animation reads its fields when it starts, so it is restarted here to pick up speed 2
    // and minScale 0.5. A phase then lasts 1 / 2 s, which is 30 frames at 60 a second.
    blink.SetEnabled(false);
    blink.SetEnabled(true);
    world.Step(30);  // 0.5 s: down to the minimum
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    world.Step(30);  // the first phase: up to the maximum
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    world.Step(30);  // the second: back down
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.5f);
    blink.SetEnabled(false);
    // 15 frames are half a phase: a loop still running would have grown the scale above 0.5 by
    // now.
    world.Step(15);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.5f);  // stopped
}

TEST(SafeArea, KeepsClearOfTheNotchAndWithIgnoreTopKeepsTheScreensTop) {
    TestWorld world;
    platform::Screen::SetSize({540, 960});  // canvas units are pixels here
    platform::Screen::SetSafeAreaInsets({10, 40, 20, 90});
    platform::GameObject& canvas = world.scenes.CreateGameObject("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    // Builds a separate child of the canvas for each setting, so the two results do not affect
    // each other. Refresh is called by hand after ignoreTop is set, because setting the field
    // alone does not lay the area out.
    auto make = [&](bool ignoreTop) -> platform::RectTransform& {
        platform::GameObject& object = world.scenes.CreateGameObject("Safe", &canvas.transform());
        auto& rect = object.AddComponent<platform::RectTransform>();
        auto& area = object.AddComponent<UI::SafeArea>();
        area.ignoreTop = ignoreTop;
        area.Refresh();
        return rect;
    };
    const platform::RectF safe = make(false).ScreenRect();
    const platform::RectF topless = make(true).ScreenRect();
    // The insets are global to the screen, so they are cleared for later tests; both rectangles
    // were copied before this.
    platform::Screen::SetSafeAreaInsets({});
    // The width is 540 - 10 - 20 = 510 and the height 960 - 40 - 90 = 830, starting 90 below the
    // top. With ignoreTop the 90 is given back: y is 0 and the height 920.
    EXPECT_EQ(safe, (platform::RectF{10, 90, 510, 830}));
    EXPECT_EQ(topless, (platform::RectF{10, 0, 510, 920}));
}

TEST(UIColors, ColoursAreReadFromHexAndABadOneIsWhiteAndNamed) {
    EXPECT_EQ(UI::ParseColor("#2ec4b6"), platform::ColorFromRgb(0x2ec4b6));
    // The last two digits are the alpha: 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(UI::ParseColor("#ffffff80").a, 128 / 255.0f);
    LogCapture log;
    EXPECT_EQ(UI::ParseColor("teal"), platform::Color::white());
    // Has the right length and '#', so unlike "teal" it fails only at its last digit.
    EXPECT_EQ(UI::ParseColor("#12345g"), platform::Color::white());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[UI] Not a colour: 'teal'"));
    UI::UIColorConfig theme;
    theme.accentColor3 = "#ffd166";
    EXPECT_EQ(theme.Get(UI::ColorType::Accent3), platform::ColorFromRgb(0xffd166));
    // 7 matches no colour type, so Get falls past its switch to white without parsing a text.
    EXPECT_EQ(theme.Get(static_cast<UI::ColorType>(7)), platform::Color::white());
}

}  // namespace
}  // namespace VarnFramework
