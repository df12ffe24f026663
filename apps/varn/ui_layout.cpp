/*
 * Builds interface elements as game objects with a rectangle, text or image on them, and turns a
 * finished layout around for right-to-left reading. The larger helpers stand on the smaller ones:
 * a window panel combines a panel, an element and a label, and the area above the tab bar is a
 * stretched element inside a safe area. The helpers hand back references to what they added, so a
 * caller can go on adjusting it. Mirroring works on children as they stand, so it comes after they
 * are placed.
 */
#include "apps/varn/ui_layout.h"

#include "apps/varn/ui_palette.h"

#include "framework/safe_area.h"
#include "framework/tab_bar.h"
#include "localization/localization_model.h"
#include "localization/text_localization.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace varn {

using namespace platform;

Text& MakeText(GameObject& object, std::string text, float size, Color color) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    return label;
}

// The key goes in as the label's text first, because Localize is given nothing but the label to
// find it by.
Text& MakeLabel(GameObject& object, const char* key, float size, Color color) {
    Text& label = MakeText(object, key, size, color);
    label.catchesTouches = false;
    return VarnFramework::Localization::Localize(label);
}

GameObject& MakeElement(GameObject& parent, const char* name, Vector2 anchor, Vector2 at,
                        Vector2 size) {
    return MakeElement(parent.manager(), name, parent, anchor, at, size);
}

Image& MakePanel(GameObject& object, const Sprite& sprite, Color color) {
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.type = ImageType::Sliced;
    image.color = color;
    return image;
}

void MakeWindowPanel(GameObject& window, const Sprite& panel, Vector2 size, const char* titleKey) {
    window.AddComponent<RectTransform>().sizeDelta = size;
    window.AddComponent<CanvasGroup>();
    MakePanel(window, panel, palette::PANEL);
    // The title hangs 60 below the top edge and keeps 60 free on both sides: a window 900 wide
    // gets a title 780 wide.
    MakeLabel(MakeElement(window, "Title", {0.5f, 1}, {0, -60}, {size.x - 120, 130}), titleKey, 76,
              Color::white())
        .fontStyle = FontStyle::Bold;
}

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
    // With both anchors on one point, sizeDelta is the element's real size. Sharing that point
    // with the pivot makes `at` an inset from the matching edge: anchor x 1 with `at` x -36 leaves
    // 36 free on the right.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return object;
}

bool RightToLeftLayout() {
    using VarnFramework::Localization::Language;
    using VarnFramework::Localization::LocalizationModel;
    return LocalizationModel::Shared().CurrentLanguage() == Language::AR;
}

// Flips whatever it finds without asking RightToLeftLayout, so a second call on the same element
// undoes the first.
void MirrorChildren(GameObject& element) {
    for (int i = 0; i < element.transform().childCount(); ++i) {
        GameObject& child = element.transform().GetChild(i).gameObject();
        if (auto* rect = child.GetComponent<RectTransform>()) {
            // Kept because the next line overwrites it: anchors 0.2 to 0.5 become 0.5 to 0.8, with
            // the minimum still below the maximum.
            const float minX = rect->anchorMin.x;
            rect->anchorMin.x = 1 - rect->anchorMax.x;
            rect->anchorMax.x = 1 - minX;
            rect->pivot.x = 1 - rect->pivot.x;
            rect->anchoredPosition.x = -rect->anchoredPosition.x;
        }
        auto* text = child.GetComponent<Text>();
        if (text && !child.GetComponent<VarnFramework::Localization::TextLocalization>()) {
            const int anchor = static_cast<int>(text->alignment);
            // Relies on TextAnchor running in rows of three, left to right: the row stays and the
            // column flips, so 3 becomes 5 and a centred 4 stays 4.
            text->alignment = static_cast<TextAnchor>(anchor / 3 * 3 + (2 - anchor % 3));
        }
        if (auto* image = child.GetComponent<Image>())
            image->fillFromRight = !image->fillFromRight;
    }
}

GameObject& MakeSafeArea(SceneManager& scenes, const char* name, GameObject& parent) {
    GameObject& safe = MakeStretched(scenes, name, parent);
    safe.AddComponent<VarnFramework::UI::SafeArea>();
    return safe;
}

GameObject& MakeAboveTabBar(SceneManager& scenes, GameObject& parent) {
    GameObject& margin = MakeSafeArea(scenes, "InsideMargins", parent);
    GameObject& area = MakeStretched(scenes, "AboveTabBar", margin);
    // The offset sits on an inner element, so the bar's height adds to the bottom margin and
    // leaves the SafeArea element's own rectangle alone.
    area.GetComponent<RectTransform>()->SetOffsetMin({0, VarnFramework::Tabs::TabBar::MENU_HEIGHT});
    return area;
}

GameObject& MakeStretched(SceneManager& scenes, const char* name, GameObject& parent) {
    GameObject& object = scenes.CreateGameObject(name, &parent.transform());
    object.AddComponent<RectTransform>().Stretch();
    return object;
}

}  // namespace varn
