// Joins the gameplay screen's picture to each board as it loads: on GameplayLoadedSignal (the
// board scene has started) the view takes the new board camera. The view lives in the framework,
// which cannot see the level lifecycle; this mediator brings the two together.
//
// Lives as long as the gameplay view it serves.
#pragma once

#include "core/scoped_connection.h"
#include "framework/gameplay_view.h"
#include "framework/view_mediator_map.h"
#include "progression/gameplay_signals.h"

namespace VarnFramework::Gameplay {

class GameplayViewMediator final : public Context::VarnMediator<GameplayView> {
  public:
    void OnRegister() override;
    void OnRemove() override { loaded = {}; }

  private:
    void OnGameplayLoaded(const Level&) { view->Refresh(); }

    Context::Inject<GameplayLoadedSignal> gameplayLoaded{this};
    ScopedConnection loaded;
};

}  // namespace VarnFramework::Gameplay
