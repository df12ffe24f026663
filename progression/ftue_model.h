// FTUEModel: the tutorial phase. Pack 0 opens with tutorial levels (isTutorial); while the
// player's current level (their progress, not the level on screen) is one of them, the game is in
// its tutorial phase and the tab bar stays hidden. Each level load checks again; when the phase
// ends, FTUERefreshSignal(false) is raised once.
//
// One instance, made and injected by the context; Init() is called once by the FTUE module. It
// listens for as long as the context lives, which its signals do too.
#pragma once

#include "framework/injection_container.h"
#include "progression/gameplay_signals.h"
#include "progression/level_packs_model.h"

namespace VarnFramework::FTUE {

class FTUEModel final : public Context::Injectable {
  public:
    void Init();
    bool IsFTUE() const { return isFTUE; }
    // Tutorial levels at the start of pack 0; 0 without a pack 0 and when every level of it is one.
    int NumFTUELevels() const;

  private:
    bool ComputeFTUE();
    void OnGameplayLoaded(const Gameplay::Level& level);

    Context::Inject<LevelPacks::LevelPacksModel> levelPacksModel{this};
    Context::Inject<Gameplay::GameplayLoadedSignal> gameplayLoaded{this};
    Context::Inject<Gameplay::FTUERefreshSignal> ftueRefresh{this};
    bool isFTUE = false;
};

}  // namespace VarnFramework::FTUE
