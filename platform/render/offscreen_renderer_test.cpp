#include "platform/render/offscreen_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/log.h"
#include "platform/render/quad_cuts.h"
#include "platform/render/window_renderer.h"

namespace platform {
namespace {

constexpr Color kBackground = ColorFromRgb(0x102030);
const Pixel kBackgroundPixel{0x10, 0x20, 0x30, 0xff};

Bitmap Solid(int w, int h) {
    Bitmap image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.Set(x, y, {255, 255, 255, 255});
        }
    }
    return image;
}

Quad Box(TextureId texture, RectF dest, Color tint, int order = 0) {
    Quad q;
    q.texture = texture;
    q.dest = dest;
    q.pivot = {dest.w / 2, dest.h / 2};
    q.tint = tint;
    q.order = order;
    return q;
}

class OffscreenRendererTest : public testing::Test {
  protected:
    OffscreenRenderer renderer{64, 48};
    TextureId white = renderer.CreateTexture(Solid(8, 8));
};

TEST_F(OffscreenRendererTest, PaintsByLayerThenOrderThenSubmission) {
    Quad interfaceQuad = Box(white, {50, 0, 14, 48}, ColorFromRgb(0x0000ff), -5);
    interfaceQuad.layer = DrawLayer::Interface;
    renderer.Draw(interfaceQuad);                                          // over the world
    renderer.Draw(Box(white, {0, 0, 40, 48}, ColorFromRgb(0xff0000), 2));  // over green
    renderer.Draw(Box(white, {0, 0, 20, 48}, ColorFromRgb(0x00ff00), 1));
    renderer.Draw(Box(white, {30, 0, 10, 48}, ColorFromRgb(0x00ff00), 2));  // same order, later
    renderer.Draw(Box(white, {48, 0, 16, 48}, ColorFromRgb(0xffffff), 9));
    renderer.RenderFrame(kBackground);
    const Bitmap frame = renderer.ReadPixels();
    EXPECT_EQ(frame.At(10, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(frame.At(35, 10), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(45, 10), kBackgroundPixel);
    EXPECT_EQ(frame.At(55, 10), (Pixel{0, 0, 255, 255}));
}

TEST_F(OffscreenRendererTest, TintMultipliesColourAndBlendsAlpha) {
    renderer.Draw(Box(white, {0, 0, 64, 48}, Color{1, 0.5f, 0, 0.5f}));
    renderer.RenderFrame(kBackground);
    const Pixel p = renderer.ReadPixels().At(32, 24);
    // Half of (255, 128, 0) over half of the background.
    EXPECT_NEAR(p.r, (255 + 0x10) / 2, 2);
    EXPECT_NEAR(p.g, (128 + 0x20) / 2, 2);
    EXPECT_NEAR(p.b, 0x30 / 2, 2);
}

TEST_F(OffscreenRendererTest, RotatesAboutThePivot) {
    // A 40 x 8 bar centred on (32, 24), turned a quarter: it now stands upright.
    Quad bar = Box(white, {12, 20, 40, 8}, Color::white());
    bar.angle = 90;
    renderer.Draw(bar);
    renderer.RenderFrame(kBackground);
    const Bitmap frame = renderer.ReadPixels();
    EXPECT_EQ(frame.At(32, 24 + 15).r, 255);
    EXPECT_EQ(frame.At(32, 24 - 15).r, 255);
    EXPECT_EQ(frame.At(32 + 15, 24), kBackgroundPixel);
}

TEST_F(OffscreenRendererTest, HiddenBottomTurnsWithTheWholeQuad) {
    // Upright, the lower half is hidden; turned upside down about the whole centre, the hidden
    // half is the upper one on screen.
    Quad half = HideFromBottom(Box(white, {16, 8, 32, 32}, Color::white()), 0.5f);
    renderer.Draw(half);
    renderer.RenderFrame(kBackground);
    Bitmap frame = renderer.ReadPixels();
    EXPECT_EQ(frame.At(32, 14).r, 255);
    EXPECT_EQ(frame.At(32, 34), kBackgroundPixel);

    half.angle = 180;
    renderer.Draw(half);
    renderer.RenderFrame(kBackground);
    frame = renderer.ReadPixels();
    EXPECT_EQ(frame.At(32, 14), kBackgroundPixel);
    EXPECT_EQ(frame.At(32, 34).r, 255);
}

TEST_F(OffscreenRendererTest, SkipsWhatCannotBeSeen) {
    renderer.Draw(Box(0, {0, 0, 64, 48}, Color::white()));      // no texture
    renderer.Draw(Box(999, {0, 0, 64, 48}, Color::white()));    // unknown texture
    renderer.Draw(Box(white, {0, 0, 64, 48}, Color::clear()));  // transparent
    renderer.Draw(Box(white, {0, 0, 0, 48}, Color::white()));   // no area
    renderer.RenderFrame(kBackground);
    EXPECT_EQ(renderer.ReadPixels().At(32, 24), kBackgroundPixel);
}

// Texture coordinates that round a hair past the edge (an atlas part ending at 1) show the texture
// up to its edge and read nothing beyond it.
TEST_F(OffscreenRendererTest, ASourcePastTheTexturesEdgeStopsAtTheEdge) {
    for (const RectF source : {RectF{0, 0, 1.0001f, 1.0001f}, RectF{-0.0001f, -0.0001f, 1, 1},
                               RectF{0.5f, 0, 0.5001f, 1}}) {
        Quad quad = Box(white, {8, 8, 16, 16}, ColorFromRgb(0xff0000));
        quad.source = source;
        renderer.Draw(quad);
        renderer.RenderFrame(kBackground);
        const Bitmap frame = renderer.ReadPixels();
        EXPECT_EQ(frame.At(8, 8), (Pixel{255, 0, 0, 255})) << source.x << " " << source.w;
        EXPECT_EQ(frame.At(23, 23), (Pixel{255, 0, 0, 255})) << source.x << " " << source.w;
        EXPECT_EQ(frame.At(24, 24), kBackgroundPixel);
    }
}

TEST_F(OffscreenRendererTest, ReusesTheIdsOfDestroyedTextures) {
    const TextureId second = renderer.CreateTexture(Solid(4, 2));
    EXPECT_EQ(renderer.TextureSize(second), (PixelSize{4, 2}));
    renderer.DestroyTexture(white);
    EXPECT_EQ(renderer.TextureSize(white), (PixelSize{}));
    renderer.DestroyTexture(white);  // twice is harmless
    EXPECT_EQ(renderer.CreateTexture(Solid(2, 2)), white);
    EXPECT_NE(second, white);
}

TEST_F(OffscreenRendererTest, AReusedTextureIdNeverShowsTheOldPicture) {
    // A part stretched the same way twice is kept as a scaled copy; the copy must go with its
    // texture.
    for (int frame = 0; frame < 2; ++frame) {
        renderer.Draw(Box(white, {0, 0, 40, 40}, Color::white()));
        renderer.RenderFrame(kBackground);
    }
    renderer.DestroyTexture(white);
    Bitmap clear(8, 8);  // transparent: nothing shows
    ASSERT_EQ(renderer.CreateTexture(clear), white);
    renderer.Draw(Box(white, {0, 0, 40, 40}, Color::white()));
    renderer.RenderFrame(kBackground);
    EXPECT_EQ(renderer.ReadPixels().At(20, 20), kBackgroundPixel);
}

TEST_F(OffscreenRendererTest, ScreenshotIsThePaintedFrame) {
    renderer.Draw(Box(white, {0, 0, 32, 48}, ColorFromRgb(0xff8000)));
    renderer.RenderFrame(kBackground);
    const std::string path = VARN_TEST_OUTPUT_DIR "/renderer_screenshot.png";
    renderer.SaveScreenshot(path);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> file(IMG_Load(path.c_str()),
                                                                  SDL_FreeSurface);
    ASSERT_TRUE(file) << IMG_GetError();
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(
        SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    ASSERT_EQ(loaded->w, 64);
    const auto* row = static_cast<const Uint8*>(loaded->pixels) + 10 * loaded->pitch;
    EXPECT_EQ((Pixel{row[4 * 5], row[4 * 5 + 1], row[4 * 5 + 2], row[4 * 5 + 3]}),
              (Pixel{255, 128, 0, 255}));
    EXPECT_EQ((Pixel{row[4 * 50], row[4 * 50 + 1], row[4 * 50 + 2], row[4 * 50 + 3]}),
              kBackgroundPixel);
}

TEST_F(OffscreenRendererTest, RenderTargetsArePaintedThenShownLikeTextures) {
    const TextureId target = renderer.CreateRenderTarget({16, 16});
    EXPECT_EQ(renderer.TextureSize(target), (PixelSize{16, 16}));
    renderer.Draw(Box(white, {0, 0, 8, 16}, ColorFromRgb(0x00ff00)));
    renderer.RenderToTexture(target, ColorFromRgb(0xff0000));
    // The frame shows the target's left (green) and right (red) halves, stretched 4 times.
    renderer.Draw(Box(target, {0, 0, 64, 48}, Color::white()));
    renderer.RenderFrame(kBackground);
    const Bitmap frame = renderer.ReadPixels();
    EXPECT_EQ(frame.At(10, 24), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(54, 24), (Pixel{255, 0, 0, 255}));

    // Only render targets take quads; the refused quads are not left for the next frame.
    std::vector<std::string> errors;
    LogSink previous =
        SetLogSink([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    renderer.Draw(Box(white, {0, 0, 64, 48}, Color::white()));
    renderer.RenderToTexture(white, kBackground);
    SetLogSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[Render] Texture " + std::to_string(white) +
                             " is not a render target; its quads are dropped.");
    renderer.RenderFrame(kBackground);
    EXPECT_EQ(renderer.ReadPixels().At(32, 24), kBackgroundPixel);
    EXPECT_THROW(renderer.CreateRenderTarget({0, 4}), std::runtime_error);
}

// A view painted on a target the size of the frame and shown whole over it, frame after frame,
// as the board is. Its last picture must stay to be shown otherwise (sliding away), also once a
// texture it showed is gone.
TEST_F(OffscreenRendererTest, ARenderTargetShownWholeShowsItsLatestPicture) {
    const TextureId view = renderer.CreateRenderTarget({64, 48});
    const TextureId white2 = renderer.CreateTexture(Solid(8, 8));
    const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    for (int frame = 0; frame < 4; ++frame) {
        const float x = static_cast<float>(frame) * 10;
        renderer.Draw(Box(white2, {x, 0, 10, 10}, ColorFromRgb(0xff0000)));
        renderer.RenderToTexture(view, ColorFromRgb(0x00ff00));
        Quad over = Box(white, {0, 40, 64, 8}, ColorFromRgb(0x0000ff));
        over.layer = DrawLayer::Interface;
        renderer.Draw(over);
        renderer.Draw(Box(view, {0, 0, 64, 48}, Color::white()));
        renderer.RenderFrame(kBackground);
        const Bitmap shown = renderer.ReadPixels();
        EXPECT_EQ(shown.At(static_cast<int>(x) + 5, 5), red) << frame;
        EXPECT_EQ(shown.At(static_cast<int>(x) + 15, 5), (Pixel{0, 255, 0, 255})) << frame;
        EXPECT_EQ(shown.At(30, 44), blue) << frame;
    }
    renderer.DestroyTexture(white2);
    for (int frame = 0; frame < 2; ++frame) {  // no longer painted, sliding right
        renderer.Draw(Box(view, {16, 0, 64, 48}, Color::white()));
        renderer.RenderFrame(kBackground);
        const Bitmap shown = renderer.ReadPixels();
        EXPECT_EQ(shown.At(8, 5), kBackgroundPixel) << frame;
        EXPECT_EQ(shown.At(16 + 35, 5), red) << frame;
        EXPECT_EQ(shown.At(16 + 25, 5), (Pixel{0, 255, 0, 255})) << frame;
    }
}

// A target shows another as it was when it was painted, and one drawn stretched shows each new
// picture painted on it, not a copy of an old one.
TEST_F(OffscreenRendererTest, ARenderTargetShowsWhatWasPaintedOnItLast) {
    const TextureId inner = renderer.CreateRenderTarget({8, 8});
    const TextureId outer = renderer.CreateRenderTarget({64, 48});
    renderer.RenderToTexture(inner, ColorFromRgb(0xff0000));
    renderer.Draw(Box(inner, {0, 0, 64, 48}, Color::white()));
    renderer.RenderToTexture(outer, kBackground);
    renderer.RenderToTexture(inner, ColorFromRgb(0x00ff00));
    renderer.Draw(Box(outer, {0, 0, 64, 48}, Color::white()));
    renderer.Draw(Box(inner, {0, 0, 8, 8}, Color::white(), 1));
    renderer.RenderFrame(kBackground);
    EXPECT_EQ(renderer.ReadPixels().At(30, 30), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(renderer.ReadPixels().At(4, 4), (Pixel{0, 255, 0, 255}));

    const Pixel colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int frame = 0; frame < 6; ++frame) {
        const Pixel colour = colours[frame % 3];
        renderer.RenderToTexture(inner, ColorFromRgb(colour.r << 16 | colour.g << 8 | colour.b));
        renderer.Draw(Box(inner, {0, 0, 40, 40}, Color::white()));
        renderer.RenderFrame(kBackground);
        EXPECT_EQ(renderer.ReadPixels().At(20, 20), colour) << frame;
    }
}

// A view on a see-through background is laid over what the frame has under it.
TEST_F(OffscreenRendererTest, ASeeThroughRenderTargetShowsWhatIsUnder) {
    const TextureId view = renderer.CreateRenderTarget({64, 48});
    renderer.Draw(Box(white, {0, 0, 8, 8}, ColorFromRgb(0x00ff00)));
    renderer.RenderToTexture(view, Color::clear());
    renderer.Draw(Box(white, {20, 20, 8, 8}, ColorFromRgb(0xff0000)));
    renderer.Draw(Box(view, {0, 0, 64, 48}, Color::white(), 1));
    renderer.RenderFrame(kBackground);
    const Bitmap shown = renderer.ReadPixels();
    EXPECT_EQ(shown.At(4, 4), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(shown.At(24, 24), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(shown.At(40, 40), kBackgroundPixel);
}

// A resize gives a picture of the new size; textures, render targets (with what was painted on
// them) and their ids live on, and a freed id stays free.
TEST_F(OffscreenRendererTest, AResizeKeepsEveryTexture) {
    const TextureId gone = renderer.CreateTexture(Solid(2, 2));
    const TextureId target = renderer.CreateRenderTarget({8, 8});
    renderer.Draw(Box(white, {0, 0, 4, 8}, ColorFromRgb(0x00ff00)));
    renderer.RenderToTexture(target, ColorFromRgb(0xff0000));
    renderer.DestroyTexture(gone);
    for (int frame = 0; frame < 4; ++frame) {  // a prepared tinted copy made before the resize
        renderer.Draw(Box(white, {0, 0, 10, 10}, ColorFromRgb(0x0000ff)));
        renderer.RenderFrame(kBackground);
    }

    renderer.Resize(100, 30);
    EXPECT_EQ(renderer.OutputSize(), (PixelSize{100, 30}));
    EXPECT_EQ(renderer.TextureSize(target), (PixelSize{8, 8}));
    EXPECT_EQ(renderer.TextureSize(gone), (PixelSize{}));
    renderer.Draw(Box(white, {0, 0, 10, 10}, ColorFromRgb(0x0000ff)));
    renderer.Draw(Box(target, {60, 0, 40, 30}, Color::white()));
    renderer.RenderFrame(kBackground);
    const Bitmap frame = renderer.ReadPixels();
    EXPECT_EQ(frame.Width(), 100);
    EXPECT_EQ(frame.At(5, 5), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(frame.At(65, 15), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(95, 15), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(frame.At(40, 25), kBackgroundPixel);
    EXPECT_EQ(renderer.CreateTexture(Solid(2, 2)), gone);
    EXPECT_THROW(renderer.Resize(0, 30), std::invalid_argument);
    EXPECT_EQ(renderer.OutputSize(), (PixelSize{100, 30}));
}

// Left half red, right half green, top rows blue: every quarter turn shows differently.
Bitmap Marked(int w, int h) {
    Bitmap image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.Set(x, y,
                      y == 0      ? Pixel{0, 0, 255, 255}
                      : x < w / 2 ? Pixel{255, 0, 0, 255}
                                  : Pixel{0, 255, 0, 200});
        }
    }
    return image;
}

bool Near(Pixel a, Pixel b) {
    auto close = [](int p, int q) { return std::abs(p - q) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// After a few frames the renderer draws a tinted, stretched or quarter-turned part from a prepared
// copy instead; the picture must stay what the first frame showed.
TEST(OffscreenRenderer, PreparedCopiesDrawWhatTheFirstFrameDrew) {
    struct Case {
        const char* name;
        RectF dest;
        float angle;
        Color tint;
    };
    const Case cases[] = {
        {"tinted", {10, 6, 16, 12}, 0, Color{0.5f, 0.8f, 1, 0.7f}},
        {"stretched", {10, 6, 40, 30}, 0, Color::white()},
        {"turned once", {10, 6, 16, 12}, 90, Color::white()},
        {"turned twice, tinted", {10, 6, 16, 12}, 180, Color{1, 0.5f, 0.5f, 1}},
        {"turned three times, stretched", {10, 6, 24, 20}, 270, Color::white()},
        {"turned back", {10, 6, 16, 12}, -90, Color::white()},
    };
    for (const Case& c : cases) {
        OffscreenRenderer renderer(64, 48);
        const TextureId marked = renderer.CreateTexture(Marked(16, 12));
        Bitmap first;
        for (int frame = 0; frame < 6; ++frame) {
            Quad quad = Box(marked, c.dest, c.tint);
            quad.angle = c.angle;
            renderer.Draw(quad);
            renderer.RenderFrame(kBackground);
            if (frame == 0)
                first = renderer.ReadPixels();
        }
        const Bitmap last = renderer.ReadPixels();
        int differing = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x)
                differing += !Near(first.At(x, y), last.At(x, y));
        }
        EXPECT_EQ(differing, 0) << c.name << ": " << differing << " pixels differ";
        EXPECT_NE(last.At(static_cast<int>(c.dest.x + c.dest.w / 2),
                          static_cast<int>(c.dest.y + c.dest.h / 2)),
                  kBackgroundPixel)
            << c.name;
    }
}

// The tiles of a board share their size, not their colour: drawn at once in two colours, at a
// size first seen on the same frame, each keeps its own colour once copies are made.
TEST(OffscreenRenderer, PreparedCopiesKeepEachQuadsTint) {
    OffscreenRenderer renderer(64, 48);
    const TextureId white = renderer.CreateTexture(Solid(8, 8));
    for (int frame = 0; frame < 6; ++frame) {
        renderer.Draw(Box(white, {0, 0, 20, 20}, ColorFromRgb(0xff0000)));
        renderer.Draw(Box(white, {30, 0, 20, 20}, Color{0, 0, 1, 0.5f}));
        // A size that changes every frame, as a growing tile's.
        renderer.Draw(
            Box(white, {0, 24, 10.0f + static_cast<float>(frame), 20}, ColorFromRgb(0x00ff00)));
        renderer.RenderFrame(kBackground);
        const Bitmap shown = renderer.ReadPixels();
        EXPECT_EQ(shown.At(10, 10), (Pixel{255, 0, 0, 255})) << frame;
        // Half blue over the background: each channel s * a + d * (1 - a), rounded.
        EXPECT_EQ(shown.At(40, 10), (Pixel{0x08, 0x10, 0x98, 255})) << frame;
        EXPECT_EQ(shown.At(5, 30), (Pixel{0, 255, 0, 255})) << frame;
    }
}

// Whatever the last quad that covers the whole picture hides is left unpainted; a quad that lets
// anything through must not be taken for one.
TEST(OffscreenRenderer, OnlyAQuadHidingEveryPixelHidesWhatIsUnder) {
    struct Case {
        const char* name;
        RectF dest;
        float angle;
        Color tint;
        bool holed;  // one transparent texel, at (12, 12)
        Pixel at12, at00;
    };
    const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    const Case cases[] = {
        {"covers", {0, 0, 64, 48}, 0, ColorFromRgb(0x0000ff), false, blue, blue},
        {"half see-through",
         {0, 0, 64, 48},
         0,
         Color{0, 0, 1, 0.5f},
         false,
         Pixel{127, 0, 128, 255},
         Pixel{0x08, 0x10, 0x98, 255}},
        {"with a hole", {0, 0, 64, 48}, 0, ColorFromRgb(0x0000ff), true, red, blue},
        {"a pixel short", {1, 0, 63, 48}, 0, ColorFromRgb(0x0000ff), false, blue, kBackgroundPixel},
        {"turned", {0, 0, 64, 48}, 10, ColorFromRgb(0x0000ff), false, blue, kBackgroundPixel},
    };
    for (const Case& c : cases) {
        OffscreenRenderer renderer(64, 48);
        Bitmap picture = Solid(64, 48);
        if (c.holed)
            picture.Set(12, 12, {255, 255, 255, 0});
        const TextureId cover = renderer.CreateTexture(picture);
        const TextureId white = renderer.CreateTexture(Solid(8, 8));
        renderer.Draw(Box(white, {8, 8, 8, 8}, ColorFromRgb(0xff0000), 1));
        Quad over = Box(cover, c.dest, c.tint, 2);
        over.angle = c.angle;
        renderer.Draw(over);
        renderer.RenderFrame(kBackground);
        const Bitmap shown = renderer.ReadPixels();
        EXPECT_EQ(shown.At(12, 12), c.at12) << c.name;
        EXPECT_EQ(shown.At(0, 0), c.at00) << c.name;
    }
}

// A first quad over the whole frame is laid over the background row by row: where it lets the
// background through, that shows, on every frame, from the texture or from a prepared copy.
TEST(OffscreenRenderer, AQuadOverTheWholeFrameShowsTheBackgroundThrough) {
    struct Case {
        const char* name;
        Bitmap picture;
        float angle;
        Color tint;
        Pixel at12, at00;
    };
    Bitmap holed = Solid(64, 48);
    holed.Set(12, 12, {255, 255, 255, 0});
    const Pixel blue{0, 0, 255, 255}, halfBlue{0x08, 0x10, 0x98, 255};
    const Case cases[] = {
        {"half see-through", Solid(64, 48), 0, Color{0, 0, 1, 0.5f}, halfBlue, halfBlue},
        {"stretched, half see-through", Solid(8, 8), 0, Color{0, 0, 1, 0.5f}, halfBlue, halfBlue},
        {"with a hole", holed, 0, ColorFromRgb(0x0000ff), kBackgroundPixel, blue},
        {"all but invisible", Solid(64, 48), 0, Color{0, 0, 1, 0.001f}, kBackgroundPixel,
         kBackgroundPixel},
        {"turned", Solid(64, 48), 10, ColorFromRgb(0x0000ff), blue, kBackgroundPixel},
    };
    for (const Case& c : cases) {
        OffscreenRenderer renderer(64, 48);
        const TextureId cover = renderer.CreateTexture(c.picture);
        for (int frame = 0; frame < 5; ++frame) {
            Quad over = Box(cover, {0, 0, 64, 48}, c.tint);
            over.angle = c.angle;
            renderer.Draw(over);
            renderer.RenderFrame(kBackground);
            const Bitmap shown = renderer.ReadPixels();
            EXPECT_EQ(shown.At(12, 12), c.at12) << c.name << " " << frame;
            EXPECT_EQ(shown.At(0, 0), c.at00) << c.name << " " << frame;
        }
    }
}

TEST(RendererErrors, NameWhatIsWrong) {
    EXPECT_THROW(
        {
            try {
                OffscreenRenderer(0, 10);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Off-screen renderer size must be positive, got 0 x 10");
                throw;
            }
        },
        std::invalid_argument);
    OffscreenRenderer renderer(4, 4);
    EXPECT_THROW(renderer.CreateTexture(Bitmap()), std::runtime_error);
    EXPECT_THROW(renderer.ReadPixels().SavePng("/nonexistent-folder/x.png"), std::runtime_error);
}

TEST(WindowRenderer, PaintsTheSameBytesAsOffscreen) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowRenderer window("test", 64, 48);
    OffscreenRenderer offscreen(64, 48);
    ASSERT_EQ(window.OutputSize(), offscreen.OutputSize());
    for (Renderer* r : {static_cast<Renderer*>(&window), static_cast<Renderer*>(&offscreen)}) {
        const TextureId t = r->CreateTexture(Solid(8, 8));
        Quad bar = Box(t, {10, 10, 30, 12}, Color{0.2f, 0.9f, 0.4f, 0.7f});
        bar.angle = 30;
        r->Draw(bar);
        r->Draw(HideFromBottom(Box(t, {40, 5, 20, 30}, Color::white(), 1), 0.3f));
        r->RenderFrame(kBackground);
    }
    const Bitmap a = window.ReadPixels(), b = offscreen.ReadPixels();
    EXPECT_TRUE(std::equal(a.Data(), a.Data() + a.Pitch() * a.Height(), b.Data()));
    EXPECT_NE(a.At(25, 16), kBackgroundPixel);
}

}  // namespace
}  // namespace platform
