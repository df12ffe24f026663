#include "platform/render/orthographic_camera.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(OrthographicCamera, MapsWorldToScreenPixels) {
    // 10 world units tall on 1920 pixels: 192 pixels a unit; the camera looks at (2, 1).
    const OrthographicCamera camera{{2, 1}, 5, {1080, 1920}};
    struct Case {
        Vector2 world, screen;
    } cases[] = {
        {{2, 1}, {540, 960}},            // the camera's position is the view's centre
        {{3, 1}, {540 + 192, 960}},      // one unit right
        {{2, 0}, {540, 960 + 192}},      // one unit down the world is lower on screen
        {{2, 6}, {540, 0}},              // the top edge
        {{2 - 2.8125f, -4}, {0, 1920}},  // the bottom-left corner (half width 540 / 192 units)
    };
    for (const Case& c : cases) {
        const Vector2 screen = camera.WorldToScreen(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3) << c.world.x << "," << c.world.y;
        const Vector2 back = camera.ScreenToWorld(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
    }
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
}

}  // namespace
}  // namespace platform
