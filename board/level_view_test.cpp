#include "board/level_view.h"

#include <gtest/gtest.h>

#include "board/varn_api.h"
#include "platform/render/screen.h"
#include "platform/scene/test_frames.h"

namespace {

struct FitCase {
    const char* name;
    platform::PixelSize screen;
    platform::RectF safeArea;  // zero: the whole screen
    VarnFramework::Utils::Math::Point2D board;
    float scaleCap;
    float scale;
};

class FitScale : public ::testing::TestWithParam<FitCase> {};

// The camera shows 10 world units of height; a 1080 × 1920 screen is then 5.625 units wide.
TEST_P(FitScale, ScalesTheContentBoxIntoTheSafeArea) {
    const FitCase& c = GetParam();
    platform::Screen::SetSize(c.screen);
    VarnApi::SetSafeArea(c.safeArea);
    platform::TestFrames frames;
    auto& camera = frames.scenes.CreateGameObject("Camera").AddComponent<platform::Camera>();
    camera.orthographicSize = 5;
    auto& factory = frames.scenes.CreateGameObject("Factory").AddComponent<LevelViewFactory>(
        camera, c.scaleCap);
    EXPECT_NEAR(factory.FitScale(c.board), c.scale, 1e-4f);
    VarnApi::SetSafeArea({});
    platform::Screen::SetSize({1080, 1920});
}

INSTANTIATE_TEST_SUITE_P(
    Boards, FitScale,
    ::testing::Values(FitCase{"FitsAtScaleOneSoGetsTheCap", {1080, 1920}, {}, {5, 5}, 1, 1},
                      FitCase{"SmallerCapWins", {1080, 1920}, {}, {5, 5}, 0.8f, 0.8f},
                      // 20 rows on a short screen fill its height: 1 / (20 / 10).
                      FitCase{"TallBoardFillsTheHeight", {1080, 1200}, {}, {5, 20}, 1, 0.5f},
                      // 8 columns against 1000 of 1080 pixels: (1000 / 1080) / (8 / 5.625).
                      FitCase{"WideBoardFillsTheSafeWidth",
                              {1080, 1920},
                              {40, 0, 1000, 1920},
                              {8, 8},
                              1,
                              (1000.0f / 1080) / (8 / 5.625f)},
                      // A cap above 1 must not let a board that fits at scale 1 spill out.
                      FitCase{
                          "CapAboveOneStopsAtTheEdge", {1080, 1920}, {}, {5, 5}, 2, 5.625f / 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
