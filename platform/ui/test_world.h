// For tests and benchmarks: an engine, with builders for interface trees that read like a layout.
#pragma once

#include "platform/engine/engine.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace platform {

struct TestWorld {
    Engine engine;
    SceneManager& scenes = engine.scenes();

    // A root canvas scaled from the phone reference.
    GameObject& AddCanvas(const char* name, int sortingOrder = 0) {
        GameObject& object = scenes.CreateGameObject(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().sortingOrder = sortingOrder;
        object.AddComponent<CanvasScaler>();
        return object;
    }
    // An element at `anchoredPosition` with `size`, anchored at its parent's centre.
    GameObject& AddElement(const char* name, GameObject& parent, Vector2 anchoredPosition,
                           Vector2 size) {
        GameObject& object = scenes.CreateGameObject(name, &parent.transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchoredPosition = anchoredPosition;
        rect.sizeDelta = size;
        return object;
    }
};

// Sets the screen for one test and puts the default back.
struct ScreenForTest {
    explicit ScreenForTest(PixelSize size, ScreenInsets insets = {}) {
        Screen::SetSize(size);
        Screen::SetSafeAreaInsets(insets);
    }
    ~ScreenForTest() {
        Screen::SetSize({1080, 1920});
        Screen::SetSafeAreaInsets({});
    }
};

}  // namespace platform
