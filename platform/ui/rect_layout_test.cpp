#include "platform/ui/rect_layout.h"

#include <gtest/gtest.h>

#include "platform/render/screen.h"

namespace platform {
namespace {

TEST(LayoutRect, FollowsAnchorsPivotPositionAndSize) {
    const RectF parent{100, 200, 400, 800};
    struct Case {
        const char* name;
        RectAnchoring anchoring;
        RectF rect;
    } cases[] = {
        {"centred, fixed size", {}, {250, 550, 100, 100}},
        {"fills the parent", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, parent},
        {"fills less a margin",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
         {120, 220, 360, 760}},
        // A top bar: stretched across, 120 tall, hanging from the top edge.
        {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}}, {100, 880, 400, 120}},
        // Bottom-left corner, pivot at its own corner, pushed in by (10, 20).
        {"corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}}, {110, 220, 50, 60}},
        // Pivot at the top-left: the position moves the top-left corner.
        {"top-left pivot",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {80, 40}},
         {300, 560, 80, 40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutRect(parent, c.anchoring), c.rect) << c.name;
    }
}

TEST(CanvasScaleFactor, MatchesWidthHeightOrBetween) {
    const Vector2 reference{1080, 1920};
    constexpr auto MATCH = ScreenMatchMode::MatchWidthOrHeight;
    EXPECT_FLOAT_EQ(CanvasScaleFactor({1080, 1920}, reference, MATCH, 0.5f), 1);
    EXPECT_FLOAT_EQ(CanvasScaleFactor({540, 960}, reference, MATCH, 0), 0.5f);
    // A wide window: 2160 x 1920 is twice as wide, as tall.
    EXPECT_FLOAT_EQ(CanvasScaleFactor({2160, 1920}, reference, MATCH, 0), 2);
    EXPECT_FLOAT_EQ(CanvasScaleFactor({2160, 1920}, reference, MATCH, 1), 1);
    EXPECT_FLOAT_EQ(CanvasScaleFactor({2160, 1920}, reference, MATCH, 0.5f), std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(CanvasScaleFactor({0, 0}, reference, MATCH, 0.5f), 1);
    // Expanding keeps the whole reference on screen: the wide window by its height, a tall
    // phone by its width.
    EXPECT_FLOAT_EQ(CanvasScaleFactor({2160, 1920}, reference, ScreenMatchMode::Expand), 1);
    EXPECT_FLOAT_EQ(CanvasScaleFactor({1080, 2340}, reference, ScreenMatchMode::Expand), 1);
    EXPECT_FLOAT_EQ(CanvasScaleFactor({540, 1500}, reference, ScreenMatchMode::Expand), 0.5f);
}

TEST(Screen, SafeAreaLeavesOutTheInsets) {
    Screen::SetSize({1080, 2340});
    Screen::SetSafeAreaInsets({0, 60, 0, 130});  // a notch at the top, a home bar at the bottom
    EXPECT_EQ(Screen::SafeArea(), (RectF{0, 130, 1080, 2150}));
    Screen::SetSafeAreaInsets({700, 0, 700, 3000});  // nonsense margins never go negative
    EXPECT_EQ(Screen::SafeArea(), (RectF{700, 2340, 0, 0}));
    Screen::SetSafeAreaInsets({});
    EXPECT_EQ(Screen::SafeArea(), (RectF{0, 0, 1080, 2340}));
}

}  // namespace
}  // namespace platform
