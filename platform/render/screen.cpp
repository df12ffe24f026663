/*
 * Holds the process-wide screen size and insets in two plain globals and derives the safe area
 * from them on each request.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace platform {
namespace {

PixelSize g_size{1080, 1920};
ScreenInsets g_insets;

}  // namespace

PixelSize Screen::Size() {
    return g_size;
}
void Screen::SetSize(PixelSize size) {
    g_size = size;
}
void Screen::SetSafeAreaInsets(ScreenInsets insets) {
    g_insets = insets;
}
ScreenInsets Screen::SafeAreaInsets() {
    return g_insets;
}

RectF Screen::SafeArea() {
    const float w = static_cast<float>(g_size.width), h = static_cast<float>(g_size.height);
    // Each second margin gets only what the first leaves: at width 100, left 70 and right 50
    // become 70 and 30, width 0.
    const float left = std::clamp(g_insets.left, 0.0f, w);
    const float right = std::clamp(g_insets.right, 0.0f, w - left);
    const float bottom = std::clamp(g_insets.bottom, 0.0f, h);
    const float top = std::clamp(g_insets.top, 0.0f, h - bottom);
    return {left, top, w - left - right, h - bottom - top};
}

}  // namespace platform
