// The walk over the interface that drawing and touch testing share, so that what is drawn on top
// is what a touch finds first: root canvases by sorting order, then each tree depth first in
// sibling order, skipping inactive objects and disabled canvases, combining canvas groups and
// masks on the way down. Graphics are visited back to front.
#pragma once

#include <functional>
#include <optional>

#include "platform/ui/graphic.h"

namespace platform {

class SceneManager;

struct UiVisit {
    const Graphic& graphic;
    UiFrame frame;
    float alpha;
    float rotation;
    float canvasScale;
    bool interactable;
    bool catchesTouches;  // false when a group above lets touches through
    // The screen rectangle the masks above it (RectMask2D) leave it, when there are any.
    std::optional<RectF> clip;
};

void VisitGraphics(const SceneManager& scenes, const std::function<void(const UiVisit&)>& visit);

}  // namespace platform
