#include "platform/text/text_cache.h"

#include <gtest/gtest.h>

#include "platform/render/offscreen_renderer.h"

namespace platform {
namespace {

TEST(TextCache, DrawsEachTextOnceAndFreesTheLeastRecentlyUsed) {
    OffscreenRenderer renderer(4, 4);
    FontLibrary fonts;
    TextCache cache(renderer, fonts, 2);
    const TextStyle style{FontStyle::Regular, 20};
    const TextTexture a = cache.Get("alpha", style);
    EXPECT_NE(a.texture, 0);
    EXPECT_EQ(renderer.TextureSize(a.texture), a.size);
    EXPECT_EQ(cache.Get("alpha", style).texture, a.texture);

    TextStyle bold = style;
    bold.font = FontStyle::Bold;
    const TextTexture boldA = cache.Get("alpha", bold);  // a different picture
    EXPECT_NE(boldA.texture, a.texture);
    EXPECT_GT(boldA.size.width, a.size.width);

    cache.Get("alpha", style);  // now the most recent, so the bold one goes next
    const TextTexture b = cache.Get("beta", style);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(renderer.TextureSize(boldA.texture), (PixelSize{}));
    EXPECT_EQ(cache.Get("alpha", style).texture, a.texture);
    EXPECT_EQ(cache.Get("beta", style).texture, b.texture);
}

// A text not asked for in more frames than the cache keeps idle ones is freed; one asked for
// stays, however long it has been cached.
TEST(TextCache, FreesTextsIdleForTooManyFrames) {
    OffscreenRenderer renderer(4, 4);
    FontLibrary fonts;
    TextCache cache(renderer, fonts, 8, 2);
    const TextStyle style{FontStyle::Regular, 20};
    const TextTexture shown = cache.Get("shown", style);
    const TextTexture gone = cache.Get("gone", style);
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(cache.Get("shown", style).texture, shown.texture) << "frame " << frame;
        EXPECT_EQ(renderer.TextureSize(gone.texture), frame <= 2 ? gone.size : PixelSize{})
            << "frame " << frame;
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(renderer.TextureSize(shown.texture), shown.size);
}

TEST(TextCache, EmptyTextHasNoTexture) {
    OffscreenRenderer renderer(4, 4);
    FontLibrary fonts;
    TextCache cache(renderer, fonts);
    EXPECT_EQ(cache.Get("", TextStyle{}).texture, 0);
}

}  // namespace
}  // namespace platform
