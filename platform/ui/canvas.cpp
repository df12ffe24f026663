/*
 * Works out a canvas's scale and size by walking up the object tree to its root canvas, anew on
 * each call.
 */
#include "platform/ui/canvas.h"

#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_scaler.h"

namespace platform {

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The walk goes on past the first canvas found, so the top-most one wins.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (const Canvas* canvas = o->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return *root;
}

bool Canvas::isRootCanvas() const {
    return &rootCanvas() == this;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) {
        return rootCanvas().scaleFactor();
    }
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    // A disabled scaler counts as none.
    return scaler && scaler->enabled() ? scaler->ScaleFactor() : 1;
}

Vector2 Canvas::size() const {
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    // A nested canvas without a rectangle falls back to the root's size.
    const RectF r = isRootCanvas() || !rect ? rootCanvas().RootFrame().local : rect->rect();
    return {r.w, r.h};
}

UiFrame Canvas::RootFrame() const {
    const PixelSize screen = Screen::Size();
    const float scale = scaleFactor();
    // At scale 0.5 a 540 x 960 screen is 1080 x 1920 units, with x from -540 to 540.
    const float w = screen.width / scale, h = screen.height / scale;
    return {{screen.width * 0.5f, screen.height * 0.5f}, {scale, scale}, {-w / 2, -h / 2, w, h}};
}

}  // namespace platform
