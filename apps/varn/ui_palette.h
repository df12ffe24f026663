// The colours every screen and window of the game's interface shares, so that they stay one
// family; a screen's colours of its own (its gold, its bars) stay with its layout.
#pragma once

#include "platform/render/color.h"

namespace varn::palette {

// The screens' backdrop, and the dark text on bright buttons.
inline constexpr platform::Color BACKGROUND = platform::ColorFromRgb(0x1c2030);
// Windows, cards and the panels of buttons.
inline constexpr platform::Color PANEL = platform::ColorFromRgb(0x2b3146);
// The main button of a window, a switch that is on.
inline constexpr platform::Color ACCENT = platform::ColorFromRgb(0x2ec4b6);
// The other buttons, a switch that is off.
inline constexpr platform::Color SECONDARY = platform::ColorFromRgb(0x4a5168);
// Lines of text on a panel.
inline constexpr platform::Color MUTED = platform::ColorFromRgb(0xb4bacb);
// Captions on the screens' backdrop.
inline constexpr platform::Color DIM = platform::ColorFromRgb(0x8d94ab);

}  // namespace varn::palette
