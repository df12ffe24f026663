#include "board/level_view.h"

#include <gtest/gtest.h>

#include "board/board_factories.h"
#include "board/varn_api.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/scene/test_frames.h"
#include "platform/sprites/sprite_set.h"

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

// The skin's picture (drawn 540 x 960) covers the camera's whole view whatever the screen's shape
// and keeps its own shape, centred on the camera; the camera shows 10 world units of height. A
// window that changes shape is covered again from the next frame.
TEST(GameplayBackground, ThePictureCoversTheViewAtItsOwnShape) {
    struct Case {
        platform::PixelSize screen;
        platform::Vector2 size;
    };
    const Case cases[] = {
        {{1080, 1920}, {5.625f, 10}},          // the picture's own shape: exactly the view
        {{1080, 1080}, {10, 17.7778f}},        // square: as wide as the view, cut above and below
        {{1920, 1080}, {17.7778f, 31.6049f}},  // landscape: as wide as the view
        {{400, 1200}, {5.625f, 10}},           // narrower than the picture: as tall as the view
    };
    platform::OffscreenRenderer renderer(8, 8);
    const platform::SpriteSet sprites(renderer, 16);
    platform::Screen::SetSize(cases[0].screen);
    platform::TestFrames frames;
    auto& cameraObject = frames.scenes.CreateGameObject("Camera");
    cameraObject.transform().SetPosition({1, 2, -10});
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.orthographicSize = 5;
    auto& board = frames.scenes.CreateGameObject("Board");
    board.AddComponent<BoardSprites>(&sprites);
    auto& picture =
        frames.scenes.CreateGameObject("Picture").AddComponent<platform::SpriteRenderer>();
    auto& background = board.AddComponent<GameplayBackground>(camera, picture);
    background.Configure({platform::BackgroundPattern::Waves, platform::Color{1, 1, 1, 0.1f}}, {});
    EXPECT_EQ(picture.sprite.texture,
              sprites.Background(platform::BackgroundPattern::Waves).texture);
    EXPECT_TRUE(picture.enabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width);
        platform::Screen::SetSize(c.screen);
        frames.Step();
        EXPECT_NEAR(picture.size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(picture.size.y, c.size.y, 1e-3f);
        EXPECT_EQ(picture.transform().position().xy(), (platform::Vector2{1, 2}));
    }
    platform::Screen::SetSize({1080, 1920});

    // The plain pattern draws no picture.
    background.Configure({platform::BackgroundPattern::None, platform::Color::white()}, {});
    EXPECT_FALSE(picture.enabled());
}

// Configuring again (another skin) replaces the particles; it never adds to them.
TEST(GameplayBackground, ConfiguringAgainReplacesTheParticles) {
    platform::TestFrames frames;
    auto& camera = frames.scenes.CreateGameObject("Camera").AddComponent<platform::Camera>();
    auto& board = frames.scenes.CreateGameObject("Board");
    auto& picture = board.AddComponent<platform::SpriteRenderer>();
    auto& background = board.AddComponent<GameplayBackground>(camera, picture);
    const auto count = [&] {
        return frames.scenes.FindObjectsOfType<platform::ParticleSystem>().size();
    };
    background.Configure({}, {ColorConfigParticles{}, ColorConfigParticles{}});
    frames.Step();
    EXPECT_EQ(count(), 2u);
    background.Configure({}, {ColorConfigParticles{}});
    frames.Step();
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(background.particles.size(), 1u);
}

}  // namespace
