// The screen as the game sees it: its size in pixels and its safe area, the part not covered by
// notches, rounded corners or system bars. Positions on it are pixels from the top-left corner,
// y down, like pointer positions. One screen per process: the engine sets the size when the window
// opens or changes; a desktop has no unsafe margins, so tests and headless runs set insets to
// stand in for a notched phone.
#pragma once

#include "platform/render/geometry.h"
#include "platform/render/renderer.h"

namespace platform {

struct ScreenInsets {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const ScreenInsets&) const = default;
};

class Screen {
  public:
    static PixelSize Size();
    static void SetSize(PixelSize size);
    // Margins in pixels; each is clamped so the safe area never has a negative size.
    static void SetSafeAreaInsets(ScreenInsets insets);
    static ScreenInsets SafeAreaInsets();
    static RectF SafeArea();
};

}  // namespace platform
