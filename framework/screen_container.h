// The row of main screens: a layout component that makes its rectangle as tall as its canvas and
// as wide as one canvas per child screen, lays the children side by side, and slides the row to
// show one of them. The row's place is kept in screens, not units, and laid out after every
// frame, so a screen that changes size keeps the shown screen in place, during a slide too. A slide
// over `steps` screens lasts steps × 0.1 + 0.25 s (ease OutBack); a new slide stops the running
// one, which then never reports completion. `currentIndex` changes when a slide starts;
// OnTransitionComplete gets it when the slide ends (a slide without animation ends at the tweening
// facility's next update). With `rightToLeft` (set before the first frame) the row is laid out
// mirrored, the first child on the right, so that a screen slides in from the side its tab stands
// on in a mirrored tab bar; indices stay the children's order.
#pragma once

#include "framework/callback_list.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace VarnFramework::Tabs {

class ScreenContainer final : public platform::Component {
  public:
    static constexpr float STEP_DURATION = 0.1f;
    static constexpr float BASE_DURATION = 0.25f;

    CallbackList<int> OnTransitionComplete;
    bool rightToLeft = false;

    int CurrentIndex() const { return currentIndex; }
    // The length of a slide from the current screen to `index`.
    float SlideDuration(int index) const;
    // False when `index` is already the current screen.
    bool ShowScreen(int index, bool animate);
    void TransitionScreen(int index, bool animate);

  protected:
    void Awake() override;
    void LateUpdate() override { RebuildLayout(); }

  private:
    // The row's size and place, and each child's place in it.
    void RebuildLayout();

    int currentIndex = -1;
    // How far the row has slid, in screens: the index of the screen shown when at rest.
    float position = 0;
    platform::RectTransform* rect = nullptr;
    platform::Tween slide;
};

}  // namespace VarnFramework::Tabs
