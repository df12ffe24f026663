#include "platform/ui/horizontal_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/test_world.h"

namespace platform {
namespace {

// On a 1080-wide screen (canvas units are pixels), a 600-wide row in the middle holding two
// 150-wide buttons and a 100-wide one, 50 apart, placed anywhere to begin with; which of them are
// shown, and where each shown one's left edge is drawn once a frame has run.
TEST(HorizontalLayout, CentresTheShownChildrenAndLeavesNoGapForAHiddenOne) {
    struct Case {
        const char* name;
        std::vector<bool> shown;
        std::vector<float> left;  // of the shown ones, in order
    } cases[] = {
        // 150 + 50 + 150 + 50 + 100 = 500 wide, from 290 to 790.
        {"all three", {true, true, true}, {290, 490, 690}},
        // 150 + 50 + 100 = 300 wide, from 390 to 690.
        {"the middle one hidden", {true, false, true}, {390, 590}},
        {"the last one hidden", {true, true, false}, {365, 565}},
        {"a lone one", {false, true, false}, {465}},
        {"none", {false, false, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenForTest screen{{1080, 1920}};
        TestWorld world;
        GameObject& canvas = world.AddCanvas("Canvas");
        GameObject& row = world.AddElement("Row", canvas, {0, 0}, {600, 150});
        row.AddComponent<HorizontalLayout>().spacing = 50;
        std::vector<GameObject*> children;
        const float widths[] = {150, 150, 100};
        for (int i = 0; i < 3; ++i) {
            GameObject& child =
                world.AddElement("Child", row, {-400.0f + 70 * i, 30}, {widths[i], 150});
            RectTransform& rect = *child.GetComponent<RectTransform>();
            rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0.5f};
            child.SetActive(c.shown[static_cast<size_t>(i)]);
            children.push_back(&child);
        }
        world.engine.Step(1.0 / 60);
        std::vector<float> left;
        for (GameObject* child : children) {
            if (child->activeSelf())
                left.push_back(child->GetComponent<RectTransform>()->ScreenRect().x);
        }
        EXPECT_EQ(left, c.left);
        // The vertical placement is the child's own.
        for (GameObject* child : children)
            EXPECT_EQ(child->GetComponent<RectTransform>()->anchoredPosition.y, 30);
    }
}

}  // namespace
}  // namespace platform
