#include "apps/varn/ui_layout.h"

#include "framework/safe_area.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace varn {

using namespace platform;

GameObject& MakeSafeAreaCanvas(SceneManager& scenes) {
    GameObject& canvas = scenes.CreateGameObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    GameObject& safe = scenes.CreateGameObject("SafeArea", &canvas.transform());
    safe.AddComponent<RectTransform>();
    safe.AddComponent<VarnFramework::UI::SafeArea>();
    return safe;
}

GameObject& MakeElement(SceneManager& scenes, const char* name, GameObject& parent, Vector2 anchor,
                        Vector2 at, Vector2 size) {
    GameObject& object = scenes.CreateGameObject(name, &parent.transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return object;
}

GameObject& MakeStretched(SceneManager& scenes, const char* name, GameObject& parent) {
    GameObject& object = scenes.CreateGameObject(name, &parent.transform());
    object.AddComponent<RectTransform>().Stretch();
    return object;
}

}  // namespace varn
