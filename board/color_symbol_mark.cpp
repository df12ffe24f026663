/*
 * Inks a path symbol and its optional badge, and shows or hides both as the bridge's switch
 * changes. Initialize must run first, as LateUpdate fades from the ink it stores.
 */
#include "board/color_symbol_mark.h"

#include <algorithm>

#include "board/color_vision.h"
#include "board/varn_api.h"

using platform::Color;

namespace {

// WCAG: black and white have the same contrast ratio with a colour of this luminance.
constexpr double EQUAL_CONTRAST_LUMINANCE = 0.179;
constexpr Color DARK_INK{0.02f, 0.02f, 0.03f, 1};
constexpr Color LIGHT_INK{1, 1, 1, 1};

}  // namespace

Color ColorSymbolMark::InkFor(Color pathColor) {
    return ColorVision::RelativeLuminance(pathColor) > EQUAL_CONTRAST_LUMINANCE ? DARK_INK
                                                                                : LIGHT_INK;
}

void ColorSymbolMark::Initialize(Color pathColor) {
    ink = InkFor(pathColor);
    symbol->color = ink;
    if (badge)
        badge->color = pathColor;
    // Calling Initialize again recolours the mark without subscribing twice.
    if (!switchListener.IsConnected())
        switchListener = VarnApi::ColorSymbolsChanged.Connect<&ColorSymbolMark::Refresh>(this);
    Refresh();
}

void ColorSymbolMark::Refresh() {
    const bool on = VarnApi::ColorSymbols();
    symbol->SetEnabled(on);
    if (badge)
        badge->SetEnabled(on);
}

void ColorSymbolMark::LateUpdate() {
    // Scales the stored ink, not the current colour, so the fade does not compound each frame.
    if (fadesWith)
        symbol->color = ink.WithAlpha(ink.a * fadesWith->color.a);
}

void ColorSymbolMark::OnDestroy() {
    switchListener.Disconnect();
}
