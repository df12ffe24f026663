// Right-to-left layout: what stood on the left of an element stands on its right.
#include <gtest/gtest.h>

#include "apps/varn/ui_layout.h"
#include "localization/text_localization.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/test_world.h"
#include "platform/ui/text.h"

namespace varn {
namespace {

using namespace platform;

// A 1000-wide row on a 1080 x 1920 screen: a badge 40 in from the left, a left-aligned title, a
// localized label, a counter 36 in from the right and a bar filling from the left.
TEST(MirrorChildren, PutsLeftPartsOnTheRightAndLeavesLocalizedTextsToTheirLocalization) {
    ScreenForTest screen({1080, 1920});
    TestWorld world;
    GameObject& canvas = world.AddCanvas("Canvas");
    GameObject& row = world.AddElement("Row", canvas, {0, 0}, {1000, 200});
    GameObject& badge = MakeElement(world.scenes, "Badge", row, {0, 0.5f}, {40, 0}, {100, 100});
    GameObject& title = MakeElement(world.scenes, "Title", row, {0, 0.5f}, {200, 0}, {400, 80});
    Text& titleText = title.AddComponent<Text>();
    titleText.alignment = TextAnchor::UpperLeft;
    GameObject& label = MakeElement(world.scenes, "Label", row, {0, 0}, {200, 0}, {400, 80});
    Text& labelText = label.AddComponent<Text>();
    labelText.alignment = TextAnchor::MiddleLeft;
    label.AddComponent<VarnFramework::Localization::TextLocalization>();
    GameObject& count = MakeElement(world.scenes, "Count", row, {1, 0.5f}, {-36, 0}, {200, 64});
    GameObject& bar = MakeElement(world.scenes, "Bar", row, {0.5f, 0}, {0, 20}, {900, 18});
    Image& fill = bar.AddComponent<Image>();

    MirrorChildren(row);
    auto rect = [](GameObject& object) {
        return object.GetComponent<RectTransform>()->ScreenRect();
    };
    const RectF drawnRow = rect(row);
    EXPECT_FLOAT_EQ(rect(badge).MaxX(), drawnRow.MaxX() - 40);
    EXPECT_FLOAT_EQ(rect(title).MaxX(), drawnRow.MaxX() - 200);
    EXPECT_FLOAT_EQ(rect(count).x, drawnRow.x + 36);
    EXPECT_FLOAT_EQ(rect(bar).x, drawnRow.x + 50) << "a centred part stays";
    EXPECT_EQ(titleText.alignment, TextAnchor::UpperRight);
    EXPECT_EQ(labelText.alignment, TextAnchor::MiddleLeft) << "its localization mirrors it";
    EXPECT_TRUE(fill.fillFromRight);
}

}  // namespace
}  // namespace varn
