/*
 * Finds the enabled root canvases, orders them by sorting order and descends from each, calling
 * the visitor for every active, enabled graphic it reaches. A State carries the frame, alpha,
 * rotation, flags and clip down the tree. Each object adjusts its copy first, then shows its own
 * graphics, then passes the copy to its children.
 */
#include "platform/ui/ui_traversal.h"

#include <algorithm>

#include "platform/scene/components_of_type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"

namespace platform {
namespace {

struct State {
    UiFrame frame;
    float alpha = 1;
    float rotation = 0;
    float canvasScale = 1;
    bool interactable = true;
    bool catchesTouches = true;
    std::optional<RectF> clip;
};

// `state` is taken by value, so what one object changes reaches its own graphics and its
// descendants but never its siblings.
void Visit(const GameObject& object, State state, bool isRoot,
           const std::function<void(const UiVisit&)>& visit) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const Canvas* canvas = object.GetComponent<Canvas>();
    // Root canvases were already checked by VisitGraphics; a disabled nested canvas hides its
    // whole subtree.
    if (!isRoot && canvas && !canvas->enabled()) {
        return;
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.catchesTouches = state.catchesTouches && group->catchesTouches;
    }
    // The root's frame comes from RootFrame(), so applying its own rectangle here would place it
    // twice.
    if (!isRoot) {
        if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
            state.frame = ChildFrame(state.frame, *rect);
        }
        state.rotation += object.transform().localRotation();
    }
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->isActiveAndEnabled()) {
            visit({*graphic, state.frame, state.alpha, state.rotation, state.canvasScale,
                   state.interactable, state.catchesTouches, state.clip});
        }
    }
    // Done after the object's own graphics were visited, so a mask clips its descendants but not
    // the image beside it. Nested masks can only narrow the clip.
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        const RectF own = state.frame.ScreenRect();
        state.clip = state.clip ? Intersect(*state.clip, own) : own;
    }
    for (const auto& child : object.children()) {
        Visit(*child, state, false, visit);
    }
}

}  // namespace

void VisitGraphics(const SceneManager& scenes, const std::function<void(const UiVisit&)>& visit) {
    // Kept from walk to walk, so that drawing a frame allocates nothing here.
    thread_local std::vector<const Canvas*> roots;
    // The list is shared by all walks on this thread, so a visitor must not start another walk
    // while this one runs.
    roots.clear();
    for (Component* component : ComponentsOfType<Canvas>(scenes)) {
        const auto* canvas = static_cast<const Canvas*>(component);
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    // Insertion sort: stable, in place, and the roots are few.
    for (size_t i = 1; i < roots.size(); ++i) {
        // The strict comparison leaves canvases of equal order as they were found. Orders 0, 10,
        // -1 become -1, 0, 10, so the canvas with 10 is visited last, on top.
        for (size_t j = i; j > 0 && roots[j - 1]->sortingOrder > roots[j]->sortingOrder; --j) {
            std::swap(roots[j - 1], roots[j]);
        }
    }
    for (const Canvas* canvas : roots) {
        State state;
        state.frame = canvas->RootFrame();
        state.canvasScale = canvas->scaleFactor();
        Visit(canvas->gameObject(), state, true, visit);
    }
}

}  // namespace platform
