// FrameworkCamera: the background behind the main screens, darkened to black while the gameplay
// tab shows (the board then stands on black when a slide uncovers the edge) and back to the
// colour it had when it was made on the other tabs. The shell draws no world of its own, so the
// background it colours is the screens canvas's backdrop image.
//
// Lifetime: a scene component of the main scene; `background` is set in the scene and lives as
// long as it. The mediator listens to TabShowingSignal from registration to removal.
#pragma once

#include "core/scoped_connection.h"
#include "framework/tab_signals.h"
#include "framework/varn_view.h"
#include "framework/view_mediator_map.h"
#include "platform/ui/image.h"

namespace VarnFramework::Marketplace {

class FrameworkCamera final : public VarnView {
  public:
    static constexpr float COLOR_DURATION = 0.2f;

    platform::Image* background = nullptr;  // set in the scene

    platform::Color StartColor() const { return startColor; }
    // Stops a colour change still running, then moves to `color` over COLOR_DURATION, or at once.
    void SetBackgroundColor(platform::Color color, bool animated);

  protected:
    void Awake() override;

  private:
    platform::Color startColor;
};

class FrameworkCameraMediator final : public Context::VarnMediator<FrameworkCamera> {
  public:
    void OnRegister() override;
    void OnRemove() override { tabShowing = {}; }

  private:
    void OnTabShowing(Tabs::TabType tab);

    Context::Inject<Tabs::TabShowingSignal> tabShowingSignal{this};
    ScopedConnection tabShowing;
};

}  // namespace VarnFramework::Marketplace
