// The tab bar during the tutorial: hidden while the player's progress is still on the tutorial
// levels (FTUEModel), so that a new player stays on the board until the tutorial is over; shown
// again when the phase ends (FTUERefreshSignal). The framework's own TabBarMediator follows the
// screens; this one joins the bar to the tutorial feature, which the framework cannot see.
//
// Lives as long as the tab bar view it serves.
#pragma once

#include "core/scoped_connection.h"
#include "framework/tab_bar.h"
#include "framework/view_mediator_map.h"
#include "progression/ftue_model.h"
#include "progression/gameplay_signals.h"

namespace VarnFramework::FTUE {

class TabBarFTUEMediator final : public Context::VarnMediator<Tabs::TabBar> {
  public:
    void OnRegister() override;
    void OnRemove() override { refresh = {}; }

  private:
    void OnFTUERefresh(bool isFTUE);

    Context::Inject<FTUEModel> ftueModel{this};
    Context::Inject<Gameplay::FTUERefreshSignal> ftueRefresh{this};
    ScopedConnection refresh;
};

}  // namespace VarnFramework::FTUE
