/*
 * Feeds the current screen size and the scaler's settings to the shared scale calculation.
 */
#include "platform/ui/canvas_scaler.h"

#include "platform/render/screen.h"

namespace platform {

float CanvasScaler::ScaleFactor() const {
    return CanvasScaleFactor(Screen::Size(), referenceResolution, screenMatchMode,
                             matchWidthOrHeight);
}

}  // namespace platform
