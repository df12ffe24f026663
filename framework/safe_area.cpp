/*
 * Stretches a rectangle over its parent and pulls its edges in by the screen's insets, converted
 * from pixels to canvas units.
 */
#include "framework/safe_area.h"

#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace VarnFramework::UI {

void SafeArea::Refresh() {
    auto* rect = gameObject().GetComponent<platform::RectTransform>();
    const auto* canvas = gameObject().GetComponentInParent<platform::Canvas>();
    const platform::PixelSize screen = platform::Screen::Size();
    // The width is a divisor below, so a screen without one leaves the layout as it was.
    if (!rect || !canvas || screen.width <= 0)
        return;
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->pivot = {0, 1};
    // Canvas units per pixel.
    const float scale = canvas->rootCanvas().size().x / static_cast<float>(screen.width);
    const platform::ScreenInsets insets = platform::Screen::SafeAreaInsets();
    rect->SetOffsetMin({insets.left * scale, insets.bottom * scale});
    // Offsets run from the upper right anchor, so insets are negative: at 0.5 units per pixel, 80
    // pixels at the top give -40.
    rect->SetOffsetMax({-insets.right * scale, ignoreTop ? 0 : -insets.top * scale});
}

void iPhoneX::Awake() {
    scenes().Destroy(gameObject());
}

}  // namespace VarnFramework::UI
