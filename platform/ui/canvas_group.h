// Settings for a whole interface subtree: `alpha` multiplies the alpha of everything below,
// `interactable` false lets the subtree still take touches but not act on them (a touch there
// goes nowhere else either), and `catchesTouches` false lets touches pass through the subtree to
// whatever lies beneath. Nested groups combine: alphas multiply, either "false" wins.
#pragma once

#include "platform/scene/component.h"

namespace platform {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool catchesTouches = true;
};

}  // namespace platform
