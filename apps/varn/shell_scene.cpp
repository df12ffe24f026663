#include "apps/varn/shell_scene.h"

#include "framework/window_factory.h"
#include "framework/window_fade.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics.h"
#include "platform/ui/image.h"

namespace varn {
namespace {

using namespace platform;
using namespace VarnFramework::Windows;

constexpr Color FADE_COLOR{0.02f, 0.03f, 0.06f, 1};

void BuildWindowCanvas(SceneManager& scenes) {
    GameObject& canvas = scenes.CreateGameObject("WindowCanvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().sortingOrder = WINDOW_CANVAS_ORDER;
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<WindowCanvas>();

    GameObject& fade = scenes.CreateGameObject("WindowFade", &canvas.transform());
    fade.AddComponent<RectTransform>().Stretch();
    Image& image = fade.AddComponent<Image>();
    image.color = FADE_COLOR.WithAlpha(0);
    fade.AddComponent<WindowFade>();
    fade.AddComponent<WindowFadeBackHandler>();

    scenes.CreateGameObject("WindowFactory").AddComponent<WindowFactory>();
}

}  // namespace

void BuildShell(SceneManager& scenes, const Graphics&) {
    BuildWindowCanvas(scenes);
}

}  // namespace varn
