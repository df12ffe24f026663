#include "platform/ui/ui_hit_testing.h"

#include "platform/scene/game_object.h"
#include "platform/ui/ui_traversal.h"

namespace platform {

UiHit HitTestUi(const SceneManager& scenes, Vector2 screenPoint) {
    UiHit hit;
    // Graphics come back to front: the last one under the point is on top.
    VisitGraphics(scenes, [&](const UiVisit& v) {
        if (v.graphic.catchesTouches && v.catchesTouches &&
            v.frame.ScreenRect().Contains(screenPoint) &&
            (!v.clip || v.clip->Contains(screenPoint))) {
            hit = {&v.graphic.gameObject(), v.interactable};
        }
    });
    return hit;
}

}  // namespace platform
