#include "platform/ui/canvas.h"

#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_scaler.h"

namespace platform {

float CanvasScaler::ScaleFactor() const {
    return CanvasScaleFactor(Screen::Size(), referenceResolution, screenMatchMode,
                             matchWidthOrHeight);
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFactor() : 1;
}

Vector2 Canvas::size() const {
    if (!isRootCanvas()) {
        const RectF r = gameObject().GetComponent<RectTransform>()
                            ? gameObject().GetComponent<RectTransform>()->rect()
                            : RootFrame().local;
        return {r.w, r.h};
    }
    const PixelSize screen = Screen::Size();
    const float scale = scaleFactor();
    return {screen.width / scale, screen.height / scale};
}

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

UiFrame Canvas::RootFrame() const {
    const PixelSize screen = Screen::Size();
    const float scale = scaleFactor();
    const float w = screen.width / scale, h = screen.height / scale;
    return {{screen.width * 0.5f, screen.height * 0.5f}, {scale, scale}, {-w / 2, -h / 2, w, h}};
}

}  // namespace platform
