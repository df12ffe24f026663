// One off-screen frame of a busy screen: 200 sprites of every shape and tint over the world, and
// 50 interface texts whose layout comes from the text cache after the first frame. Board sprites
// turn in quarter turns (connections, arrows); the second variant turns every sprite to any
// angle, the software renderer's slowest case.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/camera.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphics.h"
#include "platform/ui/test_world.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

void BuildScene(TestWorld& world, const Graphics& graphics, bool anyAngle) {
    world.scenes.CreateGameObject("Camera").AddComponent<Camera>().orthographicSize = 8;
    for (int i = 0; i < 200; ++i) {
        GameObject& object = world.scenes.CreateGameObject("Sprite");
        object.transform().SetPosition({(i % 10) - 4.5f, (i / 10) * 0.7f - 7, 0});
        object.transform().SetRotation(static_cast<float>(anyAngle ? i * 17 % 360 : i % 4 * 90));
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = graphics.sprite(static_cast<SpriteShape>(i % SPRITE_SHAPE_COUNT));
        sprite.color = Color{(i % 7) / 7.0f, (i % 5) / 5.0f, 0.8f, 0.6f + (i % 4) * 0.1f};
        sprite.size = {0.9f, 0.9f};
        sprite.sortingOrder = i % 3;
    }
    GameObject& canvas = world.AddCanvas("Canvas");
    for (int i = 0; i < 50; ++i) {
        GameObject& label =
            world.AddElement("Label", canvas, {(i % 2) * 500.0f - 250, i * 36.0f - 900}, {480, 60});
        Text& text = label.AddComponent<Text>();
        text.text = "Level " + std::to_string(i + 1) + " of the pack";
        text.fontSize = 30 + i % 3 * 6;
    }
}

void BM_OffscreenFrame(benchmark::State& state) {
    const PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    ScreenForTest screen{size};
    OffscreenRenderer renderer(size.width, size.height);
    Graphics graphics(renderer);
    TestWorld world;
    BuildScene(world, graphics, state.range(2) != 0);
    graphics.DrawScene(world.scenes);  // the texts are laid out once, here
    for (auto _ : state) {
        graphics.DrawScene(world.scenes);
        benchmark::ClobberMemory();
    }
    state.counters["cached texts"] = static_cast<double>(graphics.texts().Size());
}
BENCHMARK(BM_OffscreenFrame)
    ->ArgNames({"width", "height", "anyAngle"})
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 1})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
