#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include "platform/render/offscreen_renderer.h"
#include "platform/text/text_cache.h"
#include "platform/ui/test_world.h"
#include "platform/ui/ui_drawing.h"

namespace platform {
namespace {

// One image on a 1080 x 1920 screen, a pixel a canvas unit, centred at (540, 960).
class ImageTest : public testing::Test {
  protected:
    std::vector<Quad> Draw() {
        std::vector<Quad> quads;
        AppendUiQuads(world.scenes, WHITE, texts, quads);
        return quads;
    }

    static constexpr TextureId WHITE = 99;
    OffscreenRenderer renderer{4, 4};
    FontLibrary fonts;
    TextCache texts{renderer, fonts};
    ScreenForTest screen{{1080, 1920}};
    TestWorld world;
    GameObject& canvas = world.AddCanvas("Canvas");
    Image& image = world.AddElement("Image", canvas, {0, 0}, {400, 100}).AddComponent<Image>();
};

TEST_F(ImageTest, EachTypeCoversItsRectangleItsOwnWay) {
    // Without a sprite: a plain rectangle of its colour, at the groups' alpha.
    image.color = Color{1, 0, 0, 0.5f};
    std::vector<Quad> quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, WHITE);
    EXPECT_EQ(quads[0].dest, (RectF{340, 910, 400, 100}));
    EXPECT_EQ(quads[0].tint, image.color);
    EXPECT_EQ(quads[0].layer, DrawLayer::Interface);

    image.sprite = {5, {64, 64}, 16};
    image.type = ImageType::Sliced;
    image.pixelsPerUnitMultiplier = 2;  // 16-texel corners are 8 units
    quads = Draw();
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].dest, (RectF{340, 910, 8, 8}));

    image.type = ImageType::Filled;
    image.fillAmount = 0.25f;
    quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].dest, (RectF{340, 910, 100, 100}));
    EXPECT_EQ(quads[0].source, (RectF{0, 0, 0.25f, 1}));
    image.fillFromRight = true;  // the same quarter, at the right end
    quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].dest, (RectF{640, 910, 100, 100}));
    EXPECT_EQ(quads[0].source, (RectF{0.75f, 0, 0.25f, 1}));
    image.fillFromRight = false;

    image.type = ImageType::Simple;
    image.preserveAspect = true;  // a square sprite in a wide rectangle: 100 x 100 in the middle
    quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].dest, (RectF{490, 910, 100, 100}));
}

TEST_F(ImageTest, TurnsAboutItsPivot) {
    image.transform().SetLocalRotation(90);
    image.gameObject().GetComponent<RectTransform>()->pivot = {0, 0};
    const std::vector<Quad> quads = Draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].angle, -90);
    // The pivot is the rectangle's bottom-left corner on screen.
    EXPECT_EQ(quads[0].dest.x + quads[0].pivot.x, 540);
    EXPECT_EQ(quads[0].dest.y + quads[0].pivot.y, 960);
}

}  // namespace
}  // namespace platform
