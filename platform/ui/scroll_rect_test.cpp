#include "platform/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/test_world.h"
#include "platform/ui/ui_hit_testing.h"
#include "platform/ui/vertical_layout.h"

namespace platform {
namespace {

TEST(ClipQuad, CutsTheTextureWithThePictureAndDropsWhatLiesOutside) {
    Quad quad;
    quad.dest = {0, 0, 100, 200};
    quad.source = {0, 0, 1, 1};
    const std::optional<Quad> top = ClipQuad(quad, {-50, -50, 300, 150});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->dest, (RectF{0, 0, 100, 100}));
    EXPECT_EQ(top->source, (RectF{0, 0, 1, 0.5f}));
    const std::optional<Quad> right = ClipQuad(quad, {75, -10, 100, 300});
    ASSERT_TRUE(right);
    EXPECT_EQ(right->source, (RectF{0.75f, 0, 0.25f, 1}));
    EXPECT_FALSE(ClipQuad(quad, {100, 0, 50, 50}));  // touching edges only
    quad.angle = 30;
    EXPECT_EQ(ClipQuad(quad, {0, 0, 10, 10})->dest, quad.dest);  // rotated: whole or nothing
}

// A 1080 x 1920 screen (canvas units are pixels): a 600 x 400 viewport in the middle, a column of
// ten rows 100 high, 20 apart (1180 high), each row an image that takes touches.
class ScrollTest : public ::testing::Test {
  protected:
    ScrollTest() {
        GameObject& canvas = world.AddCanvas("Canvas");
        GameObject& view = world.AddElement("View", canvas, {0, 0}, {600, 400});
        view.AddComponent<RectMask2D>();
        GameObject& column = world.scenes.CreateGameObject("Column", &view.transform());
        content = &column.AddComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        auto& layout = column.AddComponent<VerticalLayout>();
        layout.spacing = 20;
        for (int i = 0; i < 10; ++i) {
            GameObject& row =
                world.scenes.CreateGameObject("Row" + std::to_string(i), &column.transform());
            auto& rect = row.AddComponent<RectTransform>();
            rect.anchorMin = {0, 1};
            rect.anchorMax = {1, 1};
            rect.sizeDelta = {0, 100};
            row.AddComponent<Image>();
        }
        layout.Rebuild();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = content;
    }

    void Drag(Vector2 delta, int frames) {
        PointerEventData event;
        scroll->OnBeginDrag(event);
        for (int i = 0; i < frames; ++i) {
            event.delta = delta;
            scroll->OnDrag(event);
            Step();
        }
        scroll->OnEndDrag(event);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.engine.Step(1.0 / 60);
    }
    float ContentTop() const { return content->ScreenRect().y; }

    ScreenForTest screen{{1080, 1920}};
    TestWorld world;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    static constexpr float VIEW_TOP = 760;  // (1920 - 400) / 2
};

TEST_F(ScrollTest, TheColumnIsAsTallAsItsRowsAndStartsAtTheTop) {
    EXPECT_FLOAT_EQ(content->ScreenRect().h, 10 * 100 + 9 * 20);
    EXPECT_FLOAT_EQ(ContentTop(), VIEW_TOP);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
}

TEST_F(ScrollTest, ADragMovesClampedContentAndItsEdgesStopIt) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({0, -10}, 10);  // a finger going up 100 pixels
    EXPECT_FLOAT_EQ(ContentTop(), VIEW_TOP - 100);
    Drag({0, 50}, 10);  // far down: stops at the top
    EXPECT_FLOAT_EQ(ContentTop(), VIEW_TOP);
    scroll->StopMovement();
    Drag({0, -100}, 20);  // far up: the bottom stops at the viewport's bottom
    EXPECT_FLOAT_EQ(content->ScreenRect().MaxY(), VIEW_TOP + 400);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
}

// Elastic (the default): a finger dragging past an end takes the content along less and less
// far, never a viewport's height; let go, it springs back to the end within half a second.
TEST_F(ScrollTest, ElasticContentStretchesPastAnEndAndSpringsBack) {
    struct Case {
        const char* name;
        Vector2 delta;  // a finger's move per frame, for 9 frames
        bool topEnd;    // past the top end (else the bottom one)
    } cases[] = {{"down 100 past the top", {0, 10}, true},
                 {"down 1000 past the top", {0, 100}, true},
                 {"up 2000: past the bottom", {0, -200}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->SetNormalizedPosition({0, 1});
        Drag(c.delta, 9);
        auto past = [&] {
            return c.topEnd ? ContentTop() - VIEW_TOP
                            : (VIEW_TOP + 400) - content->ScreenRect().MaxY();
        };
        const float fingerWay = std::abs(c.delta.y) * 9 - (c.topEnd ? 0 : 1180 - 400);
        EXPECT_GT(past(), 0);
        EXPECT_LT(past(), fingerWay);
        EXPECT_LT(past(), 400);
        Step(30);
        EXPECT_NEAR(past(), 0, 0.01f);
        EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, c.topEnd ? 1 : 0);
    }
}

// The further past the end a finger goes, the less each further pixel moves the content.
TEST_F(ScrollTest, ElasticResistanceGrowsWithTheStretch) {
    PointerEventData event;
    scroll->OnBeginDrag(event);
    float before = ContentTop(), gain = 1e9f;
    for (int i = 0; i < 8; ++i) {
        event.delta = {0, 50};
        scroll->OnDrag(event);
        const float moved = ContentTop() - before;
        before = ContentTop();
        EXPECT_GT(moved, 0) << i;
        EXPECT_LT(moved, gain) << i;
        gain = moved;
    }
    scroll->OnEndDrag(event);
}

// A fling towards an end runs on past it and comes back.
TEST_F(ScrollTest, AFlingRunsPastTheEndAndSpringsBack) {
    scroll->SetNormalizedPosition({0, 0.9f});
    Drag({0, 30}, 4);
    float farthest = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        farthest = std::max(farthest, ContentTop() - VIEW_TOP);
    }
    EXPECT_GT(farthest, 0);
    EXPECT_NEAR(ContentTop(), VIEW_TOP, 0.01f);
    EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
}

// Content narrower than the viewport on an axis that does not scroll stays where its layout put
// it, at rest and when the scroll position is set.
TEST_F(ScrollTest, AnAxisThatDoesNotScrollKeepsTheLayoutsPlace) {
    content->anchorMin = content->anchorMax = {0.5f, 1};
    content->sizeDelta = {300, 1180};
    const float left = content->ScreenRect().x;
    EXPECT_FLOAT_EQ(left, 240 + 150);  // centred in the viewport at x 240
    Step(3);
    scroll->SetNormalizedPosition({0, 0.5f});
    Step(3);
    EXPECT_FLOAT_EQ(content->ScreenRect().x, left);
}

TEST_F(ScrollTest, AfterTheFingerLiftsTheContentSlidesOnSlowerAndSlowerThenRests) {
    Drag({0, -8}, 6);
    const float released = ContentTop();
    Step();
    const float first = released - ContentTop();
    Step(10);
    const float before = ContentTop();
    Step();
    const float later = before - ContentTop();
    EXPECT_GT(first, 0);
    EXPECT_GT(later, 0);
    EXPECT_LT(later, first);
    Step(600);
    EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
    EXPECT_GE(scroll->NormalizedPosition().y, 0);
}

TEST_F(ScrollTest, PositionsGoFromZeroAtTheBottomToOneAtTheTop) {
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(ContentTop(), VIEW_TOP - (1180 - 400) / 2.0f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.5f);
    scroll->SetNormalizedPosition({0, 2});
    EXPECT_FLOAT_EQ(ContentTop(), VIEW_TOP);
}

TEST_F(ScrollTest, RowsOutsideTheViewportTakeNoTouches) {
    const GameObject* inside = HitTestUi(world.scenes, {540, VIEW_TOP + 50}).target;
    const GameObject* below = HitTestUi(world.scenes, {540, VIEW_TOP + 450}).target;
    EXPECT_EQ(inside, world.scenes.Find("Row0"));
    EXPECT_EQ(below, nullptr);  // Row3 lies there, clipped away
}

}  // namespace
}  // namespace platform
